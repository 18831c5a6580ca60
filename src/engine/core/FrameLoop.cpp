/*
 * Runs the program frame by frame: Step advances the clock, delivers posted actions and raises the
 * phase signals in a fixed order, repeating the physics phases as often as the clock asks. A
 * paused frame delivers its mail and raises a single phase. Signals, mailbox and flags live in one
 * global LoopState. Only the mailbox takes a lock, which makes it the way in from other threads.
 * RequestQuit merely sets a flag, which Step does not read.
 */
#include "engine/core/FrameLoop.h"

#include <array>
#include <mutex>
#include <vector>

#include "engine/core/FrameProfile.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace Orvane {
namespace {

struct LoopState {
    // Sized by Shutdown, which must therefore remain the last phase.
    std::array<Signal<>, static_cast<std::size_t>(Phase::Shutdown) + 1> phases;
    Mailbox mailbox;
    Signal<bool> onPause;
    Signal<> onQuit;
    bool paused = false;
    bool quitRequested = false;
    bool realTime = false;
    bool shuttingDown = false;
};

LoopState& State() {
    return Global<LoopState>();
}

// Must follow the order of Phase, which is the index; the assertion below compares only the count.
constexpr std::string_view PhaseNames[] = {"scene load",   "input",  "start",     "fixed update", "physics",
                                           "pointer",      "update", "animation", "late update",  "layout",
                                           "end of frame", "paused", "shutdown"};
static_assert(std::size(PhaseNames) == static_cast<std::size_t>(Phase::Shutdown) + 1);

void Run(std::initializer_list<Phase> phases) {
    for (const Phase phase : phases) {
        // Without profiling, the phase is raised without reading the clock.
        if (!FrameProfile::IsEnabled()) {
            FrameLoop::On(phase).RaiseGuarded();
            continue;
        }
        const double start = FrameProfile::ThreadMilliseconds();
        FrameLoop::On(phase).RaiseGuarded();
        FrameProfile::NoteStep(PhaseNames[static_cast<std::size_t>(phase)], FrameProfile::ThreadMilliseconds() - start);
    }
}

}  // namespace

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

std::shared_ptr<Mailbox::Queue> Mailbox::NewQueue() {
    return std::make_shared<Queue>();
}

void Mailbox::Post(std::function<void()> action) const {
    const std::scoped_lock lock(_queue->mutex);
    _queue->actions.push_back(std::move(action));
}

void Mailbox::Deliver() const {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(_queue->mutex);
        // Takes the whole queue and lets go of the lock before running anything. An action can
        // then post without a deadlock, and what it posts waits for the next delivery.
        actions.swap(_queue->actions);
    }
    for (const auto& action : actions) Guarded(action);
}

void FrameLoop::Step() {
    if (IsPaused()) {
        Detail::AdvancePaused();
        // Mail still arrives during a pause, so a posted action can end it; the ordinary phases
        // come back with the next step.
        MainThread().Deliver();
        Run({Phase::Paused});
        return;
    }

    const int physicsSteps = Detail::AdvanceFrame();
    const double delivering = FrameProfile::IsEnabled() ? FrameProfile::ThreadMilliseconds() : 0;
    MainThread().Deliver();
    if (FrameProfile::IsEnabled()) FrameProfile::NoteStep("mail", FrameProfile::ThreadMilliseconds() - delivering);
    Run({Phase::SceneLoad, Phase::Input, Phase::Start});
    // May run several times in a frame or not at all.
    for (int step = 0; step < physicsSteps; ++step) Run({Phase::FixedUpdate, Phase::Physics});
    Run({Phase::Pointer, Phase::Update});
    const double resuming = FrameProfile::IsEnabled() ? FrameProfile::ThreadMilliseconds() : 0;
    // Waits resume after Update and before Animation, so what they change is seen by the later
    // phases of the same frame.
    Detail::ResumeDueWaits();
    if (FrameProfile::IsEnabled()) FrameProfile::NoteStep("waits", FrameProfile::ThreadMilliseconds() - resuming);
    // Start comes round again so that nothing made in this frame is drawn before it has started.
    Run({Phase::Start, Phase::Animation, Phase::LateUpdate, Phase::Layout, Phase::EndOfFrame});
}

Signal<>& FrameLoop::On(Phase phase) {
    return State().phases[static_cast<std::size_t>(phase)];
}

const Mailbox& FrameLoop::MainThread() {
    return State().mailbox;
}

bool FrameLoop::IsPaused() {
    return State().paused;
}

void FrameLoop::SetPaused(bool paused) {
    // The new value is stored before the listeners run, and setting the same value again tells
    // nobody.
    if (std::exchange(State().paused, paused) != paused) OnPause().RaiseGuarded(paused);
}

Signal<bool>& FrameLoop::OnPause() {
    return State().onPause;
}

void FrameLoop::SetRealTime(bool realTime) {
    State().realTime = realTime;
}

bool FrameLoop::IsRealTime() {
    return State().realTime;
}

bool FrameLoop::AreFramesShown() {
    const LoopState& state = State();
    return state.realTime && !state.paused && !state.shuttingDown;
}

bool FrameLoop::IsShuttingDown() {
    return State().shuttingDown;
}

void FrameLoop::RequestQuit() {
    State().quitRequested = true;
}

bool FrameLoop::IsQuitRequested() {
    return State().quitRequested;
}

Signal<>& FrameLoop::OnQuit() {
    return State().onQuit;
}

void FrameLoop::Shutdown() {
    // Set first, so that the quit listeners and all that follows already see the shutdown.
    State().shuttingDown = true;
    OnQuit().RaiseGuarded();
    // Tasks go first, while what their guards restore is still there, and again for those that the scenes' end began.
    TaskScope::Detached().StopAll();
    Run({Phase::Shutdown});
    TaskScope::Detached().StopAll();
    // Comes last, since the signals raised above are themselves held in a global.
    EndGlobals();
}

}  // namespace Orvane
