#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "platform/Files.h"

namespace Orvane {

/// Tells the player that their progress is not being saved, in a box that waits for their answer: what they earn
/// meanwhile is at stake, so the message must not run out unseen, nor give way to another.
///
/// The box waits until the player can see it: while the game is away, under the loading cover or in the middle of a
/// change of scene, it waits for the game to come back and the new scene to be in. It counts as told once answered;
/// one that goes with its scene is shown again in the next. One box at a time. A folder that another game has taken
/// stays so while the game runs, so that is told once. The other causes are told once until a save goes through again,
/// and a minute at least after the last one was answered, so that a disk that keeps failing brings no stream of boxes.
/// Over the board, the box holds the game, as a pause does.
class SaveWarning : public Object {
public:
    static SaveWarning& Get();
    SaveWarning() = default;
    /// The box's task ends first, while what it clears on its way out is still here.
    ~SaveWarning() override { EndLife(); }
    SaveWarning(const SaveWarning&) = delete;
    SaveWarning& operator=(const SaveWarning&) = delete;

    /// A save has failed for `problem`.
    void Failed(Platform::FileProblem problem);
    /// A save of records has gone through, with what earlier failures left unwritten.
    void Saved();

private:
    Task<> Tell();
    bool CanShow(Platform::FileProblem problem) const;
    bool IsTold(Platform::FileProblem problem) const;

    /// The next to tell.
    std::optional<Platform::FileProblem> _pending;
    /// The one in the box that is open.
    std::optional<Platform::FileProblem> _shown;
    bool _savedSinceShown = false;
    bool _isTelling = false;
    bool _toldFolderTaken = false;
    bool _toldFailing = false;
    std::optional<double> _lastAnswered;
};

}  // namespace Orvane
