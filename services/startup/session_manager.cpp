/*
 * Adds one to the stored session count, without overflow, unless Instance is already set: then it
 * destroys its own owner.
 */
#include "services/startup/session_manager.h"

#include "engine/storage/prefs.h"

namespace recess {

int SessionManager::SessionCount() {
    return Prefs::GetInt(Key_SessionCount);
}

void SessionManager::OnCreated() {
    if (Instance) {
        Destroy(Owner());
        return;
    }
    Instance = this;
    Prefs::SetInt(Key_SessionCount, SaturatingAdd(SessionCount(), 1));
}

}
