#pragma once

#include <string>

/// The support mail that the player fills in.
namespace Orvane::Inquiry::Message {

std::string GetInquirySubject();
/// The form with the player's id: in Korean for a Korean player, else in English.
std::string GetInquiryBody();

}  // namespace Orvane::Inquiry::Message
