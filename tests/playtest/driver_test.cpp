/*
 * Feeds text scripts to RunDriver against a small scene built here and checks the JSON answers and
 * the exit status. Drive runs one script in a new driver and replaces m_Answers; Ask and LogAfter
 * build on it, so m_Answers tells about the latest script alone. The yard gives the scripts
 * something to hit: a bell that counts, a lawn that logs input and a button hidden beneath it. The
 * Inspection tests launch scenes directly and check the finders of badly placed texts and the
 * state hash.
 */
#include "playtest/driver.h"

#include <sstream>

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/analytics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "playtest/reports.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using namespace testing;

/// Logs whatever input reaches the scene.
class Lawn : public Component, public PointerHandler {
    void OnPress(const PointerEvent& event) override { Log::Info("press " + ToText(event.Position)); }
    void OnDrag(const PointerEvent& event) override { Log::Info("drag " + ToText(event.Position)); }
    void OnRelease(const PointerEvent& event) override { Log::Info("release " + ToText(event.Position)); }
    void OnFocus(bool focused) override { Log::Info(focused ? "focus on" : "focus off"); }
    // Key changes are logged once, but the two-finger line repeats in each frame in which a second
    // touch is down.
    void OnFrame() override {
        if (Input::KeyPressed(recess::Key::Left)) Log::Info("left down");
        if (Input::KeyReleased(recess::Key::Left)) Log::Info("left up");
        if (!Input::TypedText().empty()) Log::Info("typed " + Input::TypedText());
        if (Input::TouchCount() > 1) Log::Info("two fingers");
    }
};

/// Each ring is counted, saved and reported, and moves the bell.
class Bell : public Component {
public:
    Ref<Label> Score;

    // The count lives in Prefs and not in a field, so it goes on after a second load: with 5
    // stored, the next ring shows 6. It is stored before Score is touched, so in the broken yard a
    // ring is counted before it faults.
    void Ring() {
        const int rings = Prefs::GetInt("rings") + 1;
        Prefs::SetInt("rings", rings);
        Score->Text = fmt::format("{} rings", rings);
        Analytics().Design("Bell:Rung", rings);
        // The random x makes the scene depend on the seed. Being 200 wide, the bell stays within
        // 400 of the centre, inside the 540 of a 1080 wide screen.
        RectOf(this).SetAnchoredPosition({Random().Float(-300, 300), 400});
    }
};

Button& AddButton(ObjectArg parent, std::string name, Vector2 position) {
    return RectOf(AddImage(parent, std::move(name), Vector2(200))).SetAnchoredPosition(position).Owner().Add<Button>();
}

// Order decides what covers what, since later siblings are drawn on top. The lawn is added after
// "covered" and stretched over the canvas, so that button cannot be pressed; "big bell" comes
// after the lawn and stays reachable.
void BuildYard() {
    Canvas& canvas = NewOverlayCanvas("yard");
    AddButton(canvas, "covered", {0, -400});
    RectOf(AddImage(canvas, "lawn", {}, {}, Color::Hex(0x66cc66))).Stretch().Owner().Add<Lawn>();
    Button& button = AddButton(canvas, "big bell", {0, 400});
    auto& bell = button.Owner().Add<Bell>();
    bell.Score = AddLabel(canvas, "score", {400, 100}, "<size=60>silence</size>");
    button.OnClick(bell, &Bell::Ring);
    NewObject("spare ball").SetPosition({1, 0.1f, 3}).SetActive(false);
}

// Ring writes through Score, so the building succeeds and the first press faults.
void BuildBrokenYard() {
    BuildYard();
    FindInScene<Bell>()->Score = nullptr;
}

const SceneList kScenes{{"yard", "Ring the bell.", BuildYard}, {"broken-yard", "It faults.", BuildBrokenYard}};

// Play presses only towards a win; with another goal it ends at once and the run lasts until its
// time is up. Judge reads the stored count, so three rings win.
class BellPlayer : public AutoPlayer {
    Sequence Play() override {
        while (m_Goal == Goal::Win) co_await m_Hand.Press("big bell");
    }
    Outcome Judge() const override { return Prefs::GetInt("rings") >= 3 ? Outcome::Won : Outcome::Playing; }
};
const PlayerFor<BellPlayer> kPlayer{"yard"};

class Driving : public Test {
protected:
    /// Answers the exit status.
    int Drive(const std::string& script, std::string_view scene = "yard") {
        m_Options.Scene = *FindScene(scene);
        std::istringstream commands(script);
        std::stringstream answers;
        const int status = RunDriver(m_Options, commands, answers);
        m_Answers.clear();
        for (std::string line; std::getline(answers, line);) m_Answers.push_back(Json::parse(line));
        return status;
    }

    /// The last answer of a script that has to succeed.
    Json Ask(const std::string& script) {
        EXPECT_EQ(Drive(script), 0) << Json(m_Answers);
        return m_Answers.back();
    }

