#pragma once

namespace recess {

/// Where a session-style game stands.
enum class IOGameState {
    INITIAL_STATE,  ///< the title shows
    IN_GAME,        ///< the only state in which points count
    TIME_UP,        ///< it ended with the human alive
    HUMAN_DEAD,
};

}
