/*
 * Draws small scenes through the whole renderer and checks the colours of single pixels in the
 * resulting picture. A test sets up objects, calls Shoot(), and then looks at a world point with
 * SeenAt() or at a screen pixel with m_Shot.At(), where y counts up from the bottom. Edits are
 * checked by shooting again in the same test, so that what the renderer kept from the first
 * picture would show. Where a test uses layouts or copied labels, frames have to run before the
 * shot.
 */
#include "tests/support/picture_test.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/render/shapes.h"

namespace recess {

// GoogleTest calls this for a colour in a failure message. Alpha is left out, as the matcher below
// ignores it too.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b);
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Allows a distance of 0.06 over the three channels together, about 15 steps of 255 if a single
// channel is off.
MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
    return Distance(Vector3(arg.r, arg.g, arg.b), Vector3(expected.r, expected.g, expected.b)) < 0.06f;
}

Material Unlit(Color tint, Blending blend = Blending::Opaque) {
    return {.Tint = tint, .Lit = false, .Blend = blend};
}

// Each call makes a texture of its own, so two swatches of the same colour still count as
// different pictures to the renderer.
Sprite Swatch(Color color) {
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixel(0, 0, color);
    return {texture};
}

/// Draws whatever a test says on the overlay.
struct Sketch : Drawable {
    explicit Sketch(std::function<void(DrawList&)> paint) : Paint(std::move(paint)) {}

    // Runs during Shoot(), not when the sketch is created, so whatever it captures by reference
    // must still be alive then.
    std::function<void(DrawList&)> Paint;

    DrawStage Stage() const override { return DrawStage::Overlay; }
    void Draw(DrawList& list) override { Paint(list); }
};

/// Looks at real pictures, and counts the pixels of a colour around a point.
class Picture : public PictureTest {
protected:
    /// How many of the pixels within `radius` screen pixels of a world point look like `color`.
    int CountNear(Vector3 point, float radius, Color color) const {
        const Vector2 centre(m_Camera->WorldToScreen(point));
        int count = 0;
        // Takes every second pixel each way over a square, so the result is about a quarter of the
        // matching pixels. A radius of 25 gives 26 x 26 = 676 samples.
        for (float x = centre.x - radius; x <= centre.x + radius; x += 2) {
            for (float y = centre.y - radius; y <= centre.y + radius; y += 2) {
                count += testing::Value(m_Shot.At(x, y), Looks(color));
            }
        }
        return count;
    }
};

TEST_F(Picture, TheSkyTakesTheThemesColoursAndFarThingsFadeIntoIt) {
    m_Camera->BackgroundColor = kBlue;
    Environment::Current().FogColor = kGreen;
    NewCube({-1, 0, 0}, Vector3(1), Unlit(kRed));
    NewCube({30, 0, 300}, Vector3(30), Unlit(kRed));
    NewCube({0, 60, 300}, Vector3(30), {.Tint = kRed, .Lit = false, .Fogged = false});
    Shoot();
    // The sky runs from the background colour overhead to the fog colour at the bottom. A distant
    // cube must match the sky at its own height, which is why it is compared with a pixel at the
    // picture's edge and not with a fixed colour.
    EXPECT_GT(m_Shot.At(540, 1915).b, 0.95f);
    EXPECT_THAT(m_Shot.At(540, 5), Looks(kGreen));
    EXPECT_THAT(SeenAt({-1, 0, 0}), Looks(kRed));
    EXPECT_THAT(SeenAt({30, 0, 300}), Looks(m_Shot.At(5, 960)));
    EXPECT_THAT(SeenAt({0, 60, 300}), Looks(kRed));
}

TEST_F(Picture, ALiquidShowsUpToItsFillLevelOnARenderersOwnMaterial) {
    MeshRenderer& jug = NewCube({0, 0, 0}, {2, 2, 2}, {.Lit = false, .Shade = Shading::Liquid});
    // Goes into the shared material before the copy is made, so both cubes are red.
    jug.SharedMaterial()->SetColor("_Tint", kRed);
    MeshRenderer& other = Copy(jug);
    other.Owner().SetPosition({-3, 0, 0});
    // From here on the jug has a material of its own, and the copy no longer follows it. The
    // surface is at 0.5 - 0.5 = 0 and the foam reaches down to -0.3: -0.5 is body, -0.15 foam, and
    // 0.5 empty.
    jug.OwnMaterial().SetFloat("_FillAmount", 0.5f);
    jug.OwnMaterial().SetColor("_FoamColor", kGreen);
    jug.OwnMaterial().SetFloat("_FoamDepth", 0.3f);
    Shoot();
    EXPECT_THAT(SeenAt({0, -0.5f, -1}), Looks(kRed));
    EXPECT_THAT(SeenAt({0, -0.15f, -1}), Looks(kGreen));
    EXPECT_THAT(SeenAt({0, 0.5f, -1}), Looks(kBlack));
    EXPECT_THAT(SeenAt({-3, 0.2f, -1}), Looks(kRed)) << "the shared material keeps its own level";

    // Raises the surface to 0.5, with foam from 0.2 up. The new level must show although the
    // liquid was already drawn at the old one.
    jug.OwnMaterial().SetFloat("_FillAmount", 0);
    Shoot();
    EXPECT_THAT(SeenAt({0, 0, -1}), Looks(kRed));
    EXPECT_THAT(SeenAt({0, 0.35f, -1}), Looks(kGreen));
    EXPECT_THAT(SeenAt({0, 0.8f, -1}), Looks(kBlack));
}

TEST_F(Picture, OnlyWhatIsSwitchedOnShowsAndWhereItsDrawOffsetPutsIt) {
    NewCube({-2, 0, 0}, Vector3(1), Unlit(kRed)).SetEnabled(false);
    NewCube({2, 0, 0}, Vector3(1), Unlit(kRed)).Owner().SetActive(false);
    // The negative width mirrors the cube and turns its triangles the other way round, yet its
    // front must still show. The offset moves the drawing alone, so nothing is seen at the origin.
    NewCube({0, 0, 0}, {-1, 1, 1}, Unlit(kGreen)).Owner().SetDrawOffset({0, 3, 0});
    NewCube({0, 0, 0}, Vector3(0), Unlit(kRed));
    Shoot();
    for (float x : {-2.f, 0.f, 2.f}) EXPECT_THAT(SeenAt({x, 0, 0}), Looks(kBlack));
    EXPECT_THAT(SeenAt({0, 3, 0}), Looks(kGreen));
    // One cube of six faces with two triangles each; the switched-off cubes and the one of size
    // zero add nothing.
    EXPECT_EQ(m_Stats.Triangles, 12);
}

TEST_F(Picture, SunlitFacesShowTheirColourAndShadowsAreTintedEvenFromOutOfView) {
    m_Camera->Owner().SetPosition({0, 10, -10}).LookAt({0, 0, 0});
    // The light travels as far down as it goes right, so the shadow of the cube at (-15, 15) falls
    // on the origin, in the middle of the picture, while the cube itself is outside it.
    Environment::Current().SunDirection = {1, -1, 0};
    const Color chalk{0.8f, 0.8f, 0.8f};
    auto& ground = NewCube({0, -0.5f, 0}, {60, 1, 60}, {.Tint = chalk});
    auto& caster = NewCube({-15, 15, 0}, Vector3(2), {});
    Shoot();
    const Color shade = SeenAt({0, 0, 0});
    EXPECT_THAT(shade, Looks(Color{0.64f, 0.63f, 0.8f}));
    // Sunlit ground that wrongly shadowed itself would show dark spots, so many points in a row
    // are tried.
    for (float z = 2; z < 12; z += 0.37f) EXPECT_THAT(SeenAt({z / 5, 0, z}), Looks(chalk)) << "no speckles";

    // Switching off either flag must be enough to remove the shadow. Each is set back before the
    // next is tried, so that they are tested one at a time.
    for (bool* flag : {&caster.CastsShadows, &ground.ReceivesShadows}) {
        *flag = false;
        Shoot();
        EXPECT_THAT(SeenAt({0, 0, 0}), Looks(chalk));
        *flag = true;
    }
}

