/*
 * Holds the shell's shared services and boots them once, however many callers ask; the boot scene
 * passes that boot to MoveScene as the work to finish before the lobby loads.
 */
#include "gameplay/shell/Managers.h"

#include "engine/core/Completion.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "gameplay/classic/UIManager.h"
#include "gameplay/shell/AdvertisementManager.h"

namespace Orvane {
namespace {

struct Shell {
    bool bootStarted = false;
    Completion<> booted;
};

Task<> RunBoot() {
    try {
        Managers::Ad().Init();
        co_await Managers::Data().Init();
    } catch (...) {
        Log::Exception();
    }
    // Reached after a failure too, as otherwise everyone waiting in Boot would hang.
    Global<Shell>().booted.TrySetResult();
}

}  // namespace

ORVANE_REGISTER(Managers)

DataManager& Managers::Data() {
    return Global<DataManager>();
}

UIManager& Managers::UI() {
    return Global<UIManager>();
}

AdvertisementManager& Managers::Ad() {
    return Global<AdvertisementManager>();
}

Task<> Managers::Boot() {
    Shell& shell = Global<Shell>();
    // The flag is set before the boot begins, so a call made during it just waits.
    if (!std::exchange(shell.bootStarted, true)) RunBoot().Detach();
    return shell.booted.Wait();
}

void Managers::OnCreate() {
    Data().MoveScene(true, false, Boot);
}

}  // namespace Orvane
