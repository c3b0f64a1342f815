/*
 * Queues callbacks for the run; the queue is swapped for an empty one before any runs, so what
 * they post cannot disturb the loop.
 */
#include "engine/platform/service_callbacks.h"

#include <utility>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/run_scoped.h"

namespace recess {
namespace {

RunScoped<std::vector<std::function<void()>>> g_Posted;

}

void PostServiceCallback(std::function<void()> callback) {
    g_Posted->push_back(std::move(callback));
}

void RunServiceCallbacks() {
    for (const auto& callback : std::exchange(*g_Posted, {})) Guard(nullptr, "service callback", callback);
}

}
