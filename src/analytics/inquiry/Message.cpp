/*
 * Produces the subject and body of the support mail, choosing the form by the current language and
 * filling in the year and the player's id.
 */
#include "analytics/inquiry/Message.h"

#include "engine/core/Format.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"

namespace Orvane::Inquiry::Message {
namespace {

// {0} is the year and {1} the player's id.
constexpr std::string_view Kr =
    "도움이 필요하신 내용을 [접수내용]에 적어주세요!\n\n======= 접수 내용 =======\n닉네임 : \n플레이어 ID : {1}\n"
    "발생한 날짜 : {0}년 __월 __일 __시\n"
    "발생한 문제 : \n\n=====================\n\n";
// Must use the same placeholder numbers as the Korean form, since one Format call fills either;
// the numbers, not their order in the text, pick the argument.
constexpr std::string_view En =
    "Please fill in the following [Customer Support Form] if you need any help!\n\n"
    "======= Customer Support Form =======\nNickname : \nPlayer ID : {1}\n"
    "Date of occurence : {0}/MM/DD HH:MM\n"
    "Problem occured: \n\n==============================\n\n";

// The year is read when the object is made and stays the same for as long as that object lives.
struct FirstUse {
    int year = Clock::Now().Year();
};

}  // namespace

std::string GetInquirySubject() {
    return "[Orvane CS] - ";
}

std::string GetInquiryBody() {
    const bool isKorean = LocalizationManager::Instance().GetCurrentLanguage() == SystemLanguage::Korean;
    return Format(isKorean ? Kr : En, Global<FirstUse>().year, GameService::Session().PlayerId);
}

}  // namespace Orvane::Inquiry::Message
