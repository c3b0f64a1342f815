#pragma once

#include "engine/core/component.h"

namespace recess {

/// Counts every load of its scene as a session. The ad manager adds one more for each run.
class SessionManager final : public Component {
public:
    static constexpr std::string_view Key_SessionCount = "SessionCount";
    static inline Ref<SessionManager> Instance;

    static int SessionCount();

private:
    void OnCreated() override;
};

}