TEST_F(Picture, TheBackOfASheetShowsOnlyWhenDoubleSidedAndIsLitLikeAFront) {
    Environment::Current().SunDirection = kForward;
    auto& sheet = NewCube({0, 0, 0}, Vector3(2), {.Tint = kRed, .Emission = kBlue, .Gloss = 0});
    std::vector<std::uint32_t>& indices = sheet.OwnMesh().Indices;
    // Keeps the six indices of one face, the one turned away from the camera. The braces build a
    // new vector before the old one is replaced, so the iterators stay good while they are read.
    indices = {indices.begin() + 24, indices.begin() + 30};
    Shoot();
    EXPECT_THAT(SeenAt({0, 0, 1}), Looks(kBlack));
    sheet.OwnMaterial().DoubleSided = true;
    Shoot();
    // The sun shines along the view onto the side that the camera sees, so full red joins the blue
    // glow. Lit by the normal of its front, which points away from the sun, the sheet would lack
    // the red.
    EXPECT_THAT(SeenAt({0, 0, 1}), Looks(Color{1, 0, 1}));
}

TEST_F(Picture, SeeThroughThingsBlendFarToNearUnlessOrderedAndHideBehindSolids) {
    NewCube({0, 0, 0}, Vector3(2), Unlit(kRed.WithAlpha(0.5f)));
    auto& farther = NewCube({0, 0, 3}, Vector3(2), Unlit(kGreen.WithAlpha(0.5f)));
    NewCube({0, 0, 6}, Vector3(2), Unlit(kBlue));
    auto& hidden = NewObject("Glow").SetPosition({0, 0, 9}).Add<SpriteRenderer>(Swatch(kRed), kWhite.WithAlpha(0.25f));
    hidden.Size = Vector2(2);
    hidden.Additive = true;
    Shoot();
    // Green at half strength over blue gives (0, 0.5, 0.5), and red at half over that gives (0.5,
    // 0.25, 0.25). The glow adds nothing, being behind the solid blue cube.
    EXPECT_THAT(SeenAt({}), Looks(Color{0.5f, 0.25f, 0.25f}));

    // Now red is blended first, giving (0.5, 0, 0.5), and then green, giving (0.25, 0.5, 0.25).
    // The glow comes last, is no longer hidden, and adds 0.25 of red.
    farther.SortingOrder = 1;
    hidden.SortingOrder = 2;
    hidden.AlwaysOnTop = true;
    Shoot();
    EXPECT_THAT(SeenAt({}), Looks(Color{0.5f, 0.5f, 0.25f}));
}

TEST_F(Picture, EditsOfATextureAndOfAMeshShowInTheNextPicture) {
    auto stripes = std::make_shared<Texture>(1, 2);
    stripes->SetPixel(0, 0, kRed);
    stripes->SetPixel(0, 1, kGreen);
    NewObject("Sprite").Add<SpriteRenderer>(Sprite{stripes}).Size = Vector2(4);
    // A texture scale of zero makes the whole cube show one point of the texture, which the offset
    // alone selects.
    auto& cube = NewCube({0, 4, 0}, Vector3(1), {.Lit = false, .Picture = stripes, .TextureScale = {0, 0}});
    Shoot();
    EXPECT_THAT(SeenAt({0, -1.5f, 0}), Looks(kRed));
    EXPECT_THAT(SeenAt({0, 1.5f, 0}), Looks(kGreen));
    EXPECT_THAT(SeenAt({0, 4, 0}), Looks(kRed));

    // All three edits follow a first picture, when the renderer has already used the texture and
    // the mesh. They must be noticed without any call to announce them.
    stripes->SetPixel(0, 1, kBlue);
    cube.OwnMaterial().TextureOffset = {0, 1};
    for (MeshVertex& vertex : cube.Shape->Vertices) vertex.Position.x += 2;
    Shoot();
    EXPECT_THAT(SeenAt({0, -1.5f, 0}), Looks(kRed));
    EXPECT_THAT(SeenAt({0, 1.5f, 0}), Looks(kBlue));
    EXPECT_THAT(SeenAt({2, 4, 0}), Looks(kBlue));
}

