/*
 * Checks how snakes eat, steer, die, hunt and flee, and how the planet's orbs are replaced. Most
 * tests begin with StartMatch, which stops the snakes and blinds the bots; they then put an orb or
 * a body part where a collision is wanted and run a few frames for physics to notice it. Since
 * nothing else moves, scores and orb counts can be compared exactly with values read just before.
 */
#include "tests/games/arena/snake_arena_test.h"

namespace recess::snakes {
namespace {

using testing::Contains;
using testing::Not;

// A human's factor is 1 and a bot's is 2, so an orb of 3 gives the human 3 and an orb of 1 gives a
// bot 2. The speed of 0.1 is the whole gain of one orb, because StartMatch set it to 0.
TEST_F(SnakeArena, AnOrbGivesItsValueTimesTheSnakesOwnAndOneSegment) {
    StartMatch();
    PlayerSnake& human = Human();
    const std::size_t segments = human.allBodyPart.size();
    OrbAt(human, 3);
    Frames(3);
    EXPECT_EQ(human.Pilot()->CurrentScore(), 3);
    EXPECT_EQ(human.allBodyPart.size(), segments + 1) << "at most one segment an orb";
    EXPECT_EQ(human.totalOrbEat, 3);
    EXPECT_EQ(human.currentOrbEat, 0);
    EXPECT_FLOAT_EQ(human.moveSpeed, 0.1f) << "a tenth faster";
    EXPECT_THAT(VisibleTexts(), Contains("+3"));

    EnemySnake& bot = *Bots().front();
    // Bots start with points and orbs already counted, so both are read before the orb is laid and
    // only the differences are checked.
    const int score = bot.Pilot()->CurrentScore(), before = bot.totalOrbEat;
    OrbAt(bot, 1);
    Frames(3);
    EXPECT_EQ(bot.Pilot()->CurrentScore(), score + 2) << "bots count twice";
    EXPECT_EQ(bot.totalOrbEat, before + 2);
    // The sizes follow the total from before this orb.
    EXPECT_FLOAT_EQ(bot.allBodyPart.back()->Owner().LocalScale().x, 1 + static_cast<float>(before) / 40);
}

TEST_F(SnakeArena, TheHeadTurnsTheWayTheFingerMovesAndStaysUprightUnderThePlanet) {
    for (const bool underneath : {false, true}) {
        StartMatch();
        Object& root = Human().Owner();
        // Turning up by 130 degrees about the right axis gives a height of 51.4 * cos(130), about
        // -33, which is well under the planet. The planet's centre is the origin, so the unit
        // position is also the outward direction.
        const Quaternion there = AroundAxis(kRight, underneath ? 130.f : 0.f);
        root.SetPosition(there * kUp * 51.4f).SetRotation(there);
        const Vector3 outward = Unit(root.Position());
        m_Hand.Down(Hand::ScreenCentre());
        // Equal movement right and up must turn the head halfway between the root's right and
        // forward. The finger stays down during the half second that follows, so the turn can
        // finish before the checks.
        Perform(m_Hand.Slide(Hand::ScreenCentre() + Vector2(200, 200), 10 * Time::kFrame));
        Play(0.5f);
        const Object& head = *Human().SnakeHead;
        EXPECT_THAT(head.Up(), IsNear(outward, 0.01f)) << "underneath: " << underneath;
        EXPECT_THAT(head.Forward(), IsNear(Unit(root.Right() + root.Forward()), 0.01f)) << "underneath: " << underneath;
        m_Hand.Up();
    }
}

TEST_F(SnakeArena, BotsStartAsLongAsTheirScoreAndSizedByIt) {
    // Launched without StartMatch, which would set the speeds checked below to 0. A score of 8,
    // for example, means 9 segments, a speed of 20.8, a head of 2.2 and body parts of 1.2.
    Launch("snake-arena");
    Frames(2);
    ASSERT_EQ(Bots().size(), 5u);
    for (const auto& bot : Bots()) {
        const int extra = bot->Pilot()->CurrentScore();
        EXPECT_GE(extra, 1);
        EXPECT_LE(extra, 19);
        EXPECT_EQ(Count(bot->allBodyPart), extra + 1);
        EXPECT_FLOAT_EQ(bot->moveSpeed, 20 + 0.1f * static_cast<float>(extra));
        EXPECT_FLOAT_EQ(bot->SnakeHead->LocalScale().x, 2 + static_cast<float>(extra) / 40);
        EXPECT_FLOAT_EQ(bot->allBodyPart.front()->Owner().LocalScale().x, 1 + static_cast<float>(extra) / 40);
    }
    EXPECT_EQ(Human().Pilot()->CurrentScore(), 0);
}

TEST_F(SnakeArena, ABotThatRunsIntoTheHumanDiesIntoOrbsAndCountsAsAKill) {
    StartMatch();
    // Held as a Ref and not as a plain reference, because the last check asks whether the object
    // still exists after its removal.
    const Ref<EnemySnake> bot = Bots().front();
    const int segments = Count(bot->allBodyPart);
    const int orbs = OrbsOnThePlanet();
    const Vector3 tail = Human().allBodyPart.front()->Owner().Position();
    // Places the bot 1.5 beyond the human's tail on the line from head to tail. It then meets a
    // body part far from the human's head, so that only the bot dies.
    bot->Owner().SetPosition(tail + 1.5f * Unit(tail - Human().SnakeHead->Position()));
    Frames(3);
    ASSERT_TRUE(bot->isDead);
    EXPECT_FALSE(bot->Pilot()->IsAlive);
    EXPECT_EQ(Human().GetNbKills(), 1);
    EXPECT_FALSE(Human().isDead);
    EXPECT_EQ(OrbsOnThePlanet(), orbs + segments);
    EXPECT_THAT(VisibleTexts(), Contains("Kill + 1"));
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("5 players remaining!"));

