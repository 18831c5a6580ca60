#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Malformed bytes read as U+FFFD. Raw bytes travel in std::string too.

namespace Orvane::Strings {

/// Reads the character that begins at `position`, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t character);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
bool IsValidUtf8(std::string_view text);
/// The text of a file's bytes: UTF-8, or what a leading byte-order mark (which is dropped) says.
std::string DecodeText(std::string_view bytes);

/// The length in UTF-16 units, in which all of the game's limits are given.
int Utf16Length(std::string_view text);
/// The longest start of `text` of at most `units` UTF-16 units that splits no character.
std::string TruncateUtf16(std::string_view text, int units);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
bool IsPunctuation(char32_t character);
bool IsSymbol(char32_t character);
bool IsControl(char32_t character);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Without white space at the ends.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Without any of the given ASCII characters at the ends.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Broken into lines of at most `columns` (a wide East Asian character takes two) for a box that does not wrap: at
/// spaces, which the breaks take, or after a wide character; a word longer than a line is cut where it must be.
std::string WrapLines(std::string_view text, int columns);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Character by character, the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
/// Reads either case. Throws FormatError.
std::string FromHex(std::string_view text);
/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws FormatError.
std::string FromBase64(std::string_view text);

}  // namespace Orvane::Strings
