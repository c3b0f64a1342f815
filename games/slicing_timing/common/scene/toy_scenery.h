#pragma once

namespace recess::slicing_timing {

/// A meadow painted behind a flat play area seen face on: grass along its bottom edge at `bottom`, hills and trees
/// rising from it, and clouds above. None of it collides, and all of it stands behind the plane z = 0.
void FlatMeadow(float halfWidth, float bottom);

}
