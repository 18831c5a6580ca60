#include "analytics/consent/UserAgreementServiceCustomManager.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"

namespace Orvane {
namespace {

const Platform::Locale& DeviceLocale() {
    return Service<Platform::IDevice>::Get().Info().locale;
}

std::string KoreanOrEnglish(std::string_view code) {
    return Strings::Contains(Strings::ToLower(code), "kr") ? "kr" : "en";
}

}  // namespace

std::string LocalizationService::GetCountryCode() const {
    return KoreanOrEnglish(DeviceLocale().region);
}

std::string LocalizationService::GetLocalizationCode() const {
    // The language text that a phone gives names the region too ("ko-KR"); a bare "ko" would never read as Korean.
    const Platform::Locale& locale = DeviceLocale();
    return KoreanOrEnglish(locale.region.empty() ? locale.language : locale.language + "-" + locale.region);
}

Task<> UserAgreementServiceCustomManager::Create() {
    // The service is kept before it has loaded anything: a second call, during the first or after it has failed,
    // makes no second service and no second request.
    if (_service) co_return;
    _service.emplace(Brel::BrelConfig::Game::Id(), std::make_shared<LocalizationService>());
    co_await _service->InitializeAsync();
    _content = co_await _service->GetOrFetchLocalizedUserAgreementContentsAsync();
}

std::string UserAgreementServiceCustomManager::UrlOf(Brel::EUserAgreementType type) const {
    if (_content)
        for (const Brel::Policy& policy : _content->policies)
            if (policy.agreementType == type) return policy.url;
    return {};
}

}  // namespace Orvane
