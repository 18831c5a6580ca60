#pragma once

/// Addresses that open outside the game.
namespace Orvane::UI::ExternalLinks {

void OpenTermsOfService();
void OpenPrivacyPolicy();
/// A mail to the support address, with the inquiry form filled in.
void OpenSupportMail();

}  // namespace Orvane::UI::ExternalLinks
