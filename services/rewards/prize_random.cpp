/*
 * Derives a separate generator for prizes, once on first use, from the inverted state of the
 * effects generator.
 */
#include "services/rewards/prize_random.h"

#include "engine/core/run_scoped.h"

namespace recess {

Generator& PrizeRandom() {
    static RunScoped<std::optional<Generator>> stream;
    if (!*stream) stream->emplace(~EffectsRandom().State());
    return **stream;
}

}
