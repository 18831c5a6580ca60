#pragma once

#include <vector>

#include "engine/core/Signal.h"

namespace Orvane {

enum class AndroidBackButtonStatus { Ok, BlockBackButton };

/// Something that the back key can close. It leaves the stack when it is destroyed.
class IAndroidBackButton {
public:
    AndroidBackButtonStatus BackButtonStatus = AndroidBackButtonStatus::Ok;

    virtual void CallBackButton() = 0;

    void AddStackBackButton();
    void RemoveStackBackButton();

protected:
    ~IAndroidBackButton() { RemoveStackBackButton(); }
};

/// Gives the back key to the topmost open popup.
class AndroidBackButtonManager : public Object {
public:
    /// The preference that is 1 while a tutorial holds the back key.
    static constexpr std::string_view TutorialingKey = "Tutorialing";

    AndroidBackButtonManager();
    static AndroidBackButtonManager& Instance();
    /// The load hook.
    static void Initialize() { Instance(); }

    /// Raised when the back key is pressed with nothing open.
    Signal<> QuitEvent;

    int Count() const { return static_cast<int>(_list.size()); }
    void AddThis(IAndroidBackButton& entry);
    void RemoveThis(IAndroidBackButton& entry) { std::erase(_list, &entry); }
    void Clear() { _list.clear(); }

private:
    void CheckBackKey();

    std::vector<IAndroidBackButton*> _list;
};

}  // namespace Orvane
