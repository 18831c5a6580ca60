#pragma once

#include "popups/result/GameOverPopupView.h"
#include "services/Identifiers.h"
#include "services/flow/GameResultData.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

/// Offers to continue a lost game for coins or an advertisement, or asks whether to give one up. Each refusal turns to
/// the next page of what would be lost, and the last one closes. It answers true when the player plays on.
class GameOverPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_GameOver";

    /// Receives the bonus of a continue.
    GameOverResult resultData;

    void SetGetReverseEventItems(std::span<const ItemData> lostItems);
    /// Throws std::out_of_range when the table does not price that kind of loss.
    void CheckFailType(GameFailType failType);
    void OnClickCancel() override;

private:
    void Initialize(PopupView& view) override;
    GameOverPopupView& View() const { return GetView<GameOverPopupView>(); }
    void CheckSerialWinItems();
    void SettingDefault(GameFailType failType);
    void SettingGiveUp();
    Task<> ContinueForCoins();
    Task<> ContinueForAdvertisement();
    void Grant(const ContinueBonus& bonus);

    std::int64_t _cost = 0;
    ContinueBonus _baseBonus, _coinBonus, _adBonus;
    int _cancelCount = 0;
    bool _isGivingUp = false;
};

}  // namespace Orvane::UI
