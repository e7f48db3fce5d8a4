#include "Platform/Base/Printable.h"

#include <fmt/core.h>

namespace GravenfoldGames {

namespace {

constexpr unsigned char Delete = 0x7f;
constexpr unsigned char C1Lead = 0xc2, LastC1 = 0x9f;  ///< U+0080 to U+009F are 0xc2 followed by their own number

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

std::string_view EscapeOf(unsigned char control) {
    switch (control) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return {};
    }
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;

    // The shortest form, and the range of the code points, decide how far the second byte may reach.
    std::size_t length = 0;
    unsigned char least = 0x80, most = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) least = 0xa0;  // overlong below
        if (lead == 0xed) most = 0x9f;   // surrogates above
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) least = 0x90;  // overlong below
        if (lead == 0xf4) most = 0x8f;   // beyond U+10FFFF above
    } else {
        return 0;
    }
    if (text.size() < length) return 0;

    const auto second = static_cast<unsigned char>(text[1]);
    if (second < least || second > most) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", byte);
            text.remove_prefix(1);
            continue;
        }

        if (length == 1 && (byte < 0x20 || byte == Delete)) {
            const std::string_view escape = EscapeOf(byte);
            shown += escape.empty() ? fmt::format("\\x{:02x}", byte) : std::string(escape);
        } else if (length == 2 && byte == C1Lead && static_cast<unsigned char>(text[1]) <= LastC1) {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[1]));
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace GravenfoldGames
