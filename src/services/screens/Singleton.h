#pragma once

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Orvane {

namespace Common {

/// A plain object of which the application has one, made on first use.
template <class TClass>
class Singleton {
public:
    virtual ~Singleton() = default;

    static TClass& Instance() {
        TClass& instance = Global<TClass>();
        if (Singleton& base = instance; !std::exchange(base._initialized, true)) base.Initialize();
        return instance;
    }

protected:
    /// Runs once, when Instance already answers.
    virtual void Initialize() {}

private:
    bool _initialized = false;
};

}  // namespace Common

/// A component of which there is one, kept across scenes and made on first use. A second one destroys its own node.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance() { return Live() ? *Live() : Node::Create("@" + TypeName(typeid(T))).template Add<T>(); }

protected:
    virtual void Awake_Initialize() {}

    void OnCreate() final {
        if (Live()) return GetNode().Destroy();
        Live() = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
        Awake_Initialize();
    }

private:
    static Handle<T>& Live() {
        struct Slot {
            Handle<T> instance;
        };
        return Global<Slot>().instance;
    }
};

}  // namespace Orvane
