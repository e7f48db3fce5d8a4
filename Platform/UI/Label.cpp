/*
 * Writes whole numbers into a label's existing string, taking the fewest digits to show from the
 * count of zeros in the format.
 */
#include "Platform/UI/Label.h"

#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace GravenfoldGames {

namespace {

std::size_t FewestDigitsOf(std::string_view format) {
    constexpr std::string_view Opening = "{0:";
    const std::size_t end = format.find_first_not_of('0', Opening.size());
    if (!format.starts_with(Opening) || end == Opening.size() || end != format.size() - 1 || format.back() != '}') {
        throw std::invalid_argument(fmt::format("'{}' is not a number format", format));
    }
    return end - Opening.size();
}

}  // namespace

void Label::SetNumber(std::string_view format, int number) {
    // The width has to count the sign as well: -7 with "{0:000}" gets width 4 and comes out as
    // "-007".
    const std::size_t width = FewestDigitsOf(format) + (number < 0 ? 1 : 0);
    settings.text.clear();
    fmt::format_to(std::back_inserter(settings.text), "{:0{}}", number, width);
}

}  // namespace GravenfoldGames
