/*
 * Walks an object tree depth first and hands the live drawables to a callback, parents before
 * children.
 */
#include "engine/render/drawable.h"

namespace recess {

void ForEachDrawable(Object& root, const std::function<void(Drawable&)>& visit) {
    bool childrenDrawn = false;
    for (const auto& component : root.ComponentsView()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable) continue;
        if (drawable->IsLive()) visit(*drawable);
        childrenDrawn |= drawable->DrawsChildren();
    }
    if (childrenDrawn) return;
    for (const auto& child : root.ChildrenView()) {
        // The active flag of `root` itself is not tested here.
        if (child->IsActiveSelf()) ForEachDrawable(*child, visit);
    }
}

}
