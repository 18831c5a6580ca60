#pragma once

#include "analytics/Env.h"
#include "analytics/consent/UserAgreementContent.h"
#include "engine/core/Task.h"

namespace Orvane::Brel {

/// Gets a game's policy document from the policy server, with a copy in the preferences as its HTTP cache.
class UserAgreementContentRepository {
public:
    /// For the build's environment; throws std::logic_error when it names none.
    explicit UserAgreementContentRepository(int gameId);
    UserAgreementContentRepository(int gameId, Env env);

    /// Fails, and leaves the cache alone, without an answer, for an unexpected status and for a malformed document.
    Task<UserAgreementContent> GetOrFetchUserAgreementContentAsync() const;
    static void ClearCache();
    /// The copy that ships with the game. Throws AssetError when there is none.
    static UserAgreementContent LoadFallback();

private:
    std::string _path;
};

}  // namespace Orvane::Brel
