#include "playtest/inspection.h"

#include <algorithm>
#include <type_traits>

#include "engine/physics/body.h"
#include "engine/physics/physics_2d.h"
#include "engine/storage/saved_data.h"
#include "engine/text/text_3d.h"
#include "framework/ui/ui_panel.h"

namespace recess {
namespace {

/// 64-bit FNV-1a.
class Digest {
public:
    void Add(const std::string& text) {
        AddBytes(text);
        Add(text.size());
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Add(T number) { AddBytes({reinterpret_cast<const char*>(&number), sizeof number}); }

    /// For vectors and quaternions.
    template <class T>
    void AddParts(const T& value) {
        for (int i = 0; i < T::length(); ++i) Add(value[i]);
    }

    std::uint64_t Value() const { return m_Value; }

private:
    static constexpr std::uint64_t kBasis = 0xcbf29ce484222325, kPrime = 0x100000001b3;

    void AddBytes(std::string_view bytes) {
        for (const unsigned char byte : bytes) m_Value = (m_Value ^ byte) * kPrime;
    }

    std::uint64_t m_Value = kBasis;
};

void AddObject(Digest& digest, const Object& object) {
    digest.Add(object.IsActiveSelf());
    digest.AddParts(object.LocalPosition());
    digest.AddParts(object.LocalRotation());
    digest.AddParts(object.LocalScale());
    if (const auto body = object.Find<Body>()) {
        digest.AddParts(body->Velocity());
        digest.AddParts(body->AngularVelocity());
    }
    if (const auto body = object.Find<Body2D>()) {
        digest.AddParts(body->Velocity());
        digest.Add(body->AngularVelocity());
    }
}

Digest DigestOfTheWorld() {
    Digest digest;
    ForEachObject(Search::IncludeInactive, [&](const Object& object) { AddObject(digest, object); });
    for (const std::string& text : VisibleTexts()) digest.Add(text);
    for (const auto& [key, value] : SavedData::Current().Store().Values()) {
        digest.Add(key);
        std::visit([&](const auto& held) { digest.Add(held); }, value);
    }
    return digest;
}

}

std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    for (const auto& panel : FindAllInScene<UIPanel>()) {
        if (panel->IsShown()) names.push_back(ToText(panel->PanelName));
    }
    return names;
}

bool IsPanelShown(std::string_view name) {
    return std::ranges::count(ShownPanels(), name) > 0;
}

std::vector<std::string> VisibleTexts() {
    auto texts = VisibleLabelTexts();
    std::ranges::move(Visible3DTexts(), std::back_inserter(texts));
    return texts;
}

std::vector<ShownText> ShownTexts() {
    auto texts = ShownLabels();
    std::ranges::move(Shown3DTexts(), std::back_inserter(texts));
    return texts;
}

std::vector<TextOverlap> OverlappingTexts(float margin) {
    auto texts = ShownTexts();
    std::ranges::stable_sort(texts, {}, &ShownText::Order);
    const auto covers = ShownCovers();
    const auto isHidden = [&](const Rect& common, int under, int over) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return cover.Order > under && cover.Order < over && cover.Box.Contains(common.Min) &&
                   cover.Box.Contains(common.Max);
        });
    };
    std::vector<TextOverlap> overlaps;
    for (auto under = texts.begin(); under != texts.end(); ++under) {
        for (auto over = std::next(under); over != texts.end(); ++over) {
            if (under->InWorld && over->InWorld) continue;
            const Rect common{glm::max(under->Box.Min, over->Box.Min), glm::min(under->Box.Max, over->Box.Max)};
            if (common.Width() <= margin || common.Height() <= margin) continue;
            if (!isHidden(common, under->Order, over->Order)) overlaps.push_back({*under, *over});
        }
    }
    return overlaps;
}

std::optional<Vector2> FindButton(std::string_view name) {
    const auto buttons = ReachableButtons();
    const auto frontmost =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& button) { return button.Name == name; });
    if (frontmost == buttons.rend()) return std::nullopt;
    return frontmost->Position;
}

std::uint64_t WorldHash() {
    return DigestOfTheWorld().Value();
}

std::uint64_t StateHash() {
    Digest digest = DigestOfTheWorld();
    digest.Add(Random().State());
    return digest.Value();
}

}
