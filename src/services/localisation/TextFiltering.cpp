/*
 * Collects banned words, masks them in texts and judges nicknames. IsOkText, ReplaceBannedWord and
 * ValidateNickname all rest on FindBannedWords, which compares bytes, so upper and lower case
 * differ. Until words are registered, no text counts as banned.
 */
#include "services/localisation/TextFiltering.h"

#include "engine/core/Strings.h"
#include "services/tables/TextRows.h"

namespace Orvane {
namespace {

bool IsNicknameCharacter(char32_t character) {
    // Both ends belong to a range, so a pair of equal ends admits one character. A space, a hyphen
    // or an accented letter lies in none of them.
    static constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {U'a', U'z'},   {U'A', U'Z'},   {U'0', U'9'},   {U'_', U'_'},   {U'가', U'힇'}, {U'ぁ', U'ゔ'},
        {U'ァ', U'ヴ'}, {U'ー', U'ー'}, {U'々', U'〆'}, {U'〤', U'〤'}, {U'一', U'龥'},
    };
    return std::ranges::any_of(Ranges,
                               [&](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace

void TextFiltering::RegisterBannedWordTableData(const Brel::DataContainer<BannedWordData>& table) {
    for (const BannedWordData& row : table.Values())
        for (const auto& column : BannedWordColumns) RegisterBannedWord(row.*column.pointer);
}

void TextFiltering::RegisterBannedWord(std::string word) {
    if (!word.empty()) _bannedWordList.insert(std::move(word));
}

std::string TextFiltering::ReplaceBannedWord(std::string_view text) const {
    std::string masked(text);
    for (const std::string& word : FindBannedWords(text)) masked = Strings::Replace(masked, word, "*");
    return masked;
}

GameErrorCode TextFiltering::ValidateNickname(std::string_view nickName, std::string_view currentNickName) const {
    // Counted in UTF-16 units, not bytes: a Hangul syllable is one, most emoji are two or more.
    // The order of the checks decides the answer, so "!" is too short rather than invalid.
    const int length = Strings::Utf16Length(nickName);
    if (length == 0) return GameErrorCode::NICKNAME_EMPTY;
    if (length < MinNicknameLength) return GameErrorCode::NICKNAME_TOSHORT;
    if (length > MaxNicknameLength) return GameErrorCode::NICKNAME_TOLONG;
    if (nickName == currentNickName) return GameErrorCode::NICKNAME_SAME;
    if (!std::ranges::all_of(Strings::ToUtf32(nickName), IsNicknameCharacter)) return GameErrorCode::NICKNAME_INVALID;
    return IsOkText(nickName) ? GameErrorCode::SUCCESS : GameErrorCode::NICKNAME_BANNED_WORD;
}

std::vector<std::string> TextFiltering::FindBannedWords(std::string_view text) const {
    std::vector<std::string> found;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(" ,."));
        // The extra one drops the separator, and the minimum keeps the last piece, which has none,
        // from running past the end.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        // Tries each substring, short ones first: a piece of 10 bytes takes 55 lookups. A word
        // that occurs twice is reported twice.
        for (std::size_t length = 1; length <= piece.size(); ++length)
            for (std::size_t start = 0; start + length <= piece.size(); ++start)
                if (const auto word = _bannedWordList.find(piece.substr(start, length)); word != _bannedWordList.end())
                    found.push_back(*word);
    }
    return found;
}

}  // namespace Orvane
