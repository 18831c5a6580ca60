/*
 * Marks a completion done before waking its waiters one by one from the front, and reports an
 * untaken error at destruction.
 */
#include "engine/core/Completion.h"

namespace Orvane::Detail {

CompletionState::~CompletionState() {
    if (!errorSeen) ReportUnobserved(error);
}

void CompletionState::Finish() {
    done = true;
    while (waiters.IsLinked()) static_cast<Waiter*>(waiters.Next())->Resume();
}

void CompletionState::RethrowError() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

}  // namespace Orvane::Detail
