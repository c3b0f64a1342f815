/*
 * Defines the puzzles as small drawing functions listed in one table. DrawAll runs the whole table
 * on fresh templates, once plain and once mirrored, so a change to one design reaches both lists.
 * Each function draws the ball first, since the ropes need its body, and then places star and hoop
 * along the path that the cuts open. The intro is drawn apart from the table, straight into the
 * scene.
 */
#include "games/basketball/cut_and_dunk/scene/cut_scene.h"
#include "games/basketball/cut_and_dunk/scene/level_parts.h"

// Each level is a puzzle for a ball that hangs in the middle of the screen. None lets a freed ball come to rest:
// whatever it hits sends it on, into the hoop or out of the level.
namespace recess::basketball {
namespace {

// Ball, star and hoop share x 0, so cutting both ropes while the ball is still drops it through
// the star into the hoop.
void TwoRopes(LevelSketch& level) {
    Body& ball = level.Ball({0, 2.5f});
    level.Rope({-3, 6}, ball);
    level.Rope({3, 6}, ball);
    level.Star({0, 0});
    level.Goal({0, -5});
}

// The second rope is 5 long (3 across, 4 up). Once the first is cut, the ball swings about (0,
// 6.5) and is lowest at y 1.5, right on the star.
void Swing(LevelSketch& level) {
    Body& ball = level.Ball({-3, 2.5f});
    level.Rope({-3, 6.5f}, ball);
    level.Rope({0, 6.5f}, ball);
    level.Star({0, 1.5f});
    level.Goal({3, -5}).OverrideHoopScale = 1.35f;
}

void SlackRope(LevelSketch& level) {
    Body& ball = level.Ball({2.5f, 3.5f});
    level.Rope({2.5f, 6.5f}, ball);
    level.Rope({0, 6.5f}, ball, {.Length = 6.5f});
    level.Star({0, 0});
    level.Goal({-3.2f, -5.5f}).OverrideHoopScale = 1.3f;
}

void Pad(LevelSketch& level) {
    Body& ball = level.Ball({-3, 4});
    level.Rope({-3, 7}, ball);
    // The minus tilts the pad clockwise, so the ball dropping on it is thrown right, over the star
    // to the hoop.
    level.Pad({-3, -3}, -12).Get<BouncePlatform>().BounceMagnitude = 9;
    level.Star({-0.5f, 1.5f});
    level.Goal({2.5f, -1.5f}).OverrideHoopScale = 1.3f;
}

// The hoop goes from x -3 to 3 and is under the ball halfway through each 2.5 second leg, so the
// cut must come ahead of that.
void MovingHoop(LevelSketch& level) {
    Body& ball = level.Ball({0, 3});
    level.Rope({0, 6.5f}, ball);
    level.Star({0, 0}, {0, -1.5f});
    level.Goal({-3, -5}, {6, 0}, 2.5f).OverrideHoopScale = 1.3f;
}

void WreckingBall(LevelSketch& level) {
    Body& ball = level.Ball({0, 3.5f});
    level.Rope({0, 7}, ball);
    // The chain is 2.8 long, so the bumper swings as far as x 0.6 and crosses the ball's line of
    // fall at about y -0.5.
    level.Bumper({-2.2f, 1.2f}, {-5, 1.2f});
    level.Star({0, -3});
    level.Goal({0, -5.5f});
}

// The rope from (-2, 6.5) is the one to keep until last: about 4.5 long, it carries the ball down
// to y 2 at x -2, through the star and on towards the hoop.
void ThreeRopes(LevelSketch& level) {
    Body& ball = level.Ball({0, 2.5f});
    level.Rope({0.5f, 7}, ball);
    level.Rope({3.5f, 6.5f}, ball);
    level.Rope({-2, 6.5f}, ball);
    level.Star({-2, 2});
    level.Goal({-3.4f, -5.5f}).OverrideHoopScale = 1.25f;
}

void SlidingDoor(LevelSketch& level) {
    Body& ball = level.Ball({0, 3.5f});
    level.Rope({0, 7}, ball);
    Object& door = level.Wall({-4.5f, -0.5f}, {-1.5f, -1.5f});
    // The door stops for a second with its middle at x -3 or 3. Its near end is then about 1.2
    // from the ball's line, which leaves room for a radius of 0.5.
    level.Mover(door, {6, 0}, 1.5f, 1);
    level.Star({0, -3});
    level.Goal({0, -5.5f});
}

void Trolley(LevelSketch& level) {
    level.Wall({-4.6f, 7.3f}, {4.6f, 7.3f}, 0.2f);
    Object& cart = level.Wall({-4.1f, 6.9f}, {-2.9f, 6.9f}, 0.5f);
    level.Mover(cart, {7, 0}, 3);
    Body& ball = level.Ball({-3.5f, 3.5f});
    // Hung from the cart, the peg and so the ball ride along from x -3.5 to 3.5.
    level.Rope({-3.5f, 6.7f}, ball, {}, &cart);
    level.Star({0, 1});
    level.Goal({2.2f, -5.5f}).OverrideHoopScale = 1.3f;
}

void BankShot(LevelSketch& level) {
    Body& ball = level.Ball({-3, 3});
    level.Rope({-3, 6.5f}, ball);
    level.Rope({0, 6.5f}, ball);
    // The top leans in towards the middle, so the ball is sent back left and slightly down, to the
    // hoop.
    level.Wall({3.9f, 2.5f}, {4.4f, -3.5f});
    level.Star({3, -1});
    level.Goal({1.8f, -5.5f}).OverrideHoopScale = 1.2f;
}

void Elevator(LevelSketch& level) {
    Body& ball = level.Ball({-2.5f, 3});
    level.Rope({-2.5f, 6.5f}, ball);
    level.Rope({1, 6.5f}, ball);
    level.Star({1, -0.5f}, {0, -2}, 1.5f);
    level.Goal({2.5f, -6}, {0, 3}, 2).OverrideHoopScale = 1.25f;
}

void PadSwing(LevelSketch& level) {
    Body& ball = level.Ball({-3, 4});
    level.Rope({-3, 7}, ball);
    level.Rope({0, 7}, ball);
    // Tilted anticlockwise, the pad throws the ball up and left to a hoop 3 higher than itself,
    // hence a stronger bounce than in Pad.
    level.Pad({1.5f, -4}, 22).Get<BouncePlatform>().BounceMagnitude = 13;
    level.Star({-1, -1});
    level.Goal({-3, -1}).OverrideHoopScale = 1.2f;
}

// The one design without a star.
void ChainAndDoor(LevelSketch& level) {
    Body& ball = level.Ball({-2, 3.5f});
    level.Rope({-2, 7}, ball);
    level.Rope({1, 7}, ball);
    level.Bumper({3, 1}, {5.5f, 1});
    Object& door = level.Wall({-4.5f, -2.5f}, {-2, -3.2f});
    level.Mover(door, {4, 0}, 2, 0.8f);
    level.Goal({1, -6}).OverrideHoopScale = 1.25f;
}

void Finale(LevelSketch& level) {
    Body& ball = level.Ball({0, 3});
    level.Rope({-3, 6.5f}, ball);
    level.Rope({3, 6.5f}, ball);
    // The peg is 4.2 above the ball, so this rope has 1.3 of slack. After the other two are cut,
    // it catches the ball at about y 1.7 until it is cut as well.
    level.Rope({0, 7.2f}, ball, {.Length = 5.5f});
    level.Bumper({-3, -0.5f}, {-5, -0.5f});
    level.Star({0, -2}, {2, 0}, 1.5f);
    level.Goal({-2, -6}, {4, 0}, 2.5f).OverrideHoopScale = 1.2f;
}

struct LevelDesign {
    const char* Name;
    void (*Draw)(LevelSketch&);
};

// The order here is the order of play, and the names become the templates' names.
constexpr LevelDesign kLevels[] = {
    {"Two Ropes", TwoRopes},
    {"Swing", Swing},
    {"Slack Rope", SlackRope},
    {"Pad", Pad},
    {"Moving Hoop", MovingHoop},
    {"Wrecking Ball", WreckingBall},
    {"Three Ropes", ThreeRopes},
    {"Sliding Door", SlidingDoor},
    {"Trolley", Trolley},
    {"Bank Shot", BankShot},
    {"Elevator", Elevator},
    {"Pad Swing", PadSwing},
    {"Chain and Door", ChainAndDoor},
    {"Finale", Finale},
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

// Gives one entry more than the table: indices 0 and 1 both hold Two Ropes, and the last level's
// number equals its index.
std::vector<Ref<LemraLevel>> HandMadeLevels() {
    std::vector<Ref<LemraLevel>> levels = DrawAll(false);
    // Level numbers start at 1, so the first entry stands in for a level 0 that is never played.
    levels.insert(levels.begin(), levels.front());
    return levels;
}

std::vector<Ref<LemraLevel>> MirroredLevels() {
    return DrawAll(true);
}

// Drawn on a plain scene object, not a template, and without losing edges, so missing the hoop
// doesn't lose anything here.
void AddIntroLevel() {
    LevelSketch intro(NewObject("IntroLevel"));
    Body& ball = intro.Ball({0, 0});
    intro.Rope({0, 3.2f}, ball);
    intro.StartHoop({0, -5.5f});
    // The intro's ball has nowhere to go after its hoop, and rests out of sight.
    intro.Wall({-3, -17}, {3, -17});
}

}
