#include "engine/text/text_3d.h"

#include "engine/render/draw_list.h"

namespace recess {

void Text3D::Draw(DrawList& list) {
    Matrix placement = Owner().DrawMatrix();
    if (FacesCamera) {
        placement[0] = Vector4(list.View().Right * Length(Vector3(placement[0])), 0);
        placement[1] = Vector4(list.View().Up * Length(Vector3(placement[1])), 0);
    }
    DrawText(list, Layout(), placement, Tint, Effects, !AlwaysOnTop);
}

const TextLayout& Text3D::Layout() const {
    if (Text != m_Cache.Text || Style != m_Cache.Style || Box != m_Cache.Box) {
        m_Cache = {Text, Style, Box, LayoutText(Text, Style, Box)};
    }
    return m_Cache.Layout;
}

std::vector<std::string> Visible3DTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text3D>& text : FindAllInScene<Text3D>()) {
        const Vector3 scale = text->Owner().Scale();
        const bool hasArea = scale.x != 0 && scale.y != 0;
        if (text->IsLive() && hasArea && text->Tint.a > 0 && !text->Text.empty()) texts.push_back(text->Text);
    }
    return texts;
}

}
