#pragma once

#include <string>

namespace Orvane::Brel {

/// Numbers one user's events, from 0 in every UTC hour. The count lives in the preferences.
class SequenceStorage {
public:
    void SetMemoKeyPostfix(std::string postfix) { _memoKeyPostfix = std::move(postfix); }
    int Next();
    void Reset();

private:
    std::string Key(std::string_view name) const;

    std::string _memoKeyPostfix;
};

}  // namespace Orvane::Brel
