#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace recess::kit {

/// Onlookers who hop on the spot. They exist only in the picture and cost the simulation nothing.
class Crowd : public Drawable {
public:
    /// How high they hop, as a factor.
    float Excitement = 1;

    /// Stands `count` onlookers along a line in local space, each facing `watching`.
    Crowd& AddRow(Vector3 from, Vector3 to, int count, Vector3 watching);
    /// The same on an arc around `centre`, which they face; the angles are yaws.
    Crowd& AddArc(Vector3 centre, float radius, float fromAngle, float toAngle, int count);

    void Draw(DrawList& list) override;

private:
    void AddOnlooker(Vector3 position, Vector3 watching);

    std::vector<Matrix> m_Places;
};

}
