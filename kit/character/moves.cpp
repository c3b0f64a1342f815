/*
 * Defines the keyframes of the moves and the graph that switches between them. Small helpers turn
 * a few poses into keys, spacing them evenly, repeating them or mirroring one side to the other.
 * Each move is a function that returns a clip keyed to limb names. BuildGraph makes Idle the hub,
 * from which a flag leads to a looping move and back, while triggers start the jump and the flip.
 */
#include "kit/character/moves.h"

#include "kit/character/body_parts.h"
#include "kit/character/character.h"

// A negative pitch swings a limb forward, and a positive roll lifts a right limb outward.
namespace recess::kit {
namespace {

using namespace anatomy;
using Keys = std::vector<Clip::Key>;

/// Goes through `values` at even times and ends where it began.
Keys Cycle(float length, const std::vector<Vector3>& values) {
    Keys keys;
    // One key more than there are values closes the loop: four values over one second give keys at
    // 0, 0.25, 0.5, 0.75 and 1, the last equal to the first. The list must not be empty, as its
    // size is a divisor.
    for (int i = 0; i <= Count(values); ++i) keys.push_back({length * i / Count(values), values[i % values.size()]});
    return keys;
}

/// Swings from `a` to `b` and back, `times` over.
Keys Swing(float length, Vector3 a, Vector3 b, int times = 1) {
    std::vector<Vector3> values;
    for (int i = 0; i < times; ++i) values.insert(values.end(), {a, b});
    return Cycle(length, values);
}

Keys Hold(Vector3 value) {
    return {{0, value}};
}

Clip& TurnPair(Clip& clip, const char* right, const char* left, Keys keys) {
    clip.Turn(right, keys);
    // A mirror across the body's middle keeps the pitch and flips yaw and roll, so {-6, 0, 30}
    // becomes {-6, 0, -30}. The right side has its copy by now.
    for (Clip::Key& key : keys) key.Value *= Vector3(1, -1, -1);
    return clip.Turn(left, std::move(keys));
}

/// The keys are the right arm's, and the left mirrors it.
Clip& TurnArms(Clip& clip, Keys keys) {
    return TurnPair(clip, kRightArm, kLeftArm, std::move(keys));
}

Clip& TurnLegs(Clip& clip, Keys keys) {
    return TurnPair(clip, kRightLeg, kLeftLeg, std::move(keys));
}

/// A scale of that height which keeps the volume.
Vector3 Squashed(float height) {
    // Height times width squared stays 1: a height of 0.8 gives a width of 1.118. The height must
    // be above zero.
    const float width = 1 / std::sqrt(height);
    return {width, height, width};
}

/// Squashes on the ground and stretches at the top of each hop.
Clip& Hop(Clip& clip, float height, int times) {
    // Both tracks need the same count, or the squash would miss the ground keys. The rig's origin
    // is at the feet, which therefore stay down as it flattens.
    return clip.Move(kRig, Swing(clip.Length, {}, {0, height, 0}, times))
        .Scale(kRig, Swing(clip.Length, Squashed(0.93f), Squashed(1.03f), times));
}

Clip Idle() {
    constexpr float kLength = 3.2f;
    Clip clip = Clip::Loop("Idle", kLength);
    return TurnArms(clip, Swing(kLength, {0, 0, 22}, {-6, 0, 30}, 3))
        .Scale(kRig, Swing(kLength, Squashed(1), Squashed(0.965f), 3))
        .Turn(kHead, Swing(kLength, {-3, 7, 3}, {-3, -7, -3}))
        .Scale(kEyes, {{2.4f, {1, 1, 1}}, {2.47f, {1, 0.12f, 1}}, {2.56f, {1, 1, 1}}});
}

Clip Jump() {
    Clip clip = Clip::Once("Jump", 0.4f);
    TurnArms(clip, {{0, {0, 0, 50}}, {0.14f, {-10, 0, 122}}, {0.4f, {0, 0, 95}}});
    return TurnLegs(clip, {{0, {10, 0, 0}}, {0.16f, {-38, 0, 20}}, {0.4f, {-6, 0, 8}}})
        .Scale(kRig, {{0, Squashed(1.1f)}, {0.07f, Squashed(1.16f)}, {0.22f, Squashed(1)}})
        .Turn(kHead, {{0, {-12, 0, 0}}, {0.4f, {6, 0, 0}}});
}

/// Short enough to fit into what is left of a held jump.
Clip Backflip() {
    Clip clip = Clip::Once("Backflip", 0.42f);
    TurnArms(clip, {{0, {0, 0, 115}}, {0.14f, {-70, 0, 25}}, {0.28f, {-70, 0, 25}}, {0.42f, {0, 0, 100}}});
    // The torso turns about the chest; turning the rig would swing the body round its feet. The
    // angle runs on to -360 instead of returning to 0, so that the flip goes all the way round.
    return TurnLegs(clip, {{0, {-20, 0, 10}}, {0.14f, {-85, 0, 8}}, {0.28f, {-85, 0, 8}}, {0.42f, {0, 0, 6}}})
        .Turn(kTorso, {{0, {0, 0, 0}}, {0.06f, {-40, 0, 0}}, {0.3f, {-310, 0, 0}}, {0.4f, {-360, 0, 0}}});
}

Clip Land() {
    Clip clip = Clip::Once("Land", 0.2f);
    // Ends at full height with the arms 22 degrees out, as Idle begins, so that one runs into the
    // other without a jerk.
    return TurnArms(clip, {{0, {0, 0, 65}}, {0.2f, {0, 0, 22}}})
        .Scale(kRig, {{0, Squashed(0.88f)}, {0.05f, Squashed(0.8f)}, {0.14f, Squashed(1.04f)}, {0.2f, Squashed(1)}});
}

Clip Run() {
    constexpr float kLength = 0.48f;
    Clip clip = Clip::Loop("Run", kLength);
    // Two hops to a cycle, one for each step of 0.24 seconds. The limbs are keyed singly because
    // the sides alternate, each arm going against the leg on its side. The head undoes most of the
    // torso's lean and twist.
    return Hop(clip, 0.08f, 2)
        .Turn(kTorso, Swing(kLength, {12, 8, 0}, {12, -8, 0}))
        .Turn(kHead, Swing(kLength, {-10, -7, 0}, {-10, 7, 0}))
        .Turn(kRightLeg, Swing(kLength, {-60, 0, 0}, {40, 0, 0}))
        .Turn(kLeftLeg, Swing(kLength, {40, 0, 0}, {-60, 0, 0}))
        .Turn(kRightArm, Swing(kLength, {50, 0, 25}, {-75, 0, 25}))
        .Turn(kLeftArm, Swing(kLength, {-75, 0, -25}, {50, 0, -25}));
}

Clip Cheer() {
    constexpr float kLength = 0.56f;
    Clip clip = Clip::Loop("Cheer", kLength);
    TurnArms(clip, Swing(kLength, {-15, 0, 95}, {-15, 0, 135}));
    TurnLegs(clip, Swing(kLength, {}, {25, 0, 10}));
    return Hop(clip, 0.25f, 1).Turn(kHead, Swing(kLength, {}, {-14, 0, 0}));
}

Clip Sad() {
    constexpr float kLength = 1.6f;
    Clip clip = Clip::Loop("Sad", kLength);
    return TurnArms(clip, Hold({-14, 0, 14}))
        .Turn(kHead, Swing(kLength, {24, 16, 0}, {24, -16, 0}))
        .Scale(kRig, Hold(Squashed(0.95f)))
        .Scale(kEyes, Hold({1, 0.45f, 1}));
}

/// The right hand draws a circle in front of the body.
Clip TurnRope() {
    constexpr float kLength = 1;
    Clip clip = Clip::Loop("TurnRope", kLength);
    // A hop of no height leaves just the squash. The right arm swings 35 degrees in pitch around
    // -90 and 33 in roll around 15, a quarter of the loop apart, which makes the circle.
    return Hop(clip, 0, 1)
        .Turn(kRightArm, Cycle(kLength, {{-55, 0, 15}, {-90, 0, 48}, {-125, 0, 15}, {-90, 0, -18}}))
        .Turn(kLeftArm, Swing(kLength, {10, 0, -30}, {0, 0, -45}))
        .Turn(kTorso, Cycle(kLength, {{6, -12, 0}, {0, -12, -4}, {-4, -12, 0}, {0, -12, 4}}))
        .Turn(kHead, Hold({0, 12, 0}));
}

/// Points at the sky with one hand and then the other.
Clip DiscoDance() {
    constexpr float kLength = 1.6f;
    Clip clip = Clip::Loop(kDances[0], kLength);
    // The left arm's list is the right one mirrored and moved on by four of its eight entries,
    // half a loop, so the hands take turns. The legs do the same with two of four. Change both
    // sides together.
    return Hop(clip, 0.07f, 4)
        .Turn(kRightArm, Cycle(kLength, {{-15, 0, 135},
                                         {-55, 0, -20},
                                         {-15, 0, 135},
                                         {-20, 0, 40},
                                         {20, 0, 35},
                                         {20, 0, 45},
                                         {20, 0, 35},
                                         {-55, 0, 0}}))
        .Turn(kLeftArm, Cycle(kLength, {{20, 0, -35},
                                        {20, 0, -45},
                                        {20, 0, -35},
                                        {-55, 0, 0},
                                        {-15, 0, -135},
                                        {-55, 0, 20},
                                        {-15, 0, -135},
                                        {-20, 0, -40}}))
        .Turn(kTorso,
              Cycle(kLength, {{0, 12, 12}, {0, 0, 0}, {0, 12, 12}, {}, {0, -12, -12}, {0, 0, 0}, {0, -12, -12}, {}}))
        .Turn(kRightLeg, Cycle(kLength, {{0, 0, 16}, {0, 0, 16}, {0, 0, 12}, {0, 0, 8}}))
        .Turn(kLeftLeg, Cycle(kLength, {{0, 0, -12}, {0, 0, -8}, {0, 0, -16}, {0, 0, -16}}))
        .Turn(kHead, Swing(kLength, {-10, 14, 6}, {-10, -14, -6}));
}

/// The hips go one way and both arms the other.
Clip SwingDance() {
    constexpr float kLength = 0.64f;
    Clip clip = Clip::Loop(kDances[1], kLength);
    // The legs hang from the torso, so their roll has to make up for its lean: -17 + 42 leaves the
    // right leg at 25 and -17 + 22 the left at 5.
    return Hop(clip, 0.02f, 2)
        .Move(kTorso, Swing(kLength, {-0.06f, 0, 0}, {0.06f, 0, 0}))
        .Turn(kTorso, Swing(kLength, {0, 22, -17}, {0, -22, 17}))
        .Turn(kHead, Swing(kLength, {0, -18, 24}, {0, 18, -24}))
        .Turn(kRightArm, Swing(kLength, {-20, 0, 90}, {-50, 0, -40}))
        .Turn(kLeftArm, Swing(kLength, {-50, 0, 40}, {-20, 0, -90}))
        .Turn(kRightLeg, Swing(kLength, {0, 0, 42}, {0, 0, -22}))
        .Turn(kLeftLeg, Swing(kLength, {0, 0, 22}, {0, 0, -42}));
}

/// Two star jumps, the second one higher and with a cartwheel.
Clip StarDance() {
    constexpr float kLength = 1.5f;
    Clip clip = Clip::Loop(kDances[2], kLength);
    TurnArms(clip, Swing(kLength, {0, 0, 18}, {0, 0, 128}, 2));
    // The second jump lasts from 0.75 to 1.5 with its top at 1.125, which is also the middle of
    // the cartwheel from 0.85 to 1.4.
    return TurnLegs(clip, Swing(kLength, {}, {0, 0, 48}, 2))
        .Move(kRig, Cycle(kLength, {{}, {0, 0.28f, 0}, {}, {0, 0.5f, 0}}))
        .Scale(kRig, Swing(kLength, Squashed(0.88f), Squashed(1.02f), 2))
        .Turn(kTorso, {{0.85f, {}}, {1.4f, {0, 0, 360}}});
}

/// Twirls on one leg and takes a bow.
Clip SpinDance() {
    Clip clip = Clip::Loop(kDances[3], 2);
    // Two whole turns, 720 degrees, are done by 1.3, so the loop restarts facing the same way. In
    // the bow the torso pitches 28 and the left leg -36, which leaves that leg near upright at -8.
    return TurnArms(clip, {{0, {0, 0, 40}},
                           {0.3f, {0, 0, 95}},
                           {1, {0, 0, 130}},
                           {1.3f, {0, 0, 90}},
                           {1.6f, {40, 0, 60}},
                           {2, {0, 0, 40}}})
        .Turn(kRig, {{0, {}}, {0.3f, {0, 130, 0}}, {1, {0, 600, 0}}, {1.3f, {0, 720, 0}}})
        .Move(kRig, {{0, {}}, {0.6f, {0, 0.12f, 0}}, {1.3f, {}}})
        .Turn(kTorso, {{1.25f, {}}, {1.6f, {28, 0, 0}}, {2, {}}})
        .Turn(kRightLeg, {{0, {}}, {0.3f, {20, 0, 70}}, {1, {20, 0, 70}}, {1.3f, {}}, {1.6f, {15, 0, -10}}, {2, {}}})
        .Turn(kLeftLeg, {{1.25f, {}}, {1.6f, {-36, 0, 0}}, {2, {}}});
}

AnimationGraph BuildGraph() {
    AnimationGraph graph{{Idle(), Jump(), Backflip(), Land()},
                         {{.To = "Jump", .Trigger = "Jump", .Fade = 0.04f},
                          {.To = "Backflip", .Trigger = "Backflip", .Fade = 0.04f},
                          {.From = "Jump", .To = "Land", .If = "Grounded", .Fade = 0.05f},
                          {.From = "Backflip", .To = "Land", .If = "Grounded", .Fade = 0.08f},
                          {.From = "Land", .To = "Idle", .AtEnd = true}}};
    for (const Clip& clip : {DiscoDance(), SwingDance(), StarDance(), SpinDance(), Cheer(), Sad(), Run(), TurnRope()}) {
        graph.Clips.push_back(clip);
        // The clip's name is also its flag. No transition joins two of these moves directly, so a
        // change of dance passes through Idle.
        graph.Transitions.push_back({.From = "Idle", .To = clip.Name, .If = clip.Name, .Fade = 0.15f});
        graph.Transitions.push_back({.From = clip.Name, .To = "Idle", .Unless = clip.Name, .Fade = 0.15f});
    }
    return graph;
}

}

std::shared_ptr<const AnimationGraph> CharacterMoves() {
    // Built once, at the first call; each later call hands out the same const graph.
    static const auto graph = std::make_shared<const AnimationGraph>(BuildGraph());
    return graph;
}

}
