#pragma once

#include <functional>
#include <memory>

#include "engine/core/Signal.h"

namespace Orvane {

/// The steps of one frame, in order. Each part of the engine joins the steps it needs when it is first used.
enum class Phase {
    SceneLoad,
    Input,
    Start,
    /// These two run once for every physics step that falls into the frame.
    FixedUpdate,
    Physics,
    /// Presses and drags reach the interface.
    Pointer,
    Update,
    /// Timed waits end just before this.
    Animation,
    LateUpdate,
    Layout,
    /// Destroyed objects are freed.
    EndOfFrame,
    /// The only step of a frame while the application is paused.
    Paused,
    /// The engine is ending: scenes go, before detached tasks and globals do.
    Shutdown,
};

/// Hands work to the main thread from any other. Copies share one queue, and posting after the engine's end is safe.
class Mailbox {
public:
    /// `action` runs at the start of the next frame, paused or not.
    void Post(std::function<void()> action) const;
    /// Runs what has been posted.
    void Deliver() const;

private:
    struct Queue;
    static std::shared_ptr<Queue> NewQueue();

    std::shared_ptr<Queue> _queue = NewQueue();
};

/// The heartbeat of the engine and the life of the application. Whoever hosts the game (the window, the driver, a
/// test) calls Step sixty times for each second that is to pass, and Shutdown at the end.
namespace FrameLoop {

void Step();
Signal<>& On(Phase phase);
/// Take a copy on the main thread and give it to the worker.
const Mailbox& MainThread();

bool IsPaused();
void SetPaused(bool paused);
/// Raised with true on a pause and with false on the resume after it.
Signal<bool>& OnPause();

/// Whether the frames pass in real time, as in a window: long work may then run on a worker while they go on (see
/// OffMainThread). Elsewhere, as in the driver without a window and in tests, it runs at once, and a script plays the
/// same every time. The window sets it.
void SetRealTime(bool realTime);
bool IsRealTime();
/// Whether the player is watching the frames: in real time, neither paused nor shutting down. Work on the main thread
/// that may take long must then wait for a thread of its own; otherwise no shown frame is at stake.
bool AreFramesShown();
/// Whether the host is shutting down: the scenes and tasks are going, and no frame follows.
bool IsShuttingDown();
/// Asks the host to stop stepping and shut down.
void RequestQuit();
bool IsQuitRequested();
/// Raised once, at the start of Shutdown, while everything still works: the moment to save. No frame follows it.
Signal<>& OnQuit();

/// Ends the scenes, the detached tasks and the globals. The next use of the engine starts it anew.
void Shutdown();

}  // namespace FrameLoop
}  // namespace Orvane
