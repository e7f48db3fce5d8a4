/*
 * Gives callers the platform's version as a view, taken from `ZAVT_PLATFORM_VERSION`.
 */
#include "Platform/Base/Version.h"

namespace GravenfoldGames {

std::string_view PlatformVersion() {
    return ZAVT_PLATFORM_VERSION;
}

}  // namespace GravenfoldGames
