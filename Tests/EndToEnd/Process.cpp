#include "Tests/EndToEnd/Process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace GravenfoldGames::ZAVT::Sample {

Process::Process(std::vector<std::string> command, Output wanted) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    int ends[2], closed[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || pipe2(closed, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    // Closed before the program starts, so that its very first write finds no reader.
    close(closed[0]);
    if ((id = fork()) < 0) throw std::system_error(errno, std::generic_category());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::signal(SIGPIPE, SIG_DFL);
        if (wanted == Output::ClosedPipe) {
            dup2(closed[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
        } else {
            dup2(ends[1], STDOUT_FILENO);
        }
        // Nor with files that this test was handed by whatever started it, so that a limit of open files is exact.
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execvp(words[0], words.data());
        _exit(127);
    }
    close(closed[1]);
    close(ends[1]);
    output = ends[0];
}

Process::~Process() {
    // Asked first, so that it can tidy up after itself.
    constexpr int Tries = 500;
    constexpr useconds_t Pause = 10'000;
    Send(SIGTERM);
    for (int i = 0; i < Tries && !ExitStatus(); ++i) usleep(Pause);
    Send(SIGKILL);
    Reap(0);
    close(output);
}

std::string Process::OutputOf(const std::vector<std::string>& command) {
    Process process(command);
    std::string all;
    char chunk[65536];
    for (ssize_t size; (size = read(process.output, chunk, sizeof chunk)) > 0;) all.append(chunk, size);

    process.Reap(0);
    if (process.status != 0) throw std::runtime_error(fmt::format("This failed: {}", fmt::join(command, " ")));
    return all;
}

std::string Process::ReadLine() {
    std::string line;
    for (char next; read(output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

void Process::Send(int signal) const {
    if (!status) kill(id, signal);
}

std::optional<int> Process::ExitStatus() {
    Reap(WNOHANG);
    return status;
}

void Process::Reap(int options) {
    int raw = 0;
    if (!status && waitpid(id, &raw, options) == id) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

}  // namespace GravenfoldGames::ZAVT::Sample
