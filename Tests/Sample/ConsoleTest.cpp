#include <cerrno>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Sample/Console.h"

namespace GravenfoldGames::ZAVT::Sample {
namespace {

/// In a process started without those streams: 0 if each is taken as it should be, else the first check that fails.
int CheckWithout(std::initializer_list<int> closed) {
    const pid_t child = fork();
    if (child == 0) {
        for (const int stream : closed) close(stream);
        KeepStandardStreamsTaken();
        if (open("/dev/null", O_RDONLY) <= STDERR_FILENO) _exit(1);  // a file took a stream's number
        for (const int stream : closed) {
            char byte = 0;
            const bool standsIn = stream == STDIN_FILENO    ? read(stream, &byte, 1) == 0
                                  : stream == STDOUT_FILENO ? write(stream, "x", 1) == -1 && errno == ENOSPC
                                                            : write(stream, "x", 1) == 1;
            if (!standsIn) _exit(2 + stream);
        }
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(ConsoleTest, StreamsThatTheProgramWasStartedWithoutAreTakenBeforeAFileCouldTakeThem) {
    EXPECT_EQ(CheckWithout({STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}), 0);
    EXPECT_EQ(CheckWithout({STDERR_FILENO}), 0);
    EXPECT_EQ(CheckWithout({STDOUT_FILENO}), 0);
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT::Sample
