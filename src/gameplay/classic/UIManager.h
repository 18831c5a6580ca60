#pragma once

#include <map>
#include <string>

#include "gameplay/classic/UI_Popup.h"

namespace Orvane {

/// Shows the classic popups, each on top of the last. A popup is made once in a scene, and then shown and hidden.
class UIManager {
public:
    /// The scene's "@UI_Root", which is made if there is none.
    static Node& Root();
    static void SetCanvas(Canvas& canvas);

    /// Shows "Prefabs/UI/Popup/<name>"; the name is that of `T` unless given. Throws when there is no such template.
    template <class T>
    T& ShowPopupUI(std::string name = {}, Node* parent = nullptr) {
        if (name.empty()) name = ClassName(typeid(T));
        Handle<UI_Popup>& popup = _popups[name];
        if (!popup) popup = &GetOrAdd<T>(Make("UI/Popup/" + name, nullptr));
        Show(*popup, parent);
        return dynamic_cast<T&>(*popup);
    }
    /// Makes a row or slot of a popup from "Prefabs/UI/SubItem/<name>".
    template <class T>
    static T& MakeSubItem(Node* parent = nullptr, const std::string& name = {}) {
        return GetOrAdd<T>(Make("UI/SubItem/" + (name.empty() ? ClassName(typeid(T)) : name), parent));
    }

    /// Each lowers the order of the next popup, whether or not this one was shown.
    void ClosePopupUI(UI_Popup& popup);
    void ClosePopupUI(const std::string& name) { ClosePopupUI(*_popups.at(name)); }
    void CloseAllPopupUI();
    /// Forgets the popups of a scene that is about to end.
    void ResetScene();

private:
    template <class T>
    static T& GetOrAdd(Node& node) {
        T* found = node.TryGet<T>();
        return found ? *found : node.Add<T>();
    }
    static std::string ClassName(const std::type_info& type);
    static Node& Make(const std::string& path, Node* parent);
    void Show(UI_Popup& popup, Node* parent);

    std::map<std::string, Handle<UI_Popup>> _popups;
    int _order = Define::firstOrder;
};

}  // namespace Orvane
