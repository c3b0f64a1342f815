/*
 * Lists the values made for each lifetime and resets them from the newest to the oldest.
 */
#include "engine/core/run_scoped.h"

#include <vector>

namespace recess::detail {
namespace {

std::vector<Scoped*>& InUse(Lifetime lifetime) {
    static std::vector<Scoped*> perRun, perScene;
    return lifetime == Lifetime::Run ? perRun : perScene;
}

}

void Scoped::Enlist(Lifetime lifetime) {
    InUse(lifetime).push_back(this);
}

void Scoped::ResetAll(Lifetime lifetime) {
    auto& values = InUse(lifetime);
    while (!values.empty()) {
        Scoped* last = values.back();
        // Taken off before its reset, because a destructor may make another scoped value; that one
        // joins the list and the loop drops it too.
        values.pop_back();
        last->Reset();
    }
}

}
