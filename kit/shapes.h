#pragma once

#include "engine/render/texture.h"

// White sprites to tint. Each is made once, and painted only when something is drawn. The sizes given for sliced
// ones hold where a sprite's pixel is one screen pixel; their corners shrink to fit a smaller rectangle.
namespace recess::kit::shapes {

/// Sliced: a rectangle whose corners have that radius.
Sprite Rounded(int radius);
/// Sliced: the outline of the same.
Sprite RoundedFrame(int radius, int thickness);
/// Sliced: fully round ends, up to a height of 192.
Sprite Pill();
/// Sliced: a chunky button face with a darker lip below and a soft sheen on top, with corners of that radius.
Sprite Raised(int radius = 64);
/// Sliced: corners of radius 32, for tiles and rows.
Sprite Card();
/// Sliced: corners of radius 64, for dialogs.
Sprite Panel();
/// Sliced: a blurred rounded rectangle. Make it 24 larger on each side than what casts it.
Sprite SoftShadow();
/// Sliced: a speech bubble whose tail, 32 high, hangs from its bottom left corner.
Sprite SpeechBubble();
/// Sliced sideways: a banner with folded, notched ends, 160 high.
Sprite Banner();

// The rest are one world unit wide.

Sprite Circle();
/// `thickness` is a percentage of the radius.
Sprite Ring(int thickness = 20);
/// Bright in the middle, fading to nothing.
Sprite Glow();
/// Rays that fade outward, to turn behind a prize.
Sprite Sunburst();
/// A glint with four points.
Sprite Sparkle();
/// Solid at the bottom, clear at the top.
Sprite Gradient();
/// Clear in the middle, solid at the corners.
Sprite Vignette();
/// These three point up.
Sprite Arrow();
Sprite Triangle();
Sprite Chevron();

}
