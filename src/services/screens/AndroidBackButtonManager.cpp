#include "services/screens/AndroidBackButtonManager.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/scene/Input.h"
#include "engine/ui/Pointer.h"
#include "platform/Preferences.h"

namespace Orvane {

void IAndroidBackButton::AddStackBackButton() {
    AndroidBackButtonManager::Instance().AddThis(*this);
}

void IAndroidBackButton::RemoveStackBackButton() {
    AndroidBackButtonManager::Instance().RemoveThis(*this);
}

AndroidBackButtonManager::AndroidBackButtonManager() {
    // The application may have been closed in the middle of a tutorial.
    if (Prefs::GetInt(TutorialingKey) != 0) Prefs::SetInt(TutorialingKey, 0);
    // Ahead of every Update, so that a press which closes a popup does not also pause the board.
    FrameLoop::On(Phase::Pointer).Connect(this, &AndroidBackButtonManager::CheckBackKey);
}

AndroidBackButtonManager& AndroidBackButtonManager::Instance() {
    return Global<AndroidBackButtonManager>();
}

void AndroidBackButtonManager::AddThis(IAndroidBackButton& entry) {
    if (std::ranges::count(_list, &entry) == 0) _list.push_back(&entry);
}

void AndroidBackButtonManager::CheckBackKey() {
    if (!Input::BackPressed() || Prefs::GetInt(TutorialingKey) == 1) return;
    // While touches are kept out, the back key is kept out too: as while an advertisement the player asked for is on
    // its way, where closing the popup that waits for it would leave the player to watch it for nothing, or while the
    // loading cover hides what the key would act on.
    if (Pointer::IsBlocked()) return Input::ConsumeBack();
    if (_list.empty()) return QuitEvent.Raise();

    Input::ConsumeBack();
    if (_list.back()->BackButtonStatus == AndroidBackButtonStatus::Ok) _list.back()->CallBackButton();
}

}  // namespace Orvane
