#pragma once

#include "kit/models/shape.h"

// Road vehicles and what stands beside a road. Each stands on the origin and drives along +z; its front is at +z.
namespace recess::kit {

/// A saloon, 1.9 wide and 4.2 long, with its paint as given.
Shape Car(Color paint);
/// The same without its wheels, for a game to turn them: see `CabWheel`.
Shape CarBody(Color paint);
/// The yellow cab, with its roof sign. Its wheels are left out, for the game to turn them.
Shape TaxiCab();
/// One of the cab's wheels, whose axle runs along x.
Shape CabWheel();
/// A box lorry, 2.3 wide and 8 long.
Shape Truck(Color cab, Color box);
/// A city bus, 2.4 wide and 10.5 long.
Shape Bus(Color paint);
/// A railway carriage, 3 wide and 14 long; `engine` gives it the driver's cab at its front.
Shape Carriage(Color paint, bool engine);
/// Two rails on sleepers, as long as `length` along z from the origin backward.
Shape Rails(float length);
/// A shelter with a bench and a sign, 3 wide, open toward -x.
Shape BusStop(Color roof);
/// A low guard rail of posts and a beam, as long as `length` along z, centred on the origin.
Shape GuardRail(float length, Color beam);
/// A dashed lane line as long as `length` along z, centred on the origin.
Shape LaneLine(float length);
/// A speech bubble with its tail at the bottom, facing -z.
Shape SpeechBubble(Color color);

}
