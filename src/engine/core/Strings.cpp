/*
 * Reads, measures, classifies and rewrites UTF-8 text, and turns raw bytes into hexadecimal or
 * Base64 and back. Work that goes by character steps through the bytes with NextCodePoint, which
 * moves an index along and yields U+FFFD for a malformed sequence, and builds UTF-8 with
 * AppendCodePoint, which writes no invalid character. Classification rests on ICU's character
 * properties, while splitting, joining and replacing compare plain bytes. Nothing is kept between
 * calls.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/core/Format.h"

namespace Orvane::Strings {

namespace {

constexpr char32_t Replacement = 0xFFFD;
// A digit's index is its value in both tables, so encoding indexes them and decoding searches
// them.
constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Negative for a malformed sequence.
UChar32 Decode(std::string_view text, std::size_t& position) {
    UChar32 character = 0;
    // The macro reads a byte before it checks for the end, so the position must be below the size.
    // It moves on by at least one byte even when the sequence is malformed, which is what lets the
    // loops over text end.
    U8_NEXT(text.data(), position, text.size(), character);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's macro
    return character;
}

// ICU gives each general category a bit of its own, so one mask can ask for several at once.
bool HasCategory(char32_t character, std::uint32_t mask) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & mask) != 0;
}

// Maps one character to exactly one, so ToUpper leaves "ß" as it is. The byte length may still
// change, and the reserved size is only an estimate.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) AppendCodePoint(result, map(NextCodePoint(text, i)));
    return result;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    // An odd byte at the end forms no unit and is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Going through an unsigned type keeps a byte of 0x80 or more from turning negative and
        // filling the upper bits of the unit.
        const auto first = static_cast<std::uint8_t>(bytes[i]), second = static_cast<std::uint8_t>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return FromUtf16(units);
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const UChar32 character = Decode(text, position);
    return character < 0 ? Replacement : character;
}

void AppendCodePoint(std::string& text, char32_t character) {
    // The macro below checks nothing, so surrogates and values past U+10FFFF have to be replaced
    // first. FromUtf16 relies on this for unpaired surrogates.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = Replacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) result += NextCodePoint(text, i);
    return result;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) AppendCodePoint(result, character);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t character = NextCodePoint(text, i);
        // Characters above U+FFFF take a surrogate pair: U+1F600 becomes D83D DE00.
        if (U16_LENGTH(character) == 1)
            result += static_cast<char16_t>(character);
        else
            result += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        UChar32 character = 0;
        // An unpaired surrogate comes out as itself here, and AppendCodePoint turns it into
        // U+FFFD.
        U16_NEXT(text.data(), i, text.size(), character);
        AppendCodePoint(result, character);
    }
    return result;
}

// Asks Decode rather than NextCodePoint, because a U+FFFD really present in the text is valid and
// must not look like an error.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (Decode(text, i) < 0) return false;
    return true;
}

std::string DecodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Valid text is copied byte for byte. Otherwise the trip through UTF-32 puts U+FFFD where the
    // malformed sequences were.
    return IsValidUtf8(bytes) ? std::string(bytes) : FromUtf32(ToUtf32(bytes));
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t i = 0; i < text.size();) length += U16_LENGTH(NextCodePoint(text, i));
    return length;
}

std::string TruncateUtf16(std::string_view text, int units) {
    std::size_t end = 0;
    // The end follows only after a character has fitted, since the break skips the loop's last
    // step. With 2 units, "a" and U+1F600 give "a": one unit is left and the second character
    // needs two. A limit of zero or less gives an empty string.
    for (std::size_t i = 0; i < text.size(); end = i) {
        units -= U16_LENGTH(NextCodePoint(text, i));
        if (units < 0) break;
    }
    return std::string(text.substr(0, end));
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(character);
}

bool IsLetter(char32_t character) {
    return HasCategory(character, U_GC_L_MASK);
}

bool IsDigit(char32_t character) {
    return HasCategory(character, U_GC_ND_MASK);
}

bool IsLetterOrDigit(char32_t character) {
    return HasCategory(character, U_GC_L_MASK | U_GC_ND_MASK);
}

bool IsUpper(char32_t character) {
    return HasCategory(character, U_GC_LU_MASK);
}

bool IsLower(char32_t character) {
    return HasCategory(character, U_GC_LL_MASK);
}

bool IsPunctuation(char32_t character) {
    return HasCategory(character, U_GC_P_MASK);
}

bool IsSymbol(char32_t character) {
    return HasCategory(character, U_GC_S_MASK);
}

bool IsControl(char32_t character) {
    return HasCategory(character, U_GC_CC_MASK);
}

namespace {

bool IsWide(char32_t character) {
    const auto width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    // Characters whose width is ambiguous count as one column.
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

}  // namespace

std::string WrapLines(std::string_view text, int columns) {
    std::u32string wrapped, line;
    int width = 0;
    // Where the line may break: the end of its first part, and the start of what goes on to the next line.
    std::optional<std::pair<std::size_t, std::size_t>> lastBreak;
    // Works out the width and the last possible break from the whole line, so it must run after
    // every change to the line. A space is left out of both parts, while a break after a wide
    // character drops nothing.
    const auto measure = [&] {
        width = 0;
        lastBreak.reset();
        for (std::size_t i = 0; i < line.size(); ++i) {
            width += IsWide(line[i]) ? 2 : 1;
            if (line[i] == U' ') lastBreak = {i, i + 1};
            if (IsWide(line[i])) lastBreak = {i + 1, i + 1};
        }
    };
    for (const char32_t character : ToUtf32(text)) {
        if (character == U'\n') {
            wrapped += line + U'\n';
            line.clear();
            measure();
            continue;
        }
        // With 5 columns, "ab cde" overflows at "e": the break at the space writes out "ab", "cd"
        // stays as the new line, and "e" joins it.
        if (width + (IsWide(character) ? 2 : 1) > columns) {
            // A space that does not fit becomes the break itself, so the next line does not begin
            // with it.
            if (character == U' ') {
                wrapped += line + U'\n';
                line.clear();
                measure();
                continue;
            }
            // A break at the very start would write an empty line and gain nothing, so the line is
            // then cut at its full length.
            const auto [end, next] =
                lastBreak && lastBreak->first > 0 ? *lastBreak : std::pair{line.size(), line.size()};
            // The end is 0 only for an empty line. A character wider than the box is then placed
            // anyway, since no break could make room for it.
            if (end > 0) {
                wrapped += line.substr(0, end) + U'\n';
                line.erase(0, next);
                measure();
            }
        }
        line += character;
        measure();
    }
    return FromUtf32(wrapped + line);
}

bool IsBlank(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (!IsWhiteSpace(NextCodePoint(text, i))) return false;
    return true;
}

std::string Trim(std::string_view text) {
    // The temporary string from TrimEnd lives until the whole expression is done, and TrimStart
    // returns a copy, so no view outlives it.
    return TrimStart(TrimEnd(text));
}

std::string TrimStart(std::string_view text) {
    std::size_t start = 0;
    // The test itself moves the index past the character, and the start catches up only if that
    // was white space.
    for (std::size_t i = 0; i < text.size() && IsWhiteSpace(NextCodePoint(text, i));) start = i;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    // Runs forward, as the decoder does, and remembers the end of the last character that was not
    // white space; if there is none, the result is empty.
    for (std::size_t i = 0; i < text.size();)
        if (!IsWhiteSpace(NextCodePoint(text, i))) end = i;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is to be trimmed the search gives npos, which is brought down to the
    // size because substr throws beyond it.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // If nothing is to be kept, npos + 1 wraps round to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at once without moving on, forever, so it leaves the
        // text in one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // "a,,b" gives "a", "" and "b", or just "a" and "b" with Drop. Empty text gives one empty
        // piece with Keep and none with Drop.
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Needs the empty pieces that Split keeps by default: they stand for occurrences that touch
    // each other or an end. The inserted text is not searched again, and an empty `from` changes
    // nothing.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Each text has its own index, because characters that match without regard to case may differ
    // in their number of bytes.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (u_toupper(NextCodePoint(a, i)) != u_toupper(NextCodePoint(b, j))) return false;
    return i == a.size() && j == b.size();
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += {HexDigits[byte >> 4], HexDigits[byte & 15]};
    return text;
}

std::string FromHex(std::string_view text) {
    // Lower case lets one table serve both cases. Empty text passes the checks and gives no bytes.
    const std::string digits = ToLower(text);
    if (digits.size() % 2 != 0 || digits.find_first_not_of(HexDigits) != std::string::npos)
        throw FormatError("The text is not hexadecimal.");
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(HexDigits.find(digits[i]) << 4 | HexDigits.find(digits[i + 1]));
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < count; ++k) group |= static_cast<std::uint8_t>(bytes[i + k]) << (16 - 8 * k);
        // A group of `count` bytes fills count + 1 digits and the rest is padding: the single byte
        // "M" gives "TQ==".
        for (std::size_t k = 0; k < 4; ++k) text += k <= count ? Base64Digits[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    std::size_t bitCount = 0, digits = 0, padding = 0;
    bool valid = true;
    for (const char character : text) {
        if (character == ' ' || character == '\t' || character == '\r' || character == '\n') continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = Base64Digits.find(character);
        // A digit after padding is as invalid as a character outside the alphabet.
        valid = value != std::string_view::npos && padding == 0;
        if (!valid) break;
        ++digits;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the lowest eight bits, so older ones may stay above them. For "TQ",
            // 19 and 16 make 1232, and shifting out the 4 spare bits leaves 77, which is "M".
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    if (!valid || padding > 2 || (digits + padding) % 4 != 0) throw FormatError("The text is not valid Base64.");
    return bytes;
}

}  // namespace Orvane::Strings
