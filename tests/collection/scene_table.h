#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/pref_store.h"

namespace recess {

/// How a scene is played to its ends. Every registered scene has a row in scene_table.cpp.
struct SceneRow {
    std::string Scene;
    /// What the automatic player does to win, and to lose; empty where the scene has no such end.
    std::string WonBy;
    std::string LostBy;
    /// For a scene that cannot be won: a pattern for the visible text that changes as it is played.
    std::string Changes;
    /// What is stored before the launch, to get past a tutorial or to have something to spend.
    PrefValues Progress;
    /// The keys of the money that the scene pays from, each of which its saving tests' run must spend. Every scene is
    /// checked against the wallets of all rows.
    std::vector<std::string> Wallets;
    /// Whether its rules leave anything to chance: if so, another seed makes another game; if not, every seed the same.
    bool LeftToChance = true;
    /// Game seconds within which a level ends.
    float Patience = 120;
};

/// Null for a scene without a row.
const SceneRow* FindRow(std::string_view scene);
/// The wallets of all rows.
std::vector<std::string> AllWallets();

}
