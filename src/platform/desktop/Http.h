#pragma once

#include "platform/Web.h"

namespace Orvane::Platform {

/// A real GET request, on a thread of its own. Ending the task ends the transfer.
Task<WebResponse> HttpGet(WebRequest request);

}  // namespace Orvane::Platform