    // Appends a state command and reads the log from its answer, so m_Answers ends with that
    // state.
    std::vector<std::string> LogAfter(const std::string& script) {
        const Json state = Ask(script + "\nstate");
        std::vector<std::string> texts;
        for (const Json& line : state["log"]) texts.push_back(line["text"]);
        return texts;
    }

    LaunchOptions m_Options;
    std::vector<Json> m_Answers;
};

// Eight lines give six answers, because the blank line and the remark get none. Loading leaves
// frame 1 and half a second adds 30, hence 31. The two spaces in the name survive, and the
// carriage return after 0.5 does no harm.
TEST_F(Driving, StateTellsWhatAPlayerSeesAndWhatWasStored) {
    Json state =
        Ask("set text name Ann  Lee\nset float pace 0.1\nset text empty\n\n# a remark\nload\nwait 0.5\r\nstate");
    EXPECT_THAT(m_Answers, SizeIs(6));
    EXPECT_EQ(state["frame"], 31);
    EXPECT_EQ(state["objects"], 6);
    EXPECT_EQ(state["texts"], Json::parse(R"(["<size=60>silence</size>"])"));
    // "covered" is left out as it lies under the lawn. The bell stands 400 above the screen's
    // centre at (540, 960), hence 1360.
    EXPECT_EQ(state["buttons"], Json::parse(R"([{"name": "big bell", "x": 540, "y": 1360}])"));
    EXPECT_EQ(state["prefs"], Json::parse(R"({"empty": "", "name": "Ann  Lee", "pace": 0.1})"));
    // Round the letters, which are narrower and lower than the label's 400 by 100.
    const Json& box = state["text_boxes"].at(0)["box"];
    EXPECT_EQ(state["text_boxes"].at(0)["name"], "score");
    EXPECT_GT(box[0], 340);
    EXPECT_LT(box[2], 740);
    EXPECT_GT(box[3].get<float>() - box[1].get<float>(), 30);
    EXPECT_LT(box[3].get<float>() - box[1].get<float>(), 70);

    EXPECT_EQ(Ask("load\nfind spare ball")["objects"],
              Json::parse(R"([{"position": [1, 0.1, 3], "euler": [0, 0, 0], "scale": [1, 1, 1], "active": false}])"));
}

TEST_F(Driving, ASecondLoadKeepsProgressAndNothingElse) {
    // The count runs 5, 6, 7 through both loads, while frames and events start again: the second
    // load gives frame 1, the press takes two more, and one event with 7 is left.
    Json state = Ask("set int rings 5\nload\npress big bell\nload\npress big bell\nstate");
    EXPECT_EQ(state["frame"], 3);
    EXPECT_EQ(state["events"],
              Json::parse(R"([{"service": "analytics", "kind": "design", "name": "Bell:Rung", "value": 7}])"));
    EXPECT_EQ(Ask("load\nstate")["prefs"], Json::object()) << "the next driver has a folder of its own";
}

TEST_F(Driving, InputGoesThroughTheEngine) {
    EXPECT_THAT(LogAfter("load\ntap 10 20"), ElementsAre("press (10.0, 20.0)", "release (10.0, 20.0)"));
    // At 60 frames a second, 0.05 seconds make three frames of 100 pixels each. The last step
    // arrives as the release and not as a drag.
    EXPECT_THAT(LogAfter("load\ndrag 0 0 300 0 0.05"),
                ElementsAre("press (0.0, 0.0)", "drag (100.0, 0.0)", "drag (200.0, 0.0)", "release (300.0, 0.0)"));
    EXPECT_THAT(LogAfter("load\ndown 5 5\nmove 50 5\nup 60 5"),
                ElementsAre("press (5.0, 5.0)", "drag (50.0, 5.0)", "release (60.0, 5.0)"));
    // A key without "down" is pressed and let go. Losing focus lets go of the held key, so "left
    // up" follows "focus off" and the key can go down afresh once focus is back.
    EXPECT_THAT(
        LogAfter("load\nkey Left\nkey Left down\ntype a b\nfocus off\nfocus on\nkey Left down"),
        ElementsAre("left down", "left up", "left down", "typed a b", "focus off", "left up", "focus on", "left down"));
}

