#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace GravenfoldGames::ZAVT::Sample {

/// Another program, with its standard output in our hands. It outlives neither this object nor the test's process.
/// It starts as from a shell, with SIGPIPE at its default whatever the test's is, and with no files open but the three
/// standard streams.
class Process {
public:
    enum class Output {
        Read,        ///< its standard output is what `ReadLine` reads
        ClosedPipe,  ///< it goes to a pipe that nobody reads any more, and its standard error is read instead
    };

    /// The first word is looked up on the path.
    explicit Process(std::vector<std::string> command, Output output = Output::Read);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Runs a program to its end and answers with all that it wrote. Throws if it fails.
    static std::string OutputOf(const std::vector<std::string>& command);

    /// Without its line break. It is empty once the output has ended.
    std::string ReadLine();

    void Send(int signal) const;

    /// Nothing while it runs. A program that a signal killed has 128 plus that signal, as in a shell.
    std::optional<int> ExitStatus();

private:
    void Reap(int options);

    pid_t id = 0;
    int output = -1;
    std::optional<int> status;
};

}  // namespace GravenfoldGames::ZAVT::Sample
