#include "engine/core/Global.h"

#include <vector>

namespace Orvane {
namespace {

std::vector<void (*)()>& Endings() {
    static std::vector<void (*)()> endings;
    return endings;
}

}  // namespace

void Detail::AtShutdown(void (*end)()) {
    Endings().push_back(end);
}

void EndGlobals() {
    // A destructor may bring an ended global back, so the list can grow while it is worked off.
    while (!Endings().empty()) {
        const auto end = Endings().back();
        Endings().pop_back();
        end();
    }
}

}  // namespace Orvane