TEST_F(Driving, ABadCommandIsNamedAndTheScriptGoesOn) {
    // Each complaint is a part of the expected error text. The byte 0xff is not valid UTF-8, so
    // its case expects no quoted word, yet the answer still has to parse as JSON.
    const std::pair<std::string, const char*> cases[]{
        {"jump", "unknown command \"jump\""},
        {"\xff", "unknown command"},
        {"tap 10", "Y is missing"},
        {"tap 10 nan", "\"nan\""},
        {"tap 1 2 3", "\"2 3\""},
        {"wait -1", "\"-1\""},
        {"wait 1e30", "\"1e30\""},
        {"frames 1.5", "\"1.5\""},
        {"state now", "\"now\""},
        {"set int rings many", "\"many\""},
        {"set bool on 1", "int|float|text"},
        {"focus on|off", "expected on|off"},
        {"key Banana", "\"Banana\""},
        {"press covered", "absent or covered"},
        {"autoplay cheat 5", "\"cheat\""},
        {"now tomorrow", "\"tomorrow\""},
    };
    for (const auto& [command, complaint] : cases) {
        EXPECT_EQ(Drive("load\n" + command + "\nstate"), 1) << command;
        EXPECT_EQ(m_Answers.at(1)["ok"], false) << command;
        EXPECT_THAT(m_Answers.at(1).value("error", ""), HasSubstr(complaint));
        // Still frame 1, because a refused command runs no frames.
        EXPECT_EQ(m_Answers.at(2)["frame"], 1) << command;
    }
    EXPECT_EQ(Drive("state"), 1) << "before a load";
    EXPECT_EQ(Drive("load\nautoplay win 1", "broken-yard"), 1) << "without a player";
}

TEST_F(Driving, AFaultInAnyRunFailsTheScript) {
    // The press faults in the first run and the later load succeeds, but the exit status keeps the
    // failure.
    EXPECT_EQ(Drive("load\npress big bell\nstate\nload", "broken-yard"), 1);
    EXPECT_THAT(m_Answers.at(2)["faults"], SizeIs(1));
    EXPECT_EQ(m_Answers.back()["ok"], true);
}

TEST_F(Driving, AutoplayStopsAtTheOutcomeOrWhenTimeIsUp) {
    // A press takes two frames, so three rings after the load end at frame 7, long before ten
    // seconds are over. The extra 0.5 makes the same win take longer. With "play" as the goal one
    // second runs in full: 1 + 60 frames.
    EXPECT_EQ(Ask("load\nautoplay win 10\nstate")["frame"], 7);
    EXPECT_EQ(m_Answers.at(1)["outcome"], "won");
    EXPECT_GT(Ask("load\nautoplay win 10 0.5\nstate")["frame"], 7);
    EXPECT_EQ(Ask("load\nautoplay play 1\nstate")["frame"], 61);
    EXPECT_EQ(m_Answers.at(1)["outcome"], "playing");
}

TEST_F(Driving, TheMonkeyTriesEverythingAndTheSeedDecidesTheHash) {
    EXPECT_THAT(LogAfter("load\nmonkey 60"),
                IsSupersetOf({StartsWith("drag"), StartsWith("two fingers"), StartsWith("focus off")}));
    // LogAfter ended its script with state, so this is the whole state after 60 seconds, at frame
    // 1 + 3600. The same seed has to reproduce all of it.
    const Json first = m_Answers.back();
    EXPECT_EQ(first["frame"], 3601);
    EXPECT_GT(first["prefs"]["rings"], 0);
    EXPECT_EQ(Ask("load\nmonkey 60\nstate"), first);
    m_Options.Run.Seed = 2;
    EXPECT_NE(Ask("load\nmonkey 60\nstate")["hash"], first["hash"]);
}

TEST_F(Driving, DrawsAtTheChosenSize) {
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "a shot.png";
    m_Options.Size = {90, 200};
    Json perf = Ask(fmt::format("load\nshot {}\nframes 10\nperf", file.string()));
    // In a PNG the width and height follow the IHDR tag as four bytes each, highest first: 0x5a is
    // 90 and 0xc8 is 200. The length 12 is given because the text contains zero bytes, at which a
    // plain literal would end.
    EXPECT_THAT(*Files::Read(file), HasSubstr(std::string("IHDR\0\0\0\x5a\0\0\0\xc8", 12)));
    EXPECT_GT(perf["draw_calls"], 0);
    EXPECT_GT(perf["frame_ms"]["max"], 0);
    EXPECT_EQ(Drive("load\nshot /dev/null/nowhere.png"), 1);
}

using Inspection = PlayTest;

