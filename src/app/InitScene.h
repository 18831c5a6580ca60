#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Orvane {

/// The title scene: shows the title while it starts the game's services one after the other, then moves on to the
/// lobby or, for a new player, straight into a stage. It runs again after an account link.
class InitScene : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    /// Starts up, and says why if it cannot; the player may then try again.
    Task<> Run();

    Template _srcTitleObject;
};

}  // namespace Orvane
