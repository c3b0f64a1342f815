#pragma once

namespace recess::idle {

inline constexpr const char* kHowToPlay = "Tap to serve, buy upgrades, and come back later for more.";

/// A lemonade desk in a park, which grows with its three upgrades and earns while the player is away.
void BuildUpgradeDesk();

}
