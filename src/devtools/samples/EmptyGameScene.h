#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/storage/StoredType.h"

namespace Orvane {
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::DevTools {

/// Stands in for the board: shows what the services know of the running game, and fakes what a board would tell them.
class EmptyGameScene : public Component {
public:
    /// A record for trying the storage.
    struct CustomData : Brel::IDataSource {
        int data1 = 10;
        std::optional<std::string> data2;
        ORVANE_DESCRIBE(CustomData, data1, data2)
    };

    void SendResult(bool isWin) { RunTask(isWin ? SendResultClear() : SendResultGameOver()); }
    Task<> SendResultClear();
    Task<> SendResultGameOver();
    Task<> UseItem(int itemId);
    Task<> OnClickPause();
    Task<> LoadCustomStorage();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void ShowGame();

    Handle<Text> _textItemText, _textGameMode, _textStage, _textWeeklyChallenge, _textAndroidHapticTest;
    Handle<Button> _btnClear, _btnGameOver, _btnUseItem, _btnPause, _btnStorage, _btnAndroidHaptic;
};

}  // namespace Orvane::DevTools
