/*
 * Splits a text into tags and characters once, then builds each stage by walking those pieces, so
 * neither a tag nor a multi-byte character is ever cut.
 */
#include "engine/tween/Typewriter.h"

#include <algorithm>
#include <cmath>

namespace Orvane {
namespace {

// `text` must not be empty; the loop in `Pieces` sees to that.
std::size_t FirstPieceLength(std::string_view text) {
    if (text.front() == '<') {
        // A `<` opens a tag only if `>` follows before another `<`. In "< b <i>" the first is an
        // ordinary character.
        const std::size_t end = text.find_first_of("<>", 1);
        if (end != std::string_view::npos && text[end] == '>') return end + 1;
    }
    // Takes in UTF-8 continuation bytes, so "é" is one piece of two bytes.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return length;
}

std::vector<std::string> Pieces(std::string_view text) {
    std::vector<std::string> pieces;
    while (!text.empty()) text.remove_prefix(pieces.emplace_back(text.substr(0, FirstPieceLength(text))).size());
    return pieces;
}

bool IsCharacter(const std::string& piece) {
    // A lone `<` counts as a character; a tag has at least two bytes.
    return piece.size() == 1 || piece.front() != '<';
}

}  // namespace

Typewriter::Typewriter(std::string_view message, std::string_view scramble)
    : _pieces(Pieces(message)), _scramble(Pieces(scramble)) {}

std::string Typewriter::At(float progress) {
    // Tags are not counted: "<b>Hello</b>" has 5 characters, and at 0.5 shows lround(2.5) = 3.
    long left = std::lround(progress * static_cast<float>(std::ranges::count_if(_pieces, IsCharacter)));
    std::string text;
    for (const std::string& piece : _pieces) {
        // The order matters: a tag is accepted before `left` is reduced, so it uses up no
        // character.
        if (!IsCharacter(piece) || left-- > 0) {
            text += piece;
        } else if (!_scramble.empty()) {
            text += _scramble[_random.Range(0, static_cast<int>(_scramble.size()))];
        }
    }
    return text;
}

}  // namespace Orvane
