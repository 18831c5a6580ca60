/*
 * Hands addresses to the device to open. The terms and the policy come from the agreement service,
 * a store page from a fixed table of balls, and the support mail is put together here with its
 * text percent-encoded.
 */
#include "lobby/settings/ExternalLinks.h"

#include "analytics/consent/UserAgreementServiceCustomManager.h"
#include "analytics/inquiry/Message.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"
#include "services/config/GameConfig.h"

namespace Orvane::UI::ExternalLinks {
namespace {

void Open(std::string_view address) {
    Service<Platform::IDevice>::Get().OpenUrl(address);
}

/// A space becomes "%20": mail programs do not read "+" as one.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Goes byte by byte, so a character of several UTF-8 bytes becomes as many escapes: "é" gives
    // two.
    for (const char byte : text) {
        const std::string one(1, byte);
        encoded += Unreserved.find(byte) != std::string_view::npos ? one : "%" + Strings::ToHex(one);
    }
    return encoded;
}

}  // namespace

void OpenTermsOfService() {
    Open(UserAgreementServiceCustomManager::Instance().GetTermsOfServiceUrl());
}

void OpenPrivacyPolicy() {
    Open(UserAgreementServiceCustomManager::Instance().GetPrivacyPolicyUrl());
}

void OpenStorePageOfBall(int ballId) {
    constexpr std::pair<int, std::string_view> Games[]{{65, "example.brel.parcels"},
                                                       {66, "example.brel.robots"},
                                                       {68, "example.brel.glacier"},
                                                       {83, "example.brel.stars"}};
    for (const auto& [ball, game] : Games)
        if (ball == ballId) Open("market://details?id=" + std::string(game));
}

void OpenSupportMail() {
    // Only the body and the subject are encoded. An "&" in them would otherwise begin a new field
    // and cut the text short; as "%26" it stays part of the text.
    const std::string link = "mailto:" + GameConfig::GetOrLoad()->supportAddress +
                             "?body=" + PercentEncoded(Inquiry::Message::GetInquiryBody()) +
                             "&subject=" + PercentEncoded(Inquiry::Message::GetInquirySubject());
    Log::Info(link);
    Open(link);
}

}  // namespace Orvane::UI::ExternalLinks
