/*
 * Keeps one pending scene request and carries it out in the SceneLoad phase. Load merely stores a
 * name, so the old scene lives on until LoadRequested reads the new template, clears the roots and
 * instantiates. LoadAsync waits on the completion that belongs to the pending request.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/core/Completion.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Template.h"

namespace Orvane {
namespace {

struct SceneLoader : Object {
    SceneLoader() { FrameLoop::On(Phase::SceneLoad).Connect(this, &SceneLoader::LoadRequested); }

    void LoadRequested() {
        // Taken out before the work starts, so a request made by the new scene's components or by
        // an OnLoaded listener is kept for the next run of the phase.
        const std::optional<std::string> taken = std::exchange(requested, std::nullopt);
        if (!taken) return;
        const std::string& name = *taken;
        FrameProfile::MarkSceneLoad();
        // Exchanged for a fresh one for the same reason: waiters that arrive during this load
        // belong to the next. Calls to LoadAsync before one run share a completion, and all end
        // with the last request.
        const Completion<> outcome = std::exchange(loaded, {});
        try {
            // Read first, so that a malformed file leaves the old scene standing.
            const Template scene = Template::Load("Scenes/" + name);
            SceneTree::Get().Clear(false);
            // Set before instantiating, so that components see the new name while they are
            // created.
            active = name;
            scene.Instantiate();
            onLoaded.RaiseGuarded();
            outcome.TrySetResult();
        } catch (...) {
            outcome.TrySetError();
        }
    }

    std::vector<std::string> names;
    std::string active;
    std::optional<std::string> requested;
    Completion<> loaded;
    Signal<> onLoaded;
};

SceneLoader& Loader() {
    return Global<SceneLoader>();
}

}  // namespace

void Scenes::SetList(std::vector<std::string> names) {
    Loader().names = std::move(names);
}

void Scenes::Load(int index) {
    // An index outside the list, a negative one included, throws std::out_of_range here, before
    // anything is requested.
    Load(Loader().names.at(index));
}

void Scenes::Load(std::string name) {
    Loader().requested = std::move(name);
}

Task<> Scenes::LoadAsync(int index) {
    return LoadAsync(Loader().names.at(index));
}

Task<> Scenes::LoadAsync(std::string name) {
    Load(std::move(name));
    return Loader().loaded.Wait();
}

int Scenes::ActiveIndex() {
    const auto& names = Loader().names;
    const auto found = std::ranges::find(names, ActiveName());
    // A name that is listed twice gives its first place.
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Scenes::ActiveName() {
    return Loader().active;
}

Signal<>& Scenes::OnLoaded() {
    return Loader().onLoaded;
}

std::span<const std::unique_ptr<Node>> Scenes::Roots() {
    return SceneTree::Get().Roots();
}

Node* Scenes::Find(std::string_view name) {
    for (const auto& root : Roots())
        if (Node* found = root->Name() == name ? root.get() : root->Find(name)) return found;
    return nullptr;
}

}  // namespace Orvane
