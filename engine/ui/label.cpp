/*
 * Sets a label's text in its element's rectangle and draws it with its outline and shadow. Draw
 * takes the glyphs from Layout, which sets the text again only when the text, the style or the box
 * has changed since the last call.
 */
#include "engine/ui/label.h"

#include <glm/gtc/matrix_transform.hpp>

namespace recess {

const TextLayout& Label::Layout() const {
    // Clamping to zero also keeps the box from ever equalling the cache's initial -1, so the first
    // call always sets the text.
    const Vector2 box = glm::max(RectOf(Owner()).Size(), 0.f);
    if (m_Cache.Text != Text || m_Cache.Style != Style || m_Cache.Box != box) {
        m_Cache = {Text, Style, box, LayoutText(Text, Style, box)};
    }
    return m_Cache.Layout;
}

void Label::Draw(const DrawContext& context) const {
    TextEffects effects = Effects;
    if (const auto* outline = FindEnabled<Outline>(Owner())) {
        effects.OutlineColor = outline->Tint;
        // Effects are measured in shares of the font size: a width of 4 at size 40 becomes 0.1.
        effects.OutlineWidth = Ratio(outline->Width, Style.Size);
    }
    if (const auto* shadow = FindEnabled<DropShadow>(Owner())) {
        effects.ShadowColor = shadow->Tint;
        effects.ShadowOffset = shadow->Offset * Ratio(1, Style.Size);
    }
    const Matrix centred = glm::translate(context.Placement, Vector3(context.Area.Center(), 0));
    DrawText(context.List, Layout(), centred, Tint * context.Shade, effects);
}

Label& AddLabel(ObjectArg parent, std::string name, Vector2 size, std::string text, float fontSize) {
    auto& label = AddRect(parent, std::move(name), size).Owner().Add<Label>();
    label.Text = std::move(text);
    label.Style.Size = fontSize;
    return label;
}

}
