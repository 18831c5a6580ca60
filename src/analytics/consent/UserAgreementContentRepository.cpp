/*
 * Fetches the policy document with a conditional request, so that an unchanged document can be
 * read back from the preferences instead of being sent again. The text and its validators lie
 * under two keys, which are written together after a fetch and deleted together by ClearCache. A
 * failed status, an oversized document or one that does not parse throws before anything is
 * written, so the earlier copy survives. The shipped copy is a separate path, which the caller
 * takes by itself.
 */
#include "analytics/consent/UserAgreementContentRepository.h"

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "platform/Preferences.h"
#include "platform/Web.h"

namespace Orvane::Brel {
namespace {

constexpr std::string_view ContentKey = "BREL_USER_AGREEMENT:CONTENT";
constexpr std::string_view MetaDataKey = "BREL_USER_AGREEMENT:WEB_CACHE_METADATA";
constexpr std::string_view FallbackAsset = "resources/UserAgreement/userAgreementContentFallback.json";
/// Far above a document in every language. The document is cached in the preferences, which a larger one could push
/// past their own limit, so that the next start would set them all aside.
constexpr std::size_t DocumentBytes = 256 << 10;

struct WebCacheMetaData {
    DateTime lastModified{0, DateTimeKind::Utc};
    std::string eTag;
    ORVANE_DESCRIBE(WebCacheMetaData, lastModified, eTag)
};

Env RequireBuildEnv() {
    if (const auto env = BuildEnv()) return *env;
    throw std::logic_error("Ambiguous environment");
}

// Both keys must be present. A NotModified answer has no body, so a condition sent without the
// stored text would leave nothing to parse.
void AddConditions(Platform::WebHeaders& headers) {
    if (!Prefs::HasKey(ContentKey) || !Prefs::HasKey(MetaDataKey)) return;
    const auto cached = FromJson<WebCacheMetaData>(Json::Parse(Prefs::GetString(MetaDataKey)));
    if (!cached.eTag.empty()) headers.Set("If-None-Match", cached.eTag);
    // The "R" format writes the date as GMT, which is what HTTP expects, so the time has to be
    // converted to UTC first.
    headers.Set("If-Modified-Since", cached.lastModified.ToUniversalTime().ToString("R"));
}

void Cache(const UserAgreementContent& content, const Platform::WebHeaders& headers) {
    constexpr std::string_view WeakMarker = "W/";
    WebCacheMetaData metaData{.eTag = headers.Get("ETag")};
    // If-None-Match compares tags weakly, so the marker adds nothing there: W/"abc" is kept as
    // "abc", quotes included.
    if (metaData.eTag.starts_with(WeakMarker)) metaData.eTag.erase(0, WeakMarker.size());
    // A missing or unreadable date leaves lastModified at its default of zero ticks.
    if (const auto modified = DateTime::TryParse(headers.Get("Last-Modified"))) metaData.lastModified = *modified;
    Prefs::SetString(MetaDataKey, ToJson(metaData).Dump());
    Prefs::SetString(ContentKey, content.ToJsonString());
    Prefs::Save();
}

}  // namespace

UserAgreementContentRepository::UserAgreementContentRepository(int gameId)
    : UserAgreementContentRepository(gameId, RequireBuildEnv()) {}

UserAgreementContentRepository::UserAgreementContentRepository(int gameId, Env env)
    : _path(Format("/{0}/{1}/userAgreementConfig.json", gameId, env)) {}

Task<UserAgreementContent> UserAgreementContentRepository::GetOrFetchUserAgreementContentAsync() const {
    auto& web = Service<Platform::IWeb>::Get();
    Platform::WebRequest request{.url = web.PolicyAddress() + _path};
    AddConditions(request.headers);
    const Platform::WebResponse response = co_await web.Get(std::move(request));
    if (response.status == Platform::WebResponse::NotModified)
        co_return UserAgreementContent::Parse(Prefs::GetString(ContentKey), true);
    if (!response.IsSuccess()) throw std::runtime_error("Could not fetch userAgreementContent");
    // A body of exactly 262144 bytes (256 << 10) still passes.
    if (response.body.size() > DocumentBytes)
        throw std::runtime_error(Format("The userAgreementContent holds {0} bytes", response.body.size()));

    UserAgreementContent content = UserAgreementContent::Parse(response.body, false);
    // Cache stores the text that ToJsonString writes, not the body received, and the two can
    // differ in length, so this one is measured as well.
    if (content.ToJsonString().size() > DocumentBytes)
        throw std::runtime_error("The userAgreementContent is too large to keep");
    Cache(content, response.headers);
    co_return content;
}

void UserAgreementContentRepository::ClearCache() {
    Prefs::DeleteKey(ContentKey);
    Prefs::DeleteKey(MetaDataKey);
    Prefs::Save();
}

UserAgreementContent UserAgreementContentRepository::LoadFallback() {
    if (!Assets::Find(FallbackAsset)) throw AssetError("Fallback data not found.");
    return UserAgreementContent::Parse(Assets::Read(FallbackAsset), false);
}

}  // namespace Orvane::Brel
