#pragma once

#include "engine/core/component.h"

namespace recess {
class MeshRenderer;
}

namespace recess::tanks {

/// A tool for the scene's author: each press of D heaps the mesh's vertices to random heights up to `Amplitude`.
class MeshDisplacer : public Component {
public:
    Ref<MeshRenderer> r;
    float Amplitude = 1;
    float t = 0;

private:
    void OnFrame() override;
};

/// An empty tool left in the scene.
class TestCompression : public Component {};

}
