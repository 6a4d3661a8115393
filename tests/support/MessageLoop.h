#pragma once

#include <functional>

namespace test
{
/** Runs the message loop until the condition holds. Returns false if it never does.

    The condition is tested from a timer, so it is also tested while a native dialog runs a loop of its own.
*/
[[nodiscard]] bool waitUntil (std::function<bool()> condition);

/** Delivers every message posted so far, unless `orUntil` holds first. */
void deliverMessages (std::function<bool()> orUntil = [] { return false; });
} // namespace test
