#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/core/Object.h"

namespace Orvane {

/// Thrown by the use of a handle that is empty or whose object is gone.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {
[[noreturn]] void ThrowMissingObject(bool wasSet, std::string_view context);
}

/// A weak reference to an Object. It tests false from the moment the object is destroyed. Code that is still running
/// in that frame can finish with it; from the frame's end on, any use throws MissingObjectError.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->Life() : Detail::Life()) {}
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
        requires std::derived_from<Derived, T>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    /// Null when the handle tests false.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_life.IsFreed()) [[unlikely]]
            Detail::ThrowMissingObject(_object != nullptr, __PRETTY_FUNCTION__);
        return _object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* _object = nullptr;
    Detail::Life _life;
};

/// As a component's field: a reference that its template may leave out.
template <class T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
};

}  // namespace Orvane
