#pragma once

#include <functional>

namespace recess {

/// Has a provider's answer wait for the pause before the next frame.
void PostServiceCallback(std::function<void()> callback);
/// The frame loop's first step. What these callbacks post waits for the frame after.
void RunServiceCallbacks();

}
