/*
 * Drops both the subscriptions tied to the controller itself and the connections it holds.
 */
#include "services/screens/Controller.h"

namespace Orvane {

void Controller::UnsubscribeAll() {
    EndSubscriptions();
    _listDisposable.clear();
}

}  // namespace Orvane
