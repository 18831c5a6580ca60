#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Orvane {

/// The popups with which an endless run ends.
class IBoardPopups {
public:
    struct ContinueOffer {
        std::string title;        ///< Localised.
        std::string description;  ///< Localised.
        int score = 0;
        int price = 0;  ///< In coins.
    };

    virtual ~IBoardPopups() = default;

    /// Takes the payment, or shows the advertisement, itself; true when the run goes on.
    virtual Task<bool> OfferEndlessContinue(ContinueOffer offer) = 0;
    /// Ends when the player has closed it.
    virtual Task<> ShowEndlessResult(int score) = 0;
};

}  // namespace Orvane
