/*
 * Writes the slicer's cut total into the label every frame, as long as a slicer exists.
 */
#include "games/slicing_timing/saw_runner/cut_counter.h"

#include "engine/math/format.h"
#include "engine/ui/label.h"
#include "games/slicing_timing/saw_runner/saw.h"

namespace recess::slicing_timing {

void CutCounter::OnFrame() {
    if (MeshSlicer::Instance) Owner().Get<Label>().Text = ToText(MeshSlicer::Instance->cutTotal);
}

}