TEST_F(Picture, EditsOfSomeRowsReachATextureSeenFromAfar) {
    auto halves = std::make_shared<Texture>(64, 64);
    const auto paintRows = [&](int first, int end, Color color) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < 64; ++x) halves->SetPixel(x, y, color);
        }
    };
    paintRows(0, 32, kGreen);
    paintRows(32, 64, kRed);
    // Needed because the sprite's texture coordinates run to 24, far beyond a single copy.
    halves->Repeats = true;
    // Each copy of the texture covers a few pixels, so that only its smaller pictures are seen.
    NewObject("Tiles").Add<SpriteRenderer>(Sprite{.Picture = halves, .UvMax = {24, 24}}).Size = Vector2(3);
    const auto mostOf = [&](float Color::*channel) {
        float most = 0;
        for (float x = -1.4f; x <= 1.4f; x += 0.1f) {
            for (float y = -1.4f; y <= 1.4f; y += 0.1f) most = std::max(most, SeenAt({x, y, 0}).*channel);
        }
        return most;
    };
    Shoot();
    // Seen this small, the green and red halves of a copy blend, so neither colour comes near its
    // full strength and the limit is a low 0.3.
    EXPECT_GT(mostOf(&Color::g), 0.3f);
    EXPECT_LT(mostOf(&Color::b), 0.1f);
    // Repaints the green half alone. The smaller pictures of the texture must be made again from
    // the new rows, or green would linger from afar.
    paintRows(0, 32, kBlue);
    Shoot();
    EXPECT_LT(mostOf(&Color::g), 0.1f);
    EXPECT_GT(mostOf(&Color::b), 0.3f);
}

TEST_F(Picture, CamerasDrawTheirLayersByDepthAndABlurSparesWhatComesAfterIt) {
    const Layer front = Layer::Named("Front");
    NewCube({-5, 0, 0}, {10, 20, 0.01f}, Unlit(kRed));
    NewCube({-5, 5, 5}, {10, 2, 0.01f}, Unlit(kGreen)).Owner().SetLayer(front);
    NewObject("Hud").Add<Sketch>([](DrawList& list) { list.AddSprite({}, {0, 0}, {540, 200}, kBlue); });
    // Copied before the blur is added, so the second camera has none.
    auto& second = Copy(*m_Camera);
    second.CullingMask = front;
    second.DrawsSky = false;
    // The two masks complement each other, so each object is drawn by exactly one of the cameras.
    m_Camera->CullingMask = ~second.CullingMask;
    auto& blur = m_Camera->Owner().Add<CameraBlur>();
    const float greenY = m_Camera->WorldToScreen({0, 5, 5}).y;
    for (bool blurred : {true, false}) {
        blur.SetEnabled(blurred);
        Shoot();
        EXPECT_THAT(m_Shot.At(300, 960), Looks(kRed));
        // The red wall ends at the middle of the screen, x = 540. Red 8 pixels beyond it can only
        // come from the blur.
        EXPECT_EQ(m_Shot.At(548, 960).r > 0.1f, blurred);
        // The green bar stands behind the red wall but belongs to the second camera, which draws
        // later and over it. Just 6 pixels from its end it is still pure green, so the blur has
        // not touched it.
        EXPECT_THAT(m_Shot.At(534, greenY), Looks(kGreen));
        EXPECT_THAT(m_Shot.At(534, 100), Looks(kBlue));
    }
    // Now the second camera draws first, and the main camera's picture covers the green bar.
    second.Depth = -1;
    Shoot();
    EXPECT_THAT(m_Shot.At(534, greenY), Looks(kRed));
}

