#pragma once

#include <functional>

#include "engine/core/component.h"

namespace recess {

class DrawList;

enum class DrawStage {
    World,    ///< Drawn by each camera whose mask holds the object's layer.
    Overlay,  ///< Drawn once, in game-screen pixels, after all cameras and their blur.
};

/// A component that shows something while it is enabled and its object is active. It need not register anywhere.
class Drawable : public Component {
public:
    /// Among things that are not opaque, a higher order is drawn later.
    int SortingOrder = 0;

    virtual DrawStage Stage() const { return DrawStage::World; }
    /// True for one that draws the objects below its own by itself, as a canvas does. While it is disabled they
    /// are not drawn at all.
    virtual bool DrawsChildren() const { return false; }

    /// Emits what is seen from `list.View()`, placed by `Owner().DrawMatrix()`. Called any number of times between
    /// frames, or never, so it must change nothing that the simulation can notice.
    virtual void Draw(DrawList& list) = 0;
};

/// Visits the live drawables on and below `root` in tree order, but not below one that draws its children.
void ForEachDrawable(Object& root, const std::function<void(Drawable&)>& visit);

}
