#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

namespace GravenfoldGames {

enum class LogLevel { Info, Warning, Error };

/// Where a world's messages go.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes information to `out`, and warnings and errors to `err`.
    static Sink StreamSink(std::ostream& out, std::ostream& err);

    /// Without a sink, it writes to standard output and standard error.
    explicit Log(Sink destination = {});

    void Info(std::string_view message) const { sink(LogLevel::Info, message); }
    void Warning(std::string_view message) const { sink(LogLevel::Warning, message); }
    void Error(std::string_view message) const { sink(LogLevel::Error, message); }

private:
    Sink sink;
};

}  // namespace GravenfoldGames
