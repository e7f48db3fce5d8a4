#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace GravenfoldGames {

/// The length of the well-formed UTF-8 sequence that `text` begins with, or 0 if it begins with anything else: a stray
/// continuation byte, a sequence cut short, an overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text);

/// Text from outside the program (a file's name or content, an argument), made fit to be quoted in a message for a
/// terminal: control characters (C0, DEL and, as UTF-8, C1), and those that print nothing but hide the text or turn it
/// round (U+202E and its kin), become escapes such as "\n", "\x7f", "\u009b" and "\u202e", and each byte that is not
/// part of well-formed UTF-8 becomes "\xNN". Backslashes stay as they are, so that text that has been made printable
/// comes through a second time unchanged.
std::string Printable(std::string_view text);

}  // namespace GravenfoldGames