TEST_F(Picture, TheOverlayKeepsItsOrderAmongImagesAndModelsAndClipsThem) {
    const MeshPtr cube = UnitCube();
    const auto at = [](Vector3 position) { return glm::scale(glm::translate(Matrix(1), position), Vector3(200)); };
    NewObject("Hud").Add<Sketch>([&](DrawList& list) {
        // Red and green overlap from x = 200 to 300. Red wins there although it was added first,
        // as models next to each other in the list are sorted by depth.
        list.AddMesh(*cube, Unlit(kRed), at({200, 200, -500}));
        list.AddMesh(*cube, Unlit(kGreen), at({300, 200, 0}));
        list.AddSprite({}, {0, 200}, {1080, 400}, kWhite);
        // Lies farther back than the other models, yet covers the sprite: a sprite between models
        // ends their comparison by depth, and from there the order of the list counts.
        list.AddMesh(*cube, Unlit(kBlue), at({200, 350, 900}));
        list.PushClip({{0, 1000}, {1080, 1300}});
        // Narrows the clip above instead of replacing it, which leaves x from 100 to 400 and y
        // from 1000 to 1300. The 150 rounds the corners: (120, 1020) is about 184 from the
        // corner's centre at (250, 1150), so it is cut off.
        list.PushClip({{100, 1000}, {400, 1900}, 150});
        list.AddSprite({}, {0, 0}, {1080, 1920}, kRed);
    });
    Shoot();
    const std::pair<Vector2, Color> expected[] = {{{250, 150}, kRed},    {{350, 150}, kGreen}, {{250, 225}, kWhite},
                                                  {{250, 275}, kBlue},   {{250, 1150}, kRed},  {{120, 1150}, kRed},
                                                  {{120, 1020}, kBlack}, {{250, 1320}, kBlack}};
    for (const auto& [point, color] : expected) EXPECT_THAT(m_Shot.At(point.x, point.y), Looks(color)) << point.y;
}

TEST_F(Picture, ADistanceFieldIsCrispAndOutlined) {
    auto ramp = std::make_shared<Texture>(2, 1, Texture::Format::DistanceField);
    ramp->SetPixel(0, 0, kWhite);
    NewObject("Hud").Add<Sketch>([&](DrawList& list) {
        // The coordinates run from the middle of one texel to the middle of the next, so the value
        // falls evenly from 1 to 0 over the 1000 pixels.
        const Sprite falling{.Picture = ramp, .UvMin = {0.25f, 0}, .UvMax = {0.75f, 1}};
        list.AddSprite(falling, {0, 0}, {1000, 100}, kRed, {.Field = {.OutlineColor = kGreen, .OutlineWidth = 0.2f}});
    });
    Shoot();
    // The shape ends where the value is 0.5, at x = 500, and the outline 0.2 lower, at x = 700.
    // Points 15 pixels to either side of both edges show that they are sharp.
    for (auto [x, color] : {std::pair{485.f, kRed}, {515, kGreen}, {685, kGreen}, {715, kBlack}}) {
        EXPECT_THAT(m_Shot.At(x, 50), Looks(color)) << x;
    }
}

TEST_F(Picture, HundredsOfUnlikeThingsTakeFewCallsAndWhatIsOutOfViewCostsNothing) {
    std::vector<Sprite> pictures;
    for (int i = 0; i < 600; ++i) {
        const Color color = Color::FromHsv(i / 600.f, 1, 1);
        // The first 500 cubes form five layers of 10 by 10 in front of the camera. The last 100
        // are at z = -50, behind it.
        NewCube({i % 10 * 0.3f, i / 10 % 10 * 0.3f, i < 500 ? i / 100 : -50}, Vector3(0.2f), {.Tint = color});
        if (i % 20 == 0) pictures.push_back(Swatch(color));
    }
    NewObject("Hud").Add<Sketch>([&](DrawList& list) {
        for (int i = 0; i < Count(pictures); ++i) {
            // White sprites alternate with pictures that each have their own texture, so a
            // renderer that made a new call for each change of texture would need far more than
            // 13.
            list.AddSprite({}, {i * 30, 0}, {i * 30 + 30, 60}, kWhite);
            list.AddSprite(pictures[i], {i * 30, 0}, {i * 30 + 30, 30}, kWhite);
        }
    });
    Shoot();
    EXPECT_LE(m_Stats.DrawCalls, 13);
    // 500 visible cubes of 12 triangles and 30 pairs of sprites of 2 triangles each: 6000 + 120.
    EXPECT_EQ(m_Stats.Triangles, 500 * 12 + 30 * 4);
    for (int i = 0; i < Count(pictures); ++i) {
        EXPECT_THAT(m_Shot.At(i * 30 + 15, 15), Looks(pictures[i].Picture->Pixel(0, 0))) << i;
        EXPECT_THAT(m_Shot.At(i * 30 + 15, 45), Looks(kWhite)) << i;
    }
}

