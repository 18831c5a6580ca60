#pragma once

#include <optional>

#include "engine/core/Task.h"

namespace Orvane::Platform {

/// Permission to launch one review flow.
enum class ReviewTicket : int {};

/// The store's in-app review. It never tells what the player did.
class IReview {
public:
    virtual ~IReview() = default;

    /// None when the store cannot show its flow.
    virtual Task<std::optional<ReviewTicket>> RequestFlow() = 0;
    /// Ends when the flow has closed; false for an error.
    virtual Task<bool> LaunchFlow(ReviewTicket ticket) = 0;
};

}  // namespace Orvane::Platform
