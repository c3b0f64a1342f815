#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace recess::kit {

/// Pictures in full colour. Show them untinted.
enum class Icon {
    Diamond,
    Star,
    EmptyStar,
    Coin,
    Cash,
    Key,
    Chest,
    OpenChest,
    Gift,
    Trophy,
    Crown,
    Medal,
    Video,
    Skull,
    Hand,
    Missile,
    Bomb,
    Heart,
    Bolt,
    Flame,
    Padlock,
    Stopwatch,
    Target,
};

/// White signs for buttons. Tint them at will.
enum class Glyph {
    Lock,
    Gear,
    Cart,
    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    VibrationOn,
    VibrationOff,
    Close,
    Check,
    Plus,
    Minus,
    Play,
    Pause,
    Skip,
    Retry,
    Undo,
    Shuffle,
    Home,
    Calendar,
    Clock,
    List,
    Ranking,
    Person,
    Shirt,
    Brush,
    Hint,
    Question,
    Exclamation,
    Info,
    Trash,
    Flag,
    Star,
    Heart,
    Trophy,
    Gift,
    Video,
    Left,
    Right,
    Up,
    Down,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
};

// Each sprite is square and one world unit wide. It is made once, and painted only when something is drawn.

Sprite IconSprite(Icon icon);
Sprite IconSprite(Glyph glyph);
/// The picture of one emoji, such as `Emoji("🍉")`. Joined sequences and flags are not composed.
Sprite Emoji(std::string_view emoji);

}
