#include "games/basketball/cut_and_dunk/scene/cut_scene.h"
#include "games/basketball/cut_and_dunk/scene/level_parts.h"

// Each level is a puzzle for a ball that hangs in the middle of the screen. None lets a freed ball come to rest:
// whatever it hits sends it on, into the hoop or out of the level.
namespace recess::basketball {
namespace {

void TwoRopes(LevelSketch& level) {
    Body& ball = level.Ball({0, 2.5f});
    level.Rope({-3, 6}, ball);
    level.Rope({3, 6}, ball);
    level.Star({0, 0});
    level.Goal({0, -5});
}

void Swing(LevelSketch& level) {
    Body& ball = level.Ball({-3, 2.5f});
    level.Rope({-3, 6.5f}, ball);
    level.Rope({0, 6.5f}, ball);
    level.Star({0, 1.5f});
    level.Goal({3, -5});
}

void SlackRope(LevelSketch& level) {
    Body& ball = level.Ball({2.5f, 3.5f});
    level.Rope({2.5f, 6.5f}, ball);
    level.Rope({0, 6.5f}, ball, {.Length = 6.5f});
    level.Star({0, 0});
    level.Goal({-3.2f, -5.5f});
}

void Pad(LevelSketch& level) {
    Body& ball = level.Ball({-3, 4});
    level.Rope({-3, 7}, ball);
    level.Pad({-3, -3}, -12).Get<BouncePlatform>().BounceMagnitude = 9;
    level.Star({-0.5f, 1.5f});
    level.Goal({2.5f, -1.5f}).OverrideHoopScale = 1.3f;
}

void MovingHoop(LevelSketch& level) {
    Body& ball = level.Ball({0, 3});
    level.Rope({0, 6.5f}, ball);
    level.Star({0, 0}, {0, -1.5f});
    level.Goal({-3, -5}, {6, 0}, 2.5f);
}

struct LevelDesign {
    const char* Name;
    void (*Draw)(LevelSketch&);
};

constexpr LevelDesign kLevels[] = {
    {"Two Ropes", TwoRopes}, {"Swing", Swing}, {"Slack Rope", SlackRope}, {"Pad", Pad}, {"Moving Hoop", MovingHoop},
};

std::vector<Ref<LemraLevel>> DrawAll(bool mirrored) {
    std::vector<Ref<LemraLevel>> levels;
    for (const LevelDesign& design : kLevels) {
        LevelSketch sketch(mirrored ? std::string(design.Name) + " Mirrored" : design.Name, mirrored);
        design.Draw(sketch);
        levels.emplace_back(sketch.Level());
    }
    return levels;
}

}

std::vector<Ref<LemraLevel>> HandMadeLevels() {
    std::vector<Ref<LemraLevel>> levels = DrawAll(false);
    // Level numbers start at 1, so the first entry stands in for a level 0 that is never played.
    levels.insert(levels.begin(), levels.front());
    return levels;
}

std::vector<Ref<LemraLevel>> MirroredLevels() {
    return DrawAll(true);
}

void AddIntroLevel() {
    LevelSketch intro(NewObject("IntroLevel"));
    Body& ball = intro.Ball({0, 0});
    intro.Rope({0, 3.2f}, ball);
    intro.StartHoop({0, -5.5f});
    // The intro's ball has nowhere to go after its hoop, and rests out of sight.
    intro.Wall({-3, -12}, {3, -12});
}

}
