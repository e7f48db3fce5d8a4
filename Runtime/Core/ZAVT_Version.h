/*
 * Name and version constants; `CreditsLine` joins the full name and the version with a space,
 * giving "Zavtora 2.0.0".
 */
#pragma once

#include <string>

namespace GravenfoldGames::ZAVT::ZAVT_Version {

inline constexpr const char* Version = "2.0.0";
inline constexpr const char* ProductName = "Zavtora";
inline constexpr const char* ProductShortName = "ZAVT";

inline std::string CreditsLine() {
    return std::string(ProductName) + ' ' + Version;
}

}  // namespace GravenfoldGames::ZAVT::ZAVT_Version
