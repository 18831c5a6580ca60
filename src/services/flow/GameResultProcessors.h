#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Task.h"
#include "services/flow/GameResultData.h"

namespace Orvane {

/// Turns the outcome of one kind of game into changes of the player's data. Processors hold no state.
class IGameResultProcessor {
public:
    virtual ~IGameResultProcessor() = default;

    /// Applies and saves a cleared game's result.
    virtual Task<> SendGameResult(GameResultData resultData) = 0;
    /// What giving up would cost.
    virtual std::vector<ItemData> GetLostItem(std::vector<ItemData> listGetReserveItems, int starCount) const = 0;
    /// Shows the result while it is being sent, and ends when both are over.
    virtual Task<> GameClear(GameResultData resultData) = 0;
    /// Asks whether to give up; true when the game has been ended.
    virtual Task<bool> GameGiveUp(std::vector<ItemData> listGetEventItems, std::string giveUpMessage,
                                  int starCount) = 0;
    /// Whether a lost game offers another one at once.
    virtual bool OffersRetry() const { return true; }
};

/// What stages and infinity levels have in common.
class GameResultStage : public IGameResultProcessor {
public:
    Task<> SendGameResult(GameResultData resultData) final;
    std::vector<ItemData> GetLostItem(std::vector<ItemData> listGetReserveItems, int starCount) const final;
    Task<> GameClear(GameResultData resultData) final;
    Task<bool> GameGiveUp(std::vector<ItemData> listGetEventItems, std::string giveUpMessage, int starCount) final;

private:
    /// Moves the player on by one level, and adds what that earns to `won`.
    virtual void AdvanceLevel(std::vector<ItemData>& won) const = 0;
    /// Whether a give-up answers only once the next game or the way back to the lobby is under way.
    virtual bool AwaitsNextGame() const { return false; }
};

class GameResultNormal final : public GameResultStage {
    void AdvanceLevel(std::vector<ItemData>& won) const override;
};

class GameResultInfinity final : public GameResultStage {
    void AdvanceLevel(std::vector<ItemData>& won) const override;
    bool AwaitsNextGame() const override { return true; }
};

/// Changes no level, streak or heart.
class GameResultDailyChallenge final : public IGameResultProcessor {
public:
    Task<> SendGameResult(GameResultData resultData) override;
    std::vector<ItemData> GetLostItem(std::vector<ItemData> listGetReserveItems, int) const override {
        return listGetReserveItems;
    }
    Task<> GameClear(GameResultData resultData) override;
    Task<bool> GameGiveUp(std::vector<ItemData> listGetEventItems, std::string giveUpMessage, int starCount) override;
    /// The next game of the day is the challenge's own to give, and it costs an advertisement.
    bool OffersRetry() const override { return false; }
};

/// Makes the processor of a game; GameService::PlayGame picks which one for which kind of game.
namespace GameResultProcessorFactory {

template <std::derived_from<IGameResultProcessor> TProcessor>
std::shared_ptr<TProcessor> New() {
    return std::make_shared<TProcessor>();
}

}  // namespace GameResultProcessorFactory

/// Shows an interstitial if one is due.
Task<> ShowGameEndAdvertisement();

}  // namespace Orvane
