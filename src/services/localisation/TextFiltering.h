#pragma once

#include <set>
#include <string>

#include "foundation/tables/DataContainer.h"
#include "services/Identifiers.h"
#include "services/screens/Singleton.h"

namespace Orvane {

struct BannedWordData;

/// The banned words, and the rules for nicknames. A banned word matches exactly, also inside a longer word, but never
/// across a space, comma or full stop.
class TextFiltering : public Common::Singleton<TextFiltering> {
public:
    static constexpr int MinNicknameLength = 2;
    static constexpr int MaxNicknameLength = 10;

    void RegisterBannedWordTableData(const Brel::DataContainer<BannedWordData>& table);
    void RegisterBannedWord(std::string word);

    bool IsOkText(std::string_view text) const { return FindBannedWords(text).empty(); }
    /// Each banned word becomes one asterisk.
    std::string ReplaceBannedWord(std::string_view text) const;
    /// The first rule that `nickName` breaks, for a player who is now called `currentNickName`.
    GameErrorCode ValidateNickname(std::string_view nickName, std::string_view currentNickName) const;

private:
    std::vector<std::string> FindBannedWords(std::string_view text) const;

    std::set<std::string, std::less<>> _bannedWordList;
};

}  // namespace Orvane