TEST_F(Inspection, FindsTextsThatCoverEachOtherUnlessSomethingSolidLiesBetween) {
    struct Case {
        const char* Name;
        /// Where the second text stands, from the centre of the first.
        Vector2 Shift;
        /// Of a box drawn between the two; none at 0.
        float CoverAlpha;
        bool Found;
    };
    // The labels' boxes are 200 high, so a shift of 70 leaves them overlapping by 130 while the
    // letters, about 30 high, are well apart.
    const Case cases[] = {
        {"letters over letters", {60, 20}, 0, true},
        {"labels that overlap, but not their letters", {0, 70}, 0, false},
        {"letters that only touch", {0, 44}, 0, false},
        {"a solid panel between", {60, 20}, 1, false},
        {"a see-through panel between", {60, 20}, 0.3f, true},
    };
    for (const Case& c : cases) {
        Launch([&] {
            Canvas& canvas = NewOverlayCanvas("screen");
            AddLabel(canvas, "behind", {800, 200}, "HELLO", 40);
            if (c.CoverAlpha > 0) {
                AddImage(canvas, "panel", {800, 400}, {}, kWhite.WithAlpha(c.CoverAlpha));
            }
            RectOf(AddLabel(canvas, "before", {800, 200}, "WORLD", 40)).SetAnchoredPosition(c.Shift);
        });
        const auto overlaps = OverlappingTexts(2);
        EXPECT_EQ(overlaps.size(), c.Found ? 1u : 0u) << c.Name;
        if (!overlaps.empty()) {
            EXPECT_EQ(overlaps[0].Under.Name, "behind") << c.Name;
            EXPECT_EQ(overlaps[0].Over.Name, "before") << c.Name;
        }
    }
}

TEST_F(Inspection, FindsTextsOnPicturesThatAreNotTheirOwn) {
    struct Case {
        const char* Name;
        std::function<void(Canvas&)> Build;
        bool Found;
    };
    // "HELLO" at 40 is about 120 by 30 pixels, at the middle of the screen.
    const auto hello = [](ObjectArg parent) { return &AddLabel(parent, "hello", {400, 100}, "HELLO", 40); };
    const auto picture = [](ObjectArg parent, Vector2 size, Vector2 shift) {
        RectOf(AddImage(parent, "picture", size)).SetAnchoredPosition(shift);
    };
    // The comma runs its left side first, so the order within each builder is the drawing order.
    const Case cases[] = {
        {"on its own plate",
         [&](Canvas& c) {
             hello(AddImage(c, "plate", {400, 200}).Owner());
         },
         false},
        {"wholly on a plate beside it",
         [&](Canvas& c) {
             picture(c, {400, 200}, {0, 0}), hello(c);
         },
         false},
        {"sticking out over a badge",
         [&](Canvas& c) {
             // The badge spans 20 to 100 across and the letters end near 60, so the text lies
             // partly on it and partly beside it.
             picture(c, {80, 80}, {60, 30}), hello(c);
         },
         true},
        {"partly under a box",
         [&](Canvas& c) {
             hello(c), picture(c, {80, 80}, {60, 30});
         },
         true},
        {"wholly under a box",
         [&](Canvas& c) {
             hello(c), picture(c, {400, 200}, {0, 0});
         },
         false},
        {"on a backdrop",
         [&](Canvas& c) {
             picture(c, {1080, 1920}, {0, 0}), hello(c);
         },
         false},
        {"beside a badge",
         [&](Canvas& c) {
             // The badge begins at 100, clear of the letters. The label's own box reaches 200, so
             // measuring boxes would report an overlap here.
             picture(c, {80, 80}, {140, 0}), hello(c);
         },
         false},
    };
    for (const Case& c : cases) {
        Launch([&] { c.Build(NewOverlayCanvas("screen")); });
        const auto found = TextsOnPictures(2);
        EXPECT_EQ(found.size(), c.Found ? 1u : 0u) << c.Name;
    }
}

TEST_F(Inspection, FindsTextsThatTheScreensEdgesCut) {
    // The letters reach about 60 to each side and the screen 540: at -470 they end at -530, at
    // -520 they end at -580. The label's box crosses the edge at -470 as well, but does not count.
    for (const auto& [x, cut] : {std::pair{0.f, false}, {-470.f, false}, {-520.f, true}, {530.f, true}}) {
        Launch([x] {
            RectOf(AddLabel(NewOverlayCanvas("screen"), "hello", {400, 100}, "HELLO", 40)).SetAnchoredPosition({x, 0});
        });
        EXPECT_EQ(TextsCutByTheEdge(2).size(), cut ? 1u : 0u) << x;
    }
}

TEST_F(Inspection, TheHashNoticesEachKindOfState) {
    Launch("yard");
    NewObject("ball").Add<Body>();
    NewObject("disc").Add<Body2D>();
    // The changes add up on one scene, so each is compared with the hash taken just before it. The
    // ball and the disc were added because the yard has no bodies to change.
    const std::function<void()> changes[]{
        [] {
            FindByName("lawn")->Turn({0, 0, 1});
        },
        [] { FindInScene<Label>()->Text = "hush"; },
        [] { Prefs::SetInt("rings", 1); },
        [] { Random().Float(); },
        [] { FindInScene<Body>()->SetVelocity(kUp); },
        [] { FindInScene<Body2D>()->SetAngularVelocity(1); },
    };
    for (const auto& change : changes) {
        const auto before = StateHash();
        change();
        EXPECT_NE(StateHash(), before) << "change " << &change - changes;
    }
}

}
}
