#pragma once

#include <ostream>

namespace GravenfoldGames::ZAVT::Sample {

/// Where a command speaks.
struct Console {
    std::ostream& out;
    std::ostream& err;
};

enum class ExitStatus {
    Success = 0,
    SuiteFailed = 1,
    Error = 2,  ///< bad arguments, or the command could not be carried out
};

}  // namespace GravenfoldGames::ZAVT::Sample
