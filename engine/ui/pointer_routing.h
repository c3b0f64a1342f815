#pragma once

namespace recess {

/// The frame loop's step: turns this frame's touches into events for `PointerHandler`s.
void RoutePointers();

}
