/*
 * Assembles the canvas from back to front, since later children lie on top, and hands the parts to
 * the `UIController` that drives them. Panels then go into the safe area and are listed through
 * `EnlistPanel`, while `Popup` fills a parent with a dimmed card.
 */
#include "kit/widgets/interface.h"

#include "kit/widgets/flourishes.h"
#include "kit/widgets/labels.h"
#include "kit/widgets/meters.h"
#include "kit/widgets/pictures.h"

namespace recess::kit {
namespace {

CanvasGroup& AddCashOverlay(Canvas& canvas) {
    auto& group = Group(canvas, "CashOverlay").Add<CanvasGroup>();
    group.Alpha = 0;
    group.BlocksTouches = false;
    return group;
}

Object& AddLoadingLock(Canvas& canvas) {
    Object& lock = Hidden(Group(canvas, "LoadingLock"));
    Dim(lock);
    Image& spinner = ProgressRing(lock, AtCenter(), 180, kWhite);
    spinner.FillAmount = 0.3f;
    Spin(spinner, 360);
    return lock;
}

}

UIController& Interface() {
    const Assembly assembly;
    Canvas& canvas = NewOverlayCanvas("Interface");
    auto& ui = canvas.Owner().Add<UIController>();
    ui.AnimationEase = ui.FlashEase = Ease::OutQuad;
    ui.ScreenOffset = RectOf(Group(canvas, "SafeArea"));
    ui.CashOverlay = AddCashOverlay(canvas);
    // Made with `Picture`, so the flash lets touches through although it covers the canvas.
    ui.FlashImage = Stretch(Picture(canvas, Sprite{}, {}, {}));
    ui.RewardedLoadingLockGo = AddLoadingLock(canvas);
    return ui;
}

Object& SafeArea(UIController& ui) {
    return ui.ScreenOffset->Owner();
}

Object& TouchSurface(ObjectArg parent, std::string name) {
    Object& surface = SendToBack(Group(parent, std::move(name)));
    surface.Add<TouchArea>();
    return surface;
}

void EnlistPanel(UIController& ui, UIPanel& panel, UIPanelName name, bool shown) {
    panel.PanelName = name;
    ui.UIPanels.emplace_back(panel);
    // The panel's object must already have a `CanvasGroup`. The active state, opacity and touch
    // settings are set together so that they agree from the start.
    auto& group = panel.Owner().SetName(ToText(name)).SetActive(shown).Get<CanvasGroup>();
    group.Alpha = shown ? 1 : 0;
    group.Interactable = group.BlocksTouches = shown;
}

Object& Popup(ObjectArg parent, std::string heading, Vector2 size, Color ribbon) {
    constexpr float kOverhang = 60;
    Dim(parent);
    Image& card = Card(parent, AtCenter(), size);
    PopIn(card);
    // The ribbon is a child of the card, so it springs up with it. For a card 860 wide it is 980
    // wide, 60 over on each side, and it stands 84 above the card's top edge.
    Heading(card, std::move(heading), AtTop(20), ribbon, size.x + 2 * kOverhang);
    return card.Owner();
}

}
