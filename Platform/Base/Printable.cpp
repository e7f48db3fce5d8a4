#include "Platform/Base/Printable.h"

#include <cstdint>

#include <fmt/core.h>

namespace GravenfoldGames {

namespace {

constexpr char32_t Delete = 0x7f;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// The code point of a well-formed sequence.
char32_t CodePointOf(std::string_view sequence) {
    constexpr unsigned char LeadBits[] = {0x7f, 0x1f, 0x0f, 0x07};
    char32_t code = static_cast<unsigned char>(sequence[0]) & LeadBits[sequence.size() - 1];
    for (const char byte : sequence.substr(1)) code = code << 6 | (static_cast<unsigned char>(byte) & 0x3f);
    return code;
}

/// C1 controls, and what prints nothing yet hides or reorders what stands beside it: the marks, embeddings,
/// overrides and isolates of bidirectional text, the line and paragraph separators and the spaces of no width.
bool IsUnicodeControl(char32_t code) {
    return (code >= 0x80 && code <= 0x9f) || code == 0x061c || code == 0x200b || code == 0x200e || code == 0x200f ||
           (code >= 0x2028 && code <= 0x202e) || code == 0x2060 || (code >= 0x2066 && code <= 0x2069) || code == 0xfeff;
}

std::string_view EscapeOf(char32_t control) {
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
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }

        const char32_t code = CodePointOf(text.substr(0, length));
        if (code < 0x20 || code == Delete) {
            const std::string_view escape = EscapeOf(code);
            shown += escape.empty() ? fmt::format("\\x{:02x}", static_cast<std::uint32_t>(code)) : std::string(escape);
        } else if (IsUnicodeControl(code)) {
            shown += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(code));
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace GravenfoldGames
