#pragma once

/// Addresses that open outside the game.
namespace Orvane::UI::ExternalLinks {

void OpenTermsOfService();
void OpenPrivacyPolicy();
/// A mail to the support address, with the inquiry form filled in.
void OpenSupportMail();
/// The store's page of the game of ours that gives this ball; nothing for any other ball.
void OpenStorePageOfBall(int ballId);

}  // namespace Orvane::UI::ExternalLinks
