/*
 * Queues messages and shows them one at a time on a banner drawn over the game. The first call
 * creates the banner object, which is kept across scene loads, and later calls add to its queue.
 * Each frame advances the time of the front message: at zero the banner reserves the top of the
 * screen, and when the time is up it drops the message and gives the space back. Drawing uses the
 * top edge stored at that reservation.
 */
#include "app/notice.h"

#include <deque>

#include "engine/input/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/text/text_drawing.h"

namespace recess {
namespace {

constexpr float kSecondsShown = 9;
constexpr float kMargin = 40;
constexpr float kCornerRadius = 36;
constexpr Color kBannerColor = Color::Hex(0xffd95a);
constexpr Color kTextColor = Color::Hex(0x2d2a55);

/// It takes no touches, so play goes on underneath. While it shows it takes the top of the screen for itself: the safe
/// area ends below it, so the game's interface moves down out of its way.
class NoticeBanner : public Drawable {
public:
    static inline Ref<NoticeBanner> Instance;

    std::deque<std::string> Messages;

    DrawStage Stage() const override { return DrawStage::Overlay; }

    void Draw(DrawList& list) override {
        if (Messages.empty()) return;
        const TextLayout text = Layout(Messages.front());
        // Y grows upwards here: the box hangs one margin below the hidden edge, and its height is
        // the text's plus a margin above and below.
        const Vector2 max(Screen::kWidth - kMargin, Screen::Height() - m_TopEdge - kMargin);
        const Vector2 min(kMargin, max.y - text.Size.y - 2 * kMargin);
        list.PushClip({min, max, kCornerRadius});
        list.AddSprite({}, min, max, kBannerColor);
        list.PopClip();
        Matrix placement(1);
        placement[3] = Vector4((min + max) / 2.f, 0, 1);
        DrawText(list, text, placement, kTextColor);
    }

private:
    static TextLayout Layout(const std::string& message) {
        const TextStyle style{.Size = 44, .Wrap = true, .Rich = false};
        // Four margins: one outside the box and one inside it, on both left and right.
        return LayoutText(message, style, {Screen::kWidth - 4 * kMargin, 0});
    }

    void OnFrame() override {
        if (Messages.empty()) return;
        // The safe area must be measured before the banner shrinks it, or the banner would be
        // counted as part of the display's own edge.
        if (m_Shown == 0) TakeTheTop();
        m_Shown += Time::UnscaledDelta();
        if (m_Shown < kSecondsShown) return;
        m_Shown = 0;
        Messages.pop_front();
        GiveBackTheTop();
    }

    void TakeTheTop() {
        const Rect safe = Screen::SafeArea();
        m_TopEdge = Screen::Height() - safe.Max.y;
        // Three margins are the gap above the box and its two paddings. Text 50 high gives 170,
        // and the margin added below makes 210 under the hidden edge.
        const float banner = Layout(Messages.front()).Size.y + 3 * kMargin;
        Screen::SetUnsafeEdges(safe.Min.y, m_TopEdge + banner + kMargin);
    }

    void GiveBackTheTop() const { Screen::SetUnsafeEdges(Screen::SafeArea().Min.y, m_TopEdge); }

    void OnDestroyed() override {
        // Only a message that has begun its turn holds the top, so a waiting one has nothing to
        // give back.
        if (!Messages.empty() && m_Shown > 0) GiveBackTheTop();
    }

    float m_Shown = 0;
    /// The top edge that the display hides, without the banner.
    float m_TopEdge = 0;
};

}

void ShowNotice(std::string message) {
    if (!NoticeBanner::Instance) {
        NoticeBanner::Instance = NewObject("Notice").Add<NoticeBanner>();
        NoticeBanner::Instance->SortingOrder = std::numeric_limits<int>::max();
        KeepAcrossLoads(NoticeBanner::Instance->Owner());
    }
    NoticeBanner::Instance->Messages.push_back(std::move(message));
}

}