TEST_F(Picture, AFaultWhileDrawingSpoilsOnlyThatDrawable) {
    NewObject("Broken").Add<Sketch>([](DrawList& list) {
        // Left in place when the fault strikes, this empty clip would hide the next sketch if it
        // were not undone.
        list.PushClip({});
        // Going through an empty reference raises the fault in the middle of drawing.
        Ref<Object>()->Name();
    });
    NewObject("Hud").Add<Sketch>([](DrawList& list) { list.AddSprite({}, {0, 0}, {100, 100}, kRed); });
    Shoot();
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_THAT(m_Shot.At(50, 50), Looks(kRed));
}

TEST_F(Picture, SavesAPngOrSaysThatItCouldNot) {
    Shoot();
    const Files::TemporaryFolder folder;
    ASSERT_TRUE(m_Shot.SavePng(folder.Path() / "shot.png"));
    EXPECT_EQ(Files::Read(folder.Path() / "shot.png")->substr(1, 3), "PNG");
    EXPECT_FALSE(m_Shot.SavePng(folder.Path() / "missing/shot.png"));
    // This device can be opened, but every write to it fails for lack of space, so the result has
    // to reflect the writing too.
    EXPECT_FALSE(m_Shot.SavePng("/dev/full"));
}

TEST_F(Picture, SavesAJpegWhereTheNameAsksForOne) {
    Shoot();
    const Files::TemporaryFolder folder;
    // The last ending decides, and capitals do not matter.
    for (const char* name : {"shot.jpg", "SHOT.JPEG", "shot.jpg.png"}) {
        ASSERT_TRUE(m_Shot.Save(folder.Path() / name)) << name;
        const bool jpeg = !std::string_view(name).ends_with("png");
        EXPECT_EQ(Files::Read(folder.Path() / name)->substr(0, 4), jpeg ? "\xff\xd8\xff\xe0" : "\x89PNG") << name;
    }
    EXPECT_FALSE(m_Shot.Save(folder.Path() / "missing/shot.jpg"));
}

/// A camera above the ground, looking down at the origin.
void LookDown(Camera& camera) {
    camera.Owner().SetPosition({0, 8, -6}).LookAt({0, 0, 0});
}

TEST_F(Picture, AScrolledGridShowsOnlyInsideItsView) {
    auto& view = AddScrollView(NewOverlayCanvas("canvas"), "view", {600, 400}, {1000, 1000});
    RectOf(view).SetAnchoredPosition({0, 500});
    auto& grid = view.Content->Owner().Add<Layout>();
    grid.Columns = 5;
    grid.CellSize = Vector2(200);
    grid.Alignment = Anchor::kTopLeft;
    // The 5 x 5 cells of 200 fill the content of 1000 exactly. The layout replaces the size of 10
    // that each cell is created with.
    for (int i = 0; i < 25; ++i) {
        auto& cell = AddImage(view.Content, "cell", Vector2(10), {}, i % 2 == 0 ? kGreen : kBlue);
        RectOf(AddImage(cell, "inner", Vector2(120), {}, kWhite)).SetAnchoredPosition({0, 0});
    }
    // Moves the content 150 to the left and 100 up.
    view.ScrollBy({-150, 100});
    Frames();
    Shoot();

    // The view spans x 240 to 840 and y 1260 to 1660. Cells of even number are green, with a white middle.
    const auto seen = [&](int column, int row, Vector2 offset = Vector2(0)) {
        // From the view's top left corner: the scrolling, half a cell, then whole cells. The cell
        // at column 1, row 1 has its middle at (390, 1460).
        const Vector2 centre{240 - 150 + 100 + 200 * column, 1660 + 100 - 100 - 200 * row};
        return m_Shot.At(centre.x + offset.x, centre.y + offset.y);
    };
    EXPECT_THAT(seen(1, 1, {80, 0}), Looks(kGreen));
    EXPECT_THAT(seen(2, 1, {80, 0}), Looks(kBlue));
    EXPECT_THAT(seen(2, 1), Looks(kWhite));
    // This cell's middle is at x = 190, outside the view, but 75 further right is 265, just inside
    // the edge at 240.
    EXPECT_THAT(seen(0, 1, {75, 0}), Looks(kBlue)) << "the first column shows its right side";
    EXPECT_THAT(seen(1, 2, {0, 80}), Looks(kBlue)) << "the third row shows its top";
    EXPECT_THAT(seen(4, 1), Looks(kBlack)) << "masked beyond the right edge";
    // The middle of this cell lies on the view's lower edge at 1260, so the same cell is seen
    // above it and masked below.
    EXPECT_THAT(seen(1, 2, {0, -50}), Looks(kBlack)) << "masked below";
    EXPECT_THAT(seen(1, 0, {0, 50}), Looks(kBlack)) << "masked above";
}

