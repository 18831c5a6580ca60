/*
 * Builds the single manager node from its prefab, loads the policies through a new service and
 * fills the toast and the popup with them. The service is assigned last, and IsInitialized tests
 * for it, so Instance keeps throwing during a first load or after it failed, even though the node
 * already exists. ShowPopupAsync then hands the popup's decisions to that service, which stores
 * them. A later InitializeAsync finds the node through the global handle, refills its screens and
 * replaces the service.
 */
#include "analytics/consent/UserAgreementManager.h"

#include <algorithm>

#include "analytics/consent/UserAgreementPopup.h"
#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Orvane::Brel {
namespace {

constexpr float NotchAspect = 1.78f;

struct Single {
    Handle<UserAgreementManager> manager;
};

UserAgreementManager& FindOrCreateManager() {
    Handle<UserAgreementManager>& manager = Global<Single>().manager;
    if (manager) return *manager;
    const std::string path = "UserAgreementManager";
    const Template prefab = Template::Find(path);
    if (!prefab)
        throw AssetError(
            "Please make sure the prefab is located in the correct folder or provide a valid path."
            "Prefab not found at path: " +
            path);
    manager = &prefab.Instantiate<UserAgreementManager>();
    manager->GetNode().KeepAcrossScenes();
    return *manager;
}

// Looks at whole code points, not bytes. "Noto Sans-1" passes, while "../Other" fails at its first
// dot and "a/b" at the slash. An empty name is refused separately, because all_of is true for an
// empty range.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(Strings::ToUtf32(name), [](char32_t character) {
        return Strings::IsLetterOrDigit(character) || character == ' ' || character == '-' || character == '_';
    });
}

Font LoadFontAsset(const std::string& folder, const std::string& name) {
    // The name comes from the network, and must not lead out of the folder.
    const std::string path = folder + "/" + name;
    // A refused name becomes an empty template, so it ends in the same AssetError as a font that
    // does not exist.
    const Template asset = IsPlainName(name) ? Template::Find(path) : Template();
    if (!asset)
        throw AssetError("Please make sure the font asset is located in the correct folder. Font not found at path: " +
                         path);
    // The template is instantiated just to read which font its Text uses, and the copy is
    // destroyed at once. A Text with no font set counts as Latin.
    Text& sample = asset.Instantiate<Text>();
    const Font font = sample.font.value_or(Font::Latin);
    sample.GetNode().Destroy();
    return font;
}

}  // namespace

ORVANE_COMPONENT(UserAgreementManager, Component, _popup, _toast, _screens, _notchMargin)

Task<> UserAgreementManager::InitializeAsync(std::shared_ptr<ILocalizationService> localization, int gameId,
                                             std::string fontFolder) {
    // Comes before the first wait, so a missing prefab fails before any policy is requested.
    const Handle<UserAgreementManager> manager = &FindOrCreateManager();
    const auto service = std::make_shared<UserAgreementService>(gameId, std::move(localization));
    co_await service->InitializeAsync();
    // The service already holds the document from its own InitializeAsync, so this makes no second
    // request.
    const LocalizedUserAgreementContent content = co_await service->GetOrFetchLocalizedUserAgreementContentsAsync();
    const Font font = LoadFontAsset(fontFolder, content.uiElements.fontName);
    manager->_toast->Initialize(content.uiElements, font);
    manager->_popup->Initialize(content, *manager->_toast, font);
    manager->_service = service;
}

bool UserAgreementManager::IsInitialized() {
    const auto& manager = Global<Single>().manager;
    return manager && manager->_service;
}

UserAgreementManager& UserAgreementManager::Instance() {
    if (!IsInitialized())
        throw std::logic_error("Please call UserAgreementManager.InitializeAsync before using this class.");
    return *Global<Single>().manager;
}

Task<> UserAgreementManager::ShowPopupAsync(Cancellation cancellation) {
    auto states = co_await _popup->ShowPopupAsync(std::move(cancellation));
    _service->SetUserAgreementStateList(std::move(states));
}

void UserAgreementManager::OnEnable() {
    // On a width of 1080 the limit is 1922.4: a height of 1920 keeps its margins, and one of 2340
    // gets the notch margin. The other three margins stay as they were.
    if (const Vec2 screen = GetNode().Size(); screen.y > screen.x * NotchAspect) {
        Insets margins = _screens->Margins();
        margins.top = _notchMargin;
        _screens->SetMargins(margins);
    }
}

}  // namespace Orvane::Brel
