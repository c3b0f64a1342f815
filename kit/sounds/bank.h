#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace recess::kit {

/// The short sounds that all games share. Each clip is named like its entry, in lower case with dashes.
enum class Sound {
    Click,
    Back,
    Pop,
    Tick,
    Countdown,
    Go,
    Score,
    Perfect,
    Coin,
    Buy,
    Refuse,
    Unlock,
    LevelUp,
    Win,
    Lose,
    Jump,
    Land,
    Whoosh,
    Hit,
    Bounce,
    Rim,
    Swish,
    Cut,
    Shot,
    Explosion,
    Shatter,
    Splash,
    Ignite,
    Eat,
};

/// Quiet loops for the background.
enum class Music {
    Playful,  ///< a skipping marimba tune
    Calm,     ///< slow bells, for puzzles
    Driving,  ///< a quick minor tune, for races and fights
};

const AudioClip& SoundClip(Sound sound);
const AudioClip& MusicClip(Music music);

/// Every `Sound`, in order.
std::vector<AudioClip> AllSounds();

}
