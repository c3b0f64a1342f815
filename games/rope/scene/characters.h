#pragma once

#include <string>
#include <vector>

#include "games/rope/opponent.h"
#include "games/rope/player.h"
#include "kit/character/character.h"

namespace recess::rope {

/// The effects that characters copy where they are needed.
struct CharacterEffects {
    Ref<Object> JumpPuff, LandingDust, HitSparks, PerfectStars;
};

CharacterEffects AddCharacterEffects();

/// The player's character, on a template for revives, with every hat switched off under its head.
Player_Rinza& AddPlayerModel(bool canHoldJump, const CharacterEffects& effects);

/// An opponent standing at a place in the row, with a name over its head and the bubble of its moods. `look` picks
/// its colours; `entrance` is the puff that it comes in with.
Opponent_Rinza& AddOpponent(Object& parent, const std::string& name, Vector3 position, int look,
                            const Ref<Object>& entrance);

}
