#include "playtest/auto_player.h"

namespace recess::driving {
namespace {

/// Leaves the title and watches: the lanes need nobody.
class IdleLanesPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) co_await UnscaledSeconds(1);
    }
};

const PlayerFor<IdleLanesPlayer> kPlayer{"idle-lanes"};

}
}
