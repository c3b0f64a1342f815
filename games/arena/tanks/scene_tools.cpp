#include "games/arena/tanks/scene_tools.h"

#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace recess::tanks {

void MeshDisplacer::OnFrame() {
    if (!r || !Input::KeyPressed(Key::D)) return;
    // The renderer's own copy, so that other renderers of the same shape keep theirs.
    Mesh& mesh = r->OwnMesh();
    for (MeshVertex& vertex : mesh.Vertices) vertex.Position.y = Random().Float(0, Amplitude);
    mesh.RecalculateNormals();
}

}
