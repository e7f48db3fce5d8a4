/*
 * Reads JSON text by recursive descent and gives back a value tree, the members of a top object,
 * or the raw texts of a top array's elements. One cursor, at, is shared by the reading methods:
 * each starts where the one before it stopped and leaves the cursor just past what it took. The
 * next byte picks the method for a value, and arrays and objects call back into the same choice
 * for what they hold. A break of the grammar throws a JsonError that names the cursor's line and
 * byte, so nothing half read reaches the caller.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "Platform/Base/Printable.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/KeyedList.h"

namespace GravenfoldGames {

namespace {

/// How many arrays and objects may stand one inside the other: deeper than any file of ours, and shallow
/// enough for the stack.
constexpr int MostNesting = 512;

/// An order of magnitude far beyond any double, and far enough from the ends of `long long` that adding
/// the count of a number's figures to it cannot wrap around.
constexpr long long FarOrder = 1LL << 60;

constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

/// A strict reader of JSON text (RFC 8259), which takes each byte once.
class Reader {
public:
    explicit Reader(std::string_view json) : text(json) {
        // Some editors begin a file with it, and the standard lets a reader pass over it.
        if (text.starts_with(ByteOrderMark)) at = ByteOrderMark.size();
    }

    Json Document() {
        Json value = Value(0);
        End();
        return value;
    }

    std::vector<JsonMember> Members() {
        SkipSpace();
        if (Peek() != '{') Fail("an object should begin the text");
        std::vector<JsonMember> members;
        ForEachMember([&](std::string key, std::size_t begin) {
            // The outer object already counts as one level, hence depth 1. The value must be read
            // before the slice is taken, since reading moves the cursor to its end: from {"a":
            // 1.50 } the text kept is 1.50. A repeated key gives two members here, as nothing
            // merges them.
            Json value = Value(1);
            members.push_back({std::move(key), std::move(value), text.substr(begin, at - begin)});
        });
        End();
        return members;
    }

    std::vector<std::string_view> Elements() {
        SkipSpace();
        if (Peek() != '[') Fail("an array should begin the text");
        std::vector<std::string_view> elements;
        Expect('[');
        SkipSpace();
        if (!Accept(']')) {
            do {
                SkipSpace();
                const std::size_t begin = at;
                Value(1);
                elements.push_back(text.substr(begin, at - begin));
                SkipSpace();
            } while (Accept(','));
            Expect(']');
        }
        End();
        return elements;
    }

private:
    using MemberList = Json::object_t::Container;

    /// Reads the value that stands inside `depth` arrays and objects.
    Json Value(int depth) {
        SkipSpace();
        switch (Peek()) {
            case '{': return Object(depth);
            case '[': return Array(depth);
            case '"': return String();
            case 't': return Word("true", true);
            case 'f': return Word("false", false);
            case 'n': return Word("null", nullptr);
            // Peek gives a null byte at the end of the text, so an empty or cut-off text also
            // lands here and fails in Number for want of a digit.
            default: return Number();
        }
    }

    Json Object(int depth) {
        CheckNesting(depth);
        KeyedList<Json> members;
        // Put lets a repeated key take the later value at the first one's place:
        // {"a":1,"b":2,"a":3} becomes a 3, b 2.
        ForEachMember([&](std::string key, std::size_t) { members.Put(std::move(key), Value(depth + 1)); });
        // Handed over whole, past the object's own search for each key, which would make a large object take quadratic
        // time.
        Json object = Json::object();
        // Nothing here checks for repeated keys; the members are already unique because Put merged
        // them.
        static_cast<MemberList&>(object.get_ref<Json::object_t&>()) = std::move(members).Release();
        return object;
    }

    void CheckNesting(int depth) const {
        // A depth of 511 still passes, so 512 containers may nest and the 513th fails. The check
        // comes before the recursion, which bounds the stack used.
        if (depth >= MostNesting) Fail(fmt::format("arrays and objects are nested more than {} deep", MostNesting));
    }

    /// Calls `member(key, where its value begins)` for each member, which must read the value.
    template <class Member>
    void ForEachMember(Member&& member) {
        Expect('{');
        SkipSpace();
        if (Accept('}')) return;
        do {
            SkipSpace();
            if (Peek() != '"') Fail("a key in double quotes should come here");
            std::string key = String();
            SkipSpace();
            Expect(':');
            SkipSpace();
            member(std::move(key), at);
            SkipSpace();
        } while (Accept(','));
        Expect('}');
    }

    Json Array(int depth) {
        CheckNesting(depth);
        Json array = Json::array();
        Expect('[');
        SkipSpace();
        if (Accept(']')) return array;
        do {
            array.push_back(Value(depth + 1));
            SkipSpace();
        } while (Accept(','));
        Expect(']');
        return array;
    }

    std::string String() {
        Expect('"');
        std::string value;
        for (;;) {
            if (at == text.size()) Fail("the text ends inside a string");
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // would be refused below as control characters.
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == '"') {
                ++at;
                return value;
            }
            if (byte == '\\') {
                Escape(value);
            } else if (byte < 0x20) {
                Fail("a control character stands unescaped in a string");
            } else {
                const std::size_t length = Utf8SequenceLength(text.substr(at));
                if (length == 0) Fail("a string holds a byte that is not UTF-8");
                value += text.substr(at, length);
                at += length;
            }
        }
    }

    void Escape(std::string& value) {
        ++at;
        if (at == text.size()) Fail("an escape should follow the backslash");
        const char letter = text[at++];
        switch (letter) {
            case '"': value += '"'; return;
            case '\\': value += '\\'; return;
            case '/': value += '/'; return;
            case 'b': value += '\b'; return;
            case 'f': value += '\f'; return;
            case 'n': value += '\n'; return;
            case 'r': value += '\r'; return;
            case 't': value += '\t'; return;
            case 'u': break;
            // Steps back onto the letter, so that the message quotes it and not what follows.
            default: --at; Fail("a string holds an unknown escape");
        }

        char32_t code = CodeUnit();
        if (code >= 0xdc00 && code <= 0xdfff) Fail("a string holds the second half of a surrogate pair alone");
        if (code >= 0xd800 && code <= 0xdbff) {
            if (text.substr(at, 2) != "\\u") Fail("a string holds the first half of a surrogate pair alone");
            at += 2;
            const char32_t low = CodeUnit();
            if (low < 0xdc00 || low > 0xdfff) Fail("a string holds the first half of a surrogate pair alone");
            // Each half carries ten bits: d83d de00 gives 0x10000 + (0x3d << 10) + 0x200 =
            // 0x1f600.
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        AppendUtf8(value, code);
    }

    char32_t CodeUnit() {
        unsigned code = 0;
        const std::string_view digits = text.substr(at, 4);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        // The length is tested first, so digits[0] is not read from an empty view. from_chars
        // stops without an error at the first character that is no digit, so 12g4 is caught by
        // where it ended.
        if (digits.size() < 4 || error != std::errc() || end != digits.data() + 4 || digits[0] == '+' ||
            digits[0] == '-') {
            Fail("\\u should be followed by four hexadecimal digits");
        }
        at += 4;
        return code;
    }

    // Expects a code up to 0x10ffff that is not half a surrogate pair, which Escape has made sure
    // of. The lead byte tells the length and each later byte carries six bits: 0x20ac becomes e2
    // 82 ac.
    static void AppendUtf8(std::string& value, char32_t code) {
        const auto byte = [&](unsigned bits) { value += static_cast<char>(bits); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xc0 | (code >> 6));
            byte(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            byte(0xe0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3f));
            byte(0x80 | (code & 0x3f));
        } else {
            byte(0xf0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3f));
            byte(0x80 | ((code >> 6) & 0x3f));
            byte(0x80 | (code & 0x3f));
        }
    }

    Json Number() {
        const std::size_t begin = at;
        Accept('-');
        // A leading zero must be the whole integer part: of 012 only the 0 is taken, and the
        // caller then fails at the 1.
        if (!Accept('0')) {
            if (!IsDigit(Peek())) Fail("a value should come here");
            SkipDigits();
        }
        const std::size_t integerEnd = at;
        bool whole = true;
        if (Accept('.')) {
            whole = false;
            if (!IsDigit(Peek())) Fail("a digit should follow the decimal point");
            SkipDigits();
        }
        if (Accept('e') || Accept('E')) {
            whole = false;
            if (!Accept('+')) Accept('-');
            if (!IsDigit(Peek())) Fail("a digit should follow the exponent's 'e'");
            SkipDigits();
        }
        const std::string_view number = text.substr(begin, at - begin);

        if (whole) {
            // Signed first, then unsigned for what lies above the signed range, up to
            // 18446744073709551615. Larger integers, and negative ones below the signed range, go
            // on to become doubles.
            if (std::int64_t integer = 0; Converts(number, integer)) return integer;
            if (std::uint64_t natural = 0; Converts(number, natural)) return natural;
        }
        double real = 0.0;
        if (Converts(number, real)) return real;
        // Beyond the range of a double, so far that the order of magnitude tells which way.
        const double sign = text[begin] == '-' ? -1.0 : 1.0;
        // 1e400 has magnitude 401 and becomes infinity; 1e-400 has -399 and becomes 0. The sign is
        // kept in both cases, so -1e-400 gives -0.0.
        return sign * (Magnitude(number, integerEnd - begin) > 0 ? std::numeric_limits<double>::infinity() : 0.0);
    }

    /// Roughly the power of ten of a number, given where its integer part ends: above 0 for a number of
    /// 1 or more, at most 0 below it, and within ±2 × `FarOrder`.
    static long long Magnitude(std::string_view number, std::size_t integerEnd) {
        const std::size_t integerBegin = number.starts_with('-') ? 1 : 0;
        if (number[integerBegin] != '0') return Exponent(number) + Figures(integerEnd - integerBegin);
        const std::size_t firstFigure = number.find_first_not_of("0.", integerBegin);
        if (firstFigure == std::string_view::npos || !IsDigit(number[firstFigure])) return -FarOrder;  // zero
        // Counts the zeros between the point and the first other figure; the 1 stands for the
        // point. 0.001e-400 gives -400 - 2 = -402.
        return Exponent(number) - Figures(firstFigure - integerEnd - 1);
    }

    static long long Figures(std::size_t count) {
        return static_cast<long long>(std::min<std::size_t>(count, FarOrder));
    }

    template <class T>
    static bool Converts(std::string_view number, T& value) {
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        return error == std::errc() && end == number.data() + number.size();
    }

    static long long Exponent(std::string_view number) {
        const std::size_t e = number.find_first_of("eE");
        if (e == std::string_view::npos) return 0;
        std::string_view digits = number.substr(e + 1);
        const bool negative = digits.starts_with('-');
        // from_chars refuses a leading plus. The minus goes too, so that the cap below works on
        // the bare size of the exponent.
        if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
        long long exponent = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // An exponent too large for long long leaves the variable at 0, which would read as no
        // exponent at all, so the error sets the cap too.
        if (error != std::errc() || exponent > FarOrder) exponent = FarOrder;
        return negative ? -exponent : exponent;
    }

    Json Word(std::string_view word, Json value) {
        if (text.substr(at, word.size()) != word) Fail("a value should come here");
        at += word.size();
        return value;
    }

    void End() {
        SkipSpace();
        if (at != text.size()) Fail("the text goes on after its value");
    }

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    }

    void SkipDigits() {
        while (IsDigit(Peek())) ++at;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    char Peek() const { return at < text.size() ? text[at] : '\0'; }

    bool Accept(char c) {
        if (at == text.size() || text[at] != c) return false;
        ++at;
        return true;
    }

    void Expect(char c) {
        if (!Accept(c)) Fail(fmt::format("'{}' should come here", c));
    }

    [[noreturn]] void Fail(std::string_view what) const {
        std::size_t line = 1, lineBegin = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineBegin = i + 1;
            }
        }
        throw JsonError(fmt::format("line {}, byte {}: {}, but {}", line, at - lineBegin + 1, what, Found()));
    }

    /// What stands where the reader stopped, fit to be quoted.
    std::string Found() const {
        if (at == text.size()) return "the text ends";
        // An invalid sequence has length 0; one byte is shown then, so that the message still
        // names something.
        const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(text.substr(at)), 1);
        return fmt::format("'{}' stands there", Printable(text.substr(at, length)));
    }

    std::string_view text;
    // Stays between 0 and the text's size; substr would throw beyond it.
    std::size_t at = 0;
};

}  // namespace

Json ParseJson(std::string_view text) {
    return Reader(text).Document();
}

std::vector<JsonMember> ParseJsonMembers(std::string_view text) {
    return Reader(text).Members();
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> ParseJsonElements(std::string_view text) {
    return Reader(text).Elements();
}

}  // namespace GravenfoldGames