TEST_F(Picture, ARadialFillLaidOnTheGroundSweepsClockwiseSeenFromAbove) {
    LookDown(*m_Camera);
    // A quarter turn lays the canvas flat, a little above the ground.
    Object& pivot = NewObject("Mark").SetPosition({0, 0.01f, 0}).SetEuler({90, 0, 0});
    auto& fill = AddImage(AddWorldCanvas(pivot, "canvas", Vector2(200)), "fill", Vector2(200), {}, kRed);
    fill.Fill = FillMode::Clockwise;
    // A quarter, starting from the far side and going clockwise, covers the part with positive x
    // and z. The other three quarters must stay empty.
    fill.FillAmount = 0.25f;
    Frames();
    Shoot();
    EXPECT_THAT(SeenAt({0.5f, 0, 0.5f}), Looks(kRed));
    for (Vector3 elsewhere : {Vector3(-0.5f, 0, 0.5f), Vector3(-0.5f, 0, -0.5f), Vector3(0.5f, 0, -0.5f)}) {
        EXPECT_THAT(SeenAt(elsewhere), Looks(kBlack)) << elsewhere.x << " " << elsewhere.z;
    }

    fill.Fill = FillMode::CounterClockwise;
    // Half a turn the other way covers the whole left side.
    fill.FillAmount = 0.5f;
    Frames();
    Shoot();
    EXPECT_THAT(SeenAt({-0.5f, 0, 0.5f}), Looks(kRed));
    EXPECT_THAT(SeenAt({-0.5f, 0, -0.5f}), Looks(kRed));
    EXPECT_THAT(SeenAt({0.5f, 0, 0.5f}), Looks(kBlack));
    EXPECT_THAT(SeenAt({0, 0, 1.2f}), Looks(kBlack));
}

TEST_F(Picture, ACopiedCellShowsTheTextGivenBeforeItsFirstFrame) {
    LookDown(*m_Camera);
    Object& cell = NewCube({0, 0, 0}, {1, 0.2f, 1}, {.Tint = kWhite, .Lit = false}).Owner();
    Canvas& canvas = AddWorldCanvas(cell, "counter", Vector2(100));
    // The parent's height of 0.2 scales the offset too: 0.6 becomes 0.12, just above the cube's
    // top at 0.1.
    canvas.Owner().SetLocalPosition({0, 0.6f, 0}).SetEuler({90, 0, 0});
    auto& label = AddLabel(canvas, "count", Vector2(100), "", 90);
    label.Tint = kBlue;
    // Switched off before any frame has run, so the template's label has not been set up when it
    // is copied.
    cell.SetActive(false);

    for (const auto& [x, text] : {std::pair{-1.5f, "8"}, {1.5f, ""}}) {
        Object& copy = Copy(cell).SetPosition({x, 0, 0});
        // The copy is still switched off here, like its template, so the text is in place before
        // the label first runs.
        copy.FindChild("counter")->FindChild("count")->Get<Label>().Text = text;
        copy.SetActive(true);
    }
    Frames();
    Shoot();
    // Asks for a modest share of the 676 samples, since the strokes of a digit cover little of the
    // square.
    EXPECT_GT(CountNear({-1.5f, 0.1f, 0}, 25, kBlue), 20);
    EXPECT_EQ(CountNear({1.5f, 0.1f, 0}, 25, kBlue), 0);
    EXPECT_THAT(SeenAt({1.5f, 0.1f, 0.3f}), Looks(kWhite));
    EXPECT_EQ(CountNear({0, 0.1f, 0}, 25, kBlue), 0) << "the template stays hidden";
}

}
}
