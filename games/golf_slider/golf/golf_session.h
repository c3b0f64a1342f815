#pragma once

#include "games/shared/session/session_flow.h"

namespace recess::golf {

/// One hole as a session: won in the hole, with no loss.
class GameManager_Eskal : public SessionManager<GameManager_Eskal> {
private:
    void SetFinalLevelComplete() override;
};

}
