#pragma once

#include "kit/models/shape.h"

// Things to win and to play with. Each is about 1 across, centred on the origin and faces along z.
namespace recess::kit {

Shape DiamondPickup();
Shape StarPickup();
Shape CoinPickup();
/// Upright, with its ring at the top.
Shape KeyPickup();
Shape Trophy();
/// Exactly 1 across.
Shape Basketball(Color leather, Color seams);
Shape BeachBall();

/// A chest's front is +x, so that its lid opens by a positive roll. The box stands on the origin.
Shape ChestBox();
/// The lid's origin is its hinge, which belongs at `kChestHinge` on the box.
Shape ChestLid();
inline constexpr Vector3 kChestHinge(-0.35f, 0.48f, 0);

}
