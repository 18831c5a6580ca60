/*
 * Gives each classic popup a canvas and fills in the pause popup. Init runs from the base class
 * down, and each level stops when the one above reports that setup was already done. The pause
 * popup's buttons then lead to Close or GoHome, which both let time run again.
 */
#include "gameplay/classic/UI_Popup.h"

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/board/GameEnd.h"
#include "gameplay/classic/UIManager.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"

namespace Orvane {

ORVANE_REGISTER(UI_Popup)
ORVANE_COMPONENT(PausePopup, UI_Popup, _bgBtn, _closeBtn, _homeBtn, _continueBtn, _titleTxt, _homeTxt, _continueTxt,
                 _settingText, _musicOn, _musicOff, _effectsOn, _effectsOff)

bool UI_Popup::Init() {
    // Without this check a second call would repeat the setup, and in PausePopup connect each
    // button twice.
    if (!UI_Base::Init()) return false;
    _canvas = GetNode().TryGet<Canvas>();
    if (!_canvas) _canvas = &GetNode().Add<Canvas>();
    UIManager::SetCanvas(*_canvas);
    return true;
}

void UI_Popup::SetSortingOrder(int order) {
    _canvas->sortingOrder = order;
}

void UI_Popup::ClosePopupUI() {
    Managers::UI().ClosePopupUI(*this);
}

bool PausePopup::Init() {
    if (!UI_Popup::Init()) return false;
    for (const Handle<Button>& button : {_bgBtn, _closeBtn, _continueBtn})
        button->onClick.Connect(this, &PausePopup::Close);
    _homeBtn->onClick.Connect(this, &PausePopup::GoHome);

    _titleTxt->SetText(std::string(String::Pause));
    _homeTxt->SetText(std::string(String::Home));
    _continueTxt->SetText(std::string(String::Continue));
    _settingText->SetText(std::string(String::Setting));

    // A stored volume of exactly 0 shows the "off" node, and anything else the "on" node.
    const bool music = Prefs::GetFloat("BgmVolume") != 0;
    const bool effects = Prefs::GetFloat("EffectVolume") != 0;
    _musicOn->SetActive(music);
    _musicOff->SetActive(!music);
    _effectsOn->SetActive(effects);
    _effectsOff->SetActive(!effects);
    return true;
}

void PausePopup::Setting() {
    // The scale is global and outlasts the popup, so each way out has to set it back to 1.
    Time::SetScale(0);
}

void PausePopup::Close() {
    ClosePopupUI();
    Time::SetScale(1);
}

void PausePopup::GoHome() {
    GameEnd::GoHome();
    Time::SetScale(1);
}

}  // namespace Orvane
