/*
 * Checks what a canvas puts into its draw list: covered area, tints, clips and the order of
 * commands. A test changes components first, then has the fixture redraw the whole canvas into its
 * one list and reads the result. Fills are judged by area on either side of the middle, groups and
 * masks by what they leave on the commands, and a film by the time its callback receives.
 */
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/clip_player.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_test.h"

namespace recess {
namespace {

class CanvasDrawing : public UITest {
protected:
    const DrawList& Draw() {
        // The list is reused, so a reference from an earlier call shows the newest drawing.
        m_List.Reset(*m_Canvas->View());
        m_Canvas->Draw(m_List);
        return m_List;
    }

    /// How many square pixels the triangles cover on the right of the screen's middle, and on its left.
    Vector2 AreaBySide() {
        const DrawList& list = Draw();
        Vector2 areas{0};
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t n) { return list.Vertices()[list.Indices()[i + n]].Position; };
            const bool right = (corner(0) + corner(1) + corner(2)).x / 3 > kMiddle.x;
            // Half the cross product's length is the triangle's area. The centroid alone picks the
            // side, so a triangle across the middle would count whole for one of them.
            areas[right ? 0 : 1] += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return glm::round(areas);
    }

private:
    DrawList m_List;
};

TEST_F(CanvasDrawing, ARadialFillSweepsFromTwelveOClock) {
    auto& image = AddBox(m_Canvas, "pie").Get<Image>();
    struct Case {
        FillMode Mode;
        float Amount;
        Vector2 RightAndLeft;
    };
    // The box covers 200 * 200 = 40000 pixels, so an eighth gives 5000 and a half 20000.
    for (const auto& [mode, amount, areas] :
         {Case{FillMode::Clockwise, 0, {0, 0}}, Case{FillMode::Clockwise, 0.125f, {5000, 0}},
          Case{FillMode::Clockwise, 0.5f, {20000, 0}}, Case{FillMode::CounterClockwise, 0.25f, {0, 10000}},
          Case{FillMode::FromLeft, 0.25f, {0, 10000}}}) {
        image.Fill = mode;
        image.FillAmount = amount;
        EXPECT_EQ(AreaBySide(), areas) << amount;
    }

    image.Fill = FillMode::Clockwise;
    image.FillAmount = 0.5f;
    TweenFill(image, 0, 0.2f);
    Play(0.1f);
    // Halfway from 0.5 to 0 the fill is 0.25, a quarter of 40000.
    EXPECT_EQ(AreaBySide(), Vector2(10000, 0));
    Play(0.2f);
    EXPECT_EQ(image.FillAmount, 0);
}

TEST_F(CanvasDrawing, GroupsAndMasksReachImagesAndModelsBelowThem) {
    UIRect& outer = AddRect(m_Canvas, "outer", {100, 60});
    outer.Owner().Add<CanvasGroup>().Alpha = 0.5f;
    outer.Owner().Add<Mask>();
    Object& inner = AddBox(outer, "inner");
    inner.Add<CanvasGroup>().Alpha = 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->Vertices.resize(3);
    mesh->Indices = {0, 1, 2};
    inner.AddChild("model").Add<MeshRenderer>(mesh, kWhite);
    AddBox(m_Canvas, "after");

    const DrawList& list = Draw();
    ASSERT_EQ(list.Commands().size(), 3u);
    // Nested groups multiply: 0.5 * 0.5 = 0.25, for the image and the model alike.
    EXPECT_EQ(list.Vertices().front().Tint.a, 0.25f);
    EXPECT_EQ(std::get<DrawList::MeshDraw>(list.Commands()[1].Draw).Look.Tint.a, 0.25f);
    // The mask is 100 by 60 around (540, 960), so its lower corner is (540 - 50, 960 - 30).
    EXPECT_THAT(Vector3(list.Commands()[1].Clip.value().Min, 0), IsNear({490, 930, 0}));
    EXPECT_EQ(list.Commands()[2].Clip, std::nullopt);
    EXPECT_EQ(list.Vertices().back().Tint.a, 1);
}

TEST_F(CanvasDrawing, AFilmLoopsWhileTheGameIsPaused) {
    float shown = -1;
    AddRect(m_Canvas, "video").Owner().Add<ClipPlayer>().Play({1, [&](const FilmFrame&, float at) { shown = at; }});
    Time::SetScale(0);
    Play(1.25f);
    Draw();
    EXPECT_NEAR(shown, 0.25f, 0.02f);
}

}
}