    const int score = bot->Pilot()->CurrentScore();
    OrbAt(*bot, 1);
    Frames(3);
    EXPECT_EQ(bot->Pilot()->CurrentScore(), score) << "the dead do not eat";
    Play(2.6f);
    EXPECT_FALSE(bot) << "its top object is removed";
}

TEST_F(SnakeArena, TheHumanWhoTouchesABotLeavesItsSegmentsAsOrbsAndLosesTwoSecondsLater) {
    StartMatch();
    PlayerSnake& human = Human();
    // One orb first, so that the human has two segments and the count of orbs left behind says
    // more than a single one would.
    OrbAt(human, 1);
    Frames(3);
    const int segments = Count(human.allBodyPart);
    ASSERT_EQ(segments, 2);
    const int orbs = OrbsOnThePlanet();
    // Brings the bot's last segment to the human's head, the reverse of the bot's collision above:
    // the snake whose head touches a body is the one that dies.
    Bots().front()->allBodyPart.back()->Owner().SetPosition(human.SnakeHead->Position());
    Frames(3);
    ASSERT_TRUE(human.isDead);
    Play(0.1f);
    EXPECT_EQ(OrbsOnThePlanet(), orbs + segments);
    EXPECT_TRUE(std::ranges::none_of(human.allBodyPart, [](const auto& part) { return bool(part); }))
        << "the segments are gone";
    EXPECT_THAT(ShownPanels(), Not(Contains("IO_DEAD")));
    Play(2);
    EXPECT_THAT(ShownPanels(), Contains("IO_DEAD"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 1), 1);
    EXPECT_THAT(EventNames("haptic"), Contains("failure"));
}

TEST_F(SnakeArena, ABotHuntsTheOrbsItSensesOneAtATimeAndGivesUpOnOneAfterTwoSeconds) {
    StartMatch();
    EnemySnake& bot = *Bots().front();
    NearDetectionController& zone = *bot.detection;
    // Out of everyone's reach.
    const Vector3 aside = bot.Owner().Position() + 12.f * bot.Owner().Right();
    OrbBehavior& first = OrbAt(aside, 1);
    OrbBehavior& second = OrbAt(aside, 1);
    // The list is filled by hand because StartMatch switched the zone off. The bot's speed is 0,
    // so it can't reach the first orb and has to give it up; with both orbs at one point, the
    // order of the list decides which comes first.
    zone.targetList = {first, second};
    zone.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(bot.victim.Get(), &first.Owner());
    bot.DodgePlayer(Human().SnakeHead);
    EXPECT_FALSE(bot.dodging) << "a hunt comes first";

    Play(2.1f);
    EXPECT_EQ(bot.victim.Get(), &second.Owner()) << "it forgot the first";
    EXPECT_EQ(Count(zone.targetList), 1);
}

TEST_F(SnakeArena, AFleeingBotWhosePursuerIsGoneFleesOnUntilItsTimeIsUp) {
    StartMatch();
    EnemySnake& bot = *Bots().front();
    // This takes effect only because StartMatch ended the hunts; a bot with a victim ignores it.
    // The pursuer is then destroyed at once, so the flight has to go on without it for the rest of
    // its two seconds.
    bot.DodgePlayer(Human().allBodyPart.front()->Owner());
    DestroyNow(Human().allBodyPart.front()->Owner());
    Play(1);
    EXPECT_TRUE(bot.dodging);
    Play(1.1f);
    EXPECT_FALSE(bot.dodging);
    EXPECT_FALSE(bot.predator);
}

TEST_F(SnakeArena, TheSpawnerKeepsTheOrbsUpAndEachOrbOfTheDeadAddsOne) {
    StartMatch();
    const int full = OrbSpawner::Instance->nbOrbToSpawn;
    EXPECT_EQ(OrbsOnThePlanet(), full);
    FindAllInScene<OrbBehavior>().front()->Die();
    Frames(3);
    EXPECT_EQ(OrbsOnThePlanet(), full);

    EnemySnake& bot = *Bots().front();
    const int segments = Count(bot.allBodyPart);
    bot.Die();
    Frames(3);
    EXPECT_EQ(OrbsOnThePlanet(), full + segments);
    for (const auto& orb : FindAllInScene<OrbBehavior>()) {
        // Orbs that have a parent are passed over, so just the loose ones die here. The total must
        // come back to the same number, which shows that these are replaced as well.
        if (orb->Owner().Parent()) continue;
        orb->Die();
    }
    // One orb a physics step.
    Play(0.5f);
    EXPECT_EQ(OrbsOnThePlanet(), full + segments) << "the spawner makes up for each as if it had been its own";
}

}
}
