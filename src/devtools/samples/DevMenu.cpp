/*
 * Wires up the lobby once, when it starts. The three buttons get their handlers, the choice gets
 * its caption and values, and the cheat rows are built under one node. A row is bound to a model,
 * to a value with a setter, or to a plain action.
 */
#include "devtools/cheats/CheatSlot.h"
#include "devtools/kit/Buttons.h"
#include "engine/scene/Fields.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemModel.h"
#include "services/loading/LoadingController.h"

namespace Orvane::DevTools {

/// The developer program's lobby: the kit's controls, a few cheats, and the way into the test scene.
class DevMenu : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override {
        _btnStage->OnClick.Connect(this, [] { return GameService::PlayGame(EGameMode::Main); });
        _btnDaily->OnClick.Connect(this, [] { return GameService::PlayGame(EGameMode::DailyChallenge); });
        _btnLoading->OnClick.Connect(this, [] { return ShowSampleLoading(); });
        // A choice takes its caption and its values from code alone.
        _selectable->SetLabel("Choice");
        _selectable->SetChoices(1, {"Easy", "Normal", "Hard"});

        AddCheat("Coins", CheatType::Integer).SubScribe(ItemModelFactory::CreateOrGet(EItem::Coin_Free));
        AddCheat("Unlimited hearts", CheatType::Integer).SubScribe(BuffModelFactory::CreateOrGet(EBuff::InfinityHeart));
        // Unlike the two rows above, which hand over a model alone, this one also takes a setter,
        // which writes the entered number into the user data.
        AddCheat("Stage level", CheatType::Integer)
            .SubScribe(GameService::UserInfo::StageLevel, [](int level) { GameService::UserData().stageLevel = level; })
            .Refresh();
        // Detach lets the save run on by itself; nothing here waits for it to finish.
        AddCheat("Save", CheatType::Function).SubScribe([] { GameService::SaveAllData().Detach(); });
    }

    CheatSlot& AddCheat(std::string_view label, CheatType type) {
        // The setters are chained on the new row and their result is returned, so a caller can go
        // straight on to SubScribe.
        return CreateControl<CheatSlot>("CheatRow", _cheats.Get()).SetLabel(label).SetButtonType(type);
    }

    static Task<> ShowSampleLoading() {
        // The scope lives in the coroutine's frame, so it lasts through the wait below and ends as
        // soon as the cover has been shown.
        const LoadingScope cover(LoadingAlpha::None);
        co_await cover.Shown();
    }

    Handle<RuntimeButton> _btnStage, _btnDaily, _btnLoading;
    Handle<RuntimeSelectableButton> _selectable;
    Handle<Node> _cheats;
};

ORVANE_COMPONENT(DevMenu, Component, _btnStage, _btnDaily, _btnLoading, _selectable, _cheats)

}  // namespace Orvane::DevTools
