#pragma once

#include "engine/text/text_drawing.h"
#include "engine/ui/graphic.h"

namespace recess {

/// Text in an element's rectangle. It lets touches through unless told otherwise.
class Label final : public Graphic {
public:
    Label() { TakesTouches = false; }

    std::string Text;
    TextStyle Style;
    TextEffects Effects;

    /// The text as set in the rectangle, around the rectangle's centre.
    const TextLayout& Layout() const;

    void Draw(const DrawContext& context) const override;

private:
    struct Cache {
        std::string Text;
        TextStyle Style;
        Vector2 Box{-1};
        TextLayout Layout;
    };

    mutable Cache m_Cache;
};

/// Makes a child that shows a text.
Label& AddLabel(ObjectArg parent, std::string name, Vector2 size, std::string text, float fontSize = 48);

}
