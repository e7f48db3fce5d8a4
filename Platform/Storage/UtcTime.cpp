/*
 * Takes the system clock's time in whole seconds, and writes such a time into a pattern by
 * replacing letter groups with numbers padded with zeros.
 */
#include "Platform/Storage/UtcTime.h"

#include <fmt/core.h>

namespace GravenfoldGames {

using namespace std::chrono;

UtcTime UtcNow() {
    return floor<seconds>(system_clock::now());
}

std::string FormatUtc(UtcTime time, std::string_view pattern) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    const std::pair<std::string_view, long long> fields[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()}};

    std::string text(pattern);
    for (const auto& [letters, number] : fields) {
        // Digits contain none of the letters, so searching again from the same place cannot match
        // what was just put in. Case matters: MM is the month, mm the minutes.
        for (auto at = text.find(letters); at != std::string::npos; at = text.find(letters, at)) {
            text.replace(at, letters.size(), fmt::format("{:0{}}", number, letters.size()));
        }
    }
    return text;
}

}  // namespace GravenfoldGames
