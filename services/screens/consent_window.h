#pragma once

#include "services/consent/gdpr_manager.h"

namespace recess {

/// Builds the manager's window, over the game's own interface, with the buttons "consent-accept", "consent-refuse"
/// and, when the settings name a privacy policy, "learn-more".
Object& ConsentWindow(GDPRManager& manager);

}
