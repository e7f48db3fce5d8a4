#pragma once

#include <ostream>

namespace GravenfoldGames::ZAVT::Sample {

/// Where a command speaks.
struct Console {
    std::ostream& out;
    std::ostream& err;
};

/// Puts a stand-in on each of the standard streams that the program was started without. Otherwise the next file that
/// it opens, such as its connection to the display, would take that number and receive whatever is written there.
/// Output then fails as on a full disk, so that results that cannot be written are still told by the exit status;
/// messages go nowhere, and input is empty.
void KeepStandardStreamsTaken();

/// Lets a write that the machine refuses fail as a write, which the program tells of with the name of its file, where
/// a signal would end the program unseen: a write to a pipe that nobody reads any more, or past a file size limit.
void LetRefusedWritesFail();

enum class ExitStatus {
    Success = 0,
    SuiteFailed = 1,
    Error = 2,  ///< bad arguments, or the command could not be carried out
};

}  // namespace GravenfoldGames::ZAVT::Sample
