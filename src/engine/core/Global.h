#pragma once

#include <memory>
#include <utility>

namespace Orvane {

namespace Detail {
template <class T>
inline T* globalInstance = nullptr;

void AtShutdown(void (*end)());
}  // namespace Detail

/// The application's one `T`, made on first use. Globals end with the engine, the youngest first, which is what lets
/// a test restart the game inside one process. Main thread only.
template <class T>
T& Global() {
    if (!Detail::globalInstance<T>) [[unlikely]] {
        Detail::globalInstance<T> = new T();
        Detail::AtShutdown([] {
            delete Detail::globalInstance<T>;
            Detail::globalInstance<T> = nullptr;
        });
    }
    return *Detail::globalInstance<T>;
}

/// Ends every global. FrameLoop::Shutdown calls it; so does a tool that runs no frames.
void EndGlobals();

}  // namespace Orvane
