#pragma once

#include "engine/scene/Component.h"
#include "gameplay/board/SaveData.h"

namespace Orvane {

/// Keeps the snapshot from which an endless run resumes. Reached as `GM::Inst().Run()`.
class EndlessRun : public Component {
public:
    /// Stores the board, with the direction of the volley that is being fired, if one is. Nothing is stored in a
    /// stage game, during a game over or within a batch of rows.
    void Save(Vec2 shot = {});
    /// Rebuilds the saved run, if there is one. A snapshot that cannot be restored is reported and cleared.
    void Load();
    /// Forgets the run, here and in the cloud.
    static void DeleteData();
};

}  // namespace Orvane
