/*
 * Drives one tab of the lobby's bar: its lock, its one-time unlock effect, its red dot and its
 * width. The pager calls Initialize once, then SetFocus whenever the page changes. A tap only
 * raises OnClickEvent, and the focus comes back through the pager's SetFocus.
 */
#include "lobby/pager/MenuIndicator.h"

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/resources/SpriteAtlasManager.h"
#include "services/screens/ToastMessage.h"
#include "services/sound/SoundManager.h"
#include "services/tables/LobbyRows.h"

namespace Orvane::UI {
namespace {

constexpr float WidenSeconds = 0.2f;

}  // namespace

ORVANE_COMPONENT(MenuIndicatorView, Component, _btnClick, _buttonAnim, _share, _imageIcon, _textMenu, _objRedDot,
                 _objLock, _objAnimTrigger, _objTabAction, _focusedShare)

void MenuIndicatorView::Initialize(const LobbyUIData& row, int level) {
    _index = row.Id;
    _level = level;
    GetNode().SetName("tab" + row.StringId);
    _textMenu->SetKey(row.MenuName);
    if (const Sprite icon = SpriteAtlasManager::Instance().GetCachedSprite("UI", row.AbleIcon))
        _imageIcon->sprite = icon;

    const int stageLevel = GameService::UserInfo::StageLevel();
    // Only while a tap would be refused: at its own level the tab is open, and the unlock plays instead.
    _objLock->SetActive(level > stageLevel);
    // For a tab of level 10, stage 9 shows the lock, stage 10 plays the unlock once, and stage 11
    // shows neither. The preference is kept per tab index.
    if (const std::string unlocked = Format("MenuUnlock_{0}", _index);
        level == stageLevel && !Prefs::GetInt(unlocked)) {
        _objAnimTrigger->SetActive(true);
        Prefs::SetInt(unlocked, 1);
    }

    _btnClick->onClick.Connect(this, &MenuIndicatorView::OnClick);
    ModelFactory::CreateOrGet<MenuRedDotModel>()->GetRedDotModel(_index).Subscribe(
        this, [this](bool on) { _objRedDot->SetActive(on); });
}

void MenuIndicatorView::SetFocus(bool focus, bool immediately) {
    _focused = focus;
    // The focused tab takes no taps, as its page is already there.
    _btnClick->SetInteractable(!focus);
    _buttonAnim->Play(focus ? "Selected" : "Normal", immediately ? 1 : 0);
    // A tween still running from the last change would go on writing the share against the new
    // one.
    Tweens::Kill(*_share);
    const float share = focus ? _focusedShare : 1;
    if (immediately) {
        _share->flex = share;
    } else {
        // Starting from the present share lets a change of focus halfway continue without a jump.
        Tweens::Value(*_share, _share->flex, share, WidenSeconds, [this](float flex) {
            _share->flex = flex;
        }).Unscaled();
    }
}

void MenuIndicatorView::OnEnable() {
    if (_focused) _buttonAnim->Play("Selected", 1);
}

void MenuIndicatorView::OnClick() {
    if (GameService::UserInfo::StageLevel() >= _level) {
        // Listeners run before TabKey is stored, so during the event it still names the tab tapped
        // before.
        OnClickEvent.Raise();
        Prefs::SetInt(TabKey, _index);
        _objTabAction->SetActive(true);
        return;
    }
    ToastMessage::Message(Localize("Toast_Item_Locked", _level), false);
    SoundManager::Instance().PlayEffect("b_sfx_common_button_error");
}

}  // namespace Orvane::UI
