#pragma once

#include "engine/scene/Node.h"
#include "services/screens/PopupController.h"

namespace Orvane {
class Animator;
}

// The buttons at the sides of the lobby's pages. Each decides by itself whether it is shown.
namespace Orvane::UI {

class ItemIconView;

/// A tap on the node's button runs Open.
class LobbyBanner : public Component {
protected:
    virtual Task<> Open() = 0;

private:
    void OnCreate() final;
};

/// The score pass: its next goal, or that something waits to be claimed.
class UI_ZVpass_Banner final : public LobbyBanner {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    Task<> Open() override;
    void Refresh();

    Handle<ItemIconView> _itemIconView;
    Handle<Text> _txt;
    Handle<Node> _objGoal, _objComplete, _objEnd;
    Handle<Animator> _characterAni;
    /// The first row that the best score has not reached; one past the last when it has reached them all.
    int _passId = 1;
};

/// The golden aim, for the stages (`isMain`) or for endless runs.
class UI_Goldenaim_Banner final : public LobbyBanner {
public:
    /// Whether the no-advertisements pack, first offered at `firstLevel` and then every `interval` levels, has the
    /// turn.
    static bool IsPackOfferLevel(int level, int firstLevel, int interval);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Task<> Open() override;
    void Refresh();
    void CheckPopup();

    Handle<Node> _objNum, _objUnlimited, _objFx;
    Handle<Text> _txtCount;
    bool _isMain = false;
};

/// The levels for which the guardian angel still helps a new player.
class UI_GuardianAngel_Banner final : public LobbyBanner {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Task<> Open() override;

    Handle<Text> _txtNum;
};

/// Tells how far it is to the guardian angel's gift.
class UIGuardianAngelPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_GuardianAngel";

private:
    void Initialize(PopupView& view) override;
};

}  // namespace Orvane::UI
