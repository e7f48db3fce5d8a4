#pragma once

#include <functional>
#include <string_view>

namespace GravenfoldGames {

enum class LogLevel { Info, Warning, Error };

/// Where a world's messages go.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Without a sink, information goes to standard output and the rest to standard error.
    explicit Log(Sink destination = {});

    void Info(std::string_view message) const { sink(LogLevel::Info, message); }
    void Warning(std::string_view message) const { sink(LogLevel::Warning, message); }
    void Error(std::string_view message) const { sink(LogLevel::Error, message); }

private:
    Sink sink;
};

}  // namespace GravenfoldGames
