/*
 * Holds the one environment that callers share and may change.
 */
#include "engine/render/environment.h"

#include "engine/core/run_scoped.h"

namespace recess {

Environment& Environment::Current() {
    static SceneScoped<Environment> current;
    return *current;
}

}
