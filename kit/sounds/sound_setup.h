#pragma once

#include "framework/settings/sound_manager.h"
#include "kit/sounds/bank.h"

namespace recess::kit {

/// Gives the scene its `SoundManager`, with every clip and source filled in, and starts the music at the stored
/// volume and mute state. The music carries on through a reload and waits while a video plays.
SoundManager& AddSounds(Music music = Music::Playful);

/// Plays a sound of the bank, if the scene has a sound manager and the player has effects on.
void PlaySound(Sound sound);

}
