#include "gameplay/shell/Managers.h"

#include "engine/core/Completion.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "gameplay/classic/UIManager.h"

namespace Orvane {
namespace {

struct Shell {
    bool bootStarted = false;
    Completion<> booted;
};

Task<> RunBoot() {
    try {
        co_await Managers::Data().Init();
    } catch (...) {
        Log::Exception();
    }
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

Task<> Managers::Boot() {
    Shell& shell = Global<Shell>();
    if (!std::exchange(shell.bootStarted, true)) RunBoot().Detach();
    return shell.booted.Wait();
}

void Managers::OnCreate() {
    Data().MoveScene(true, false, Boot);
}

}  // namespace Orvane
