#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace GravenfoldGames {

/// Whether every answer of state kept from step to step is held against the plain query it saves. The sanitize build
/// turns this on, so that every test and the soak prove the caches, not only the cases somebody thought of; a release
/// build compiles the checks away.
#ifdef ZAVT_CHECK_CACHES
inline constexpr bool CheckCaches = true;
#else
inline constexpr bool CheckCaches = false;
#endif

/// Ends the program when a cache and the plain query disagree, printing both answers.
[[noreturn]] inline void CacheDisagrees(const char* cache, const std::string& kept, const std::string& plain) {
    std::fprintf(stderr, "%s disagrees with the plain query: kept %s, plain %s\n", cache, kept.c_str(), plain.c_str());
    std::abort();
}

}  // namespace GravenfoldGames
