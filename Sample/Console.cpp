#include "Sample/Console.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace GravenfoldGames::ZAVT::Sample {

void KeepStandardStreamsTaken() {
    const struct {
        int stream;
        const char* standIn;
        int access;
    } streams[] = {{STDIN_FILENO, "/dev/null", O_RDONLY},
                   {STDOUT_FILENO, "/dev/full", O_WRONLY},
                   {STDERR_FILENO, "/dev/null", O_WRONLY}};
    for (const auto& [stream, standIn, access] : streams) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // Taken in order, each the lowest free number, so a stand-in lands on the stream that it stands in for, unless
        // one before it could not be had.
        if (const int taken = open(standIn, access); taken > stream) close(taken);
    }
}

void LetRefusedWritesFail() {
    std::signal(SIGPIPE, SIG_IGN);
    // Past a file size limit a library's write fails too, such as the sound server's shared memory, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace GravenfoldGames::ZAVT::Sample
