/*
 * Puts the whole snake arena together: collision layers, planet, camera, themes, orbs, the human's
 * snake, the bots, the leaderboard and the interface. BuildSnakeArena runs the helpers in order,
 * and each hands on what the later ones need. Segments and orbs are made once as hidden templates,
 * which the snakes and the spawner receive by reference. Each snake is a `top` object holding two
 * siblings: a root, with the head and the snake's logic, and a body, with the trailing segments. A
 * separate player object is tied to each root and enlisted on the board.
 */
#include "games/arena/snakes/scene/snake_scene.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/ui/keep_in_sight.h"
#include "games/arena/snakes/enemy_snake.h"
#include "games/arena/snakes/orbs.h"
#include "games/arena/snakes/player_snake.h"
#include "games/arena/snakes/scene/snake_models.h"
#include "games/arena/snakes/snake_match.h"
#include "games/shared/joystick.h"
#include "games/shared/match/match_screens.h"
#include "games/shared/planet.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::snakes {
namespace {

using namespace kit;

// Doubles as the planet's scale, because its mesh and collider are made for a width of 1. The
// surface therefore lies 50 units from the centre.
constexpr float kPlanetWidth = 100;
constexpr int kBots = 5;
constexpr int kOrbs = 90;
/// A head starts at this scale, and its collider is this wide at a scale of 1.
constexpr float kHeadSize = 2;
constexpr float kHeadRadius = 0.7f;
/// How far a bot notices orbs and the human's snake.
constexpr float kSenseRadius = 9;

// The collision layers, looked up by name. Human and bots have separate head and body layers, so
// that a head can hit the other side's segments without hitting its own.
struct Layers {
    Layer Planet = Layer::Named("Planet");
    Layer PlayerHead = Layer::Named("PlayerHead");
    Layer PlayerBody = Layer::Named("PlayerBody");
    Layer BotHead = Layer::Named("BotHead");
    Layer BotBody = Layer::Named("BotBody");
    Layer Orb = Layer::Named("Orb");
    Layer Sense = Layer::Named("Sense");
};

/// A snake never touches itself, and bots pass through each other. Orbs and senses see only what they must.
Layers SetUpLayers() {
    const Layers l;
    const std::pair<Layer, LayerMask> rules[] = {
        {l.Planet, {l.PlayerHead, l.PlayerBody, l.BotHead, l.BotBody}},
        {l.PlayerHead, {l.Planet, l.BotHead, l.BotBody, l.Orb, l.Sense}},
        {l.PlayerBody, {l.Planet, l.BotHead, l.Sense}},
        {l.BotHead, {l.Planet, l.PlayerHead, l.PlayerBody, l.Orb}},
        {l.BotBody, {l.Planet, l.PlayerHead}},
        {l.Orb, {l.PlayerHead, l.BotHead, l.Sense}},
        {l.Sense, {l.Orb, l.PlayerHead, l.PlayerBody}},
    };
    // Each layer is cut off from all others before its own row is applied. Every pair stands in
    // the table from both sides, so a link that a later row clears is set again by that same row.
    // A new pair must be added to both rows too.
    for (const auto& [layer, sees] : rules) {
        Physics::SetLayersCollide(layer, kAllLayers, false);
        Physics::SetLayersCollide(layer, sees, true);
    }
    return l;
}

/// Keeps the sun over the camera's shoulder wherever on the planet it looks, as the world has no one down.
class SunOverShoulder final : public Component {
    void OnLateFrame() override {
        const Object& eye = Owner();
        // The direction is rebuilt from the camera's own axes: mostly forward, some to the right
        // and some down. It is set late in the frame because the camera rides on the snake and
        // turns with it.
        Environment::Current().SunDirection = Unit(0.85f * eye.Forward() + 0.35f * eye.Right() - 0.4f * eye.Up());
    }
};

/// Crunches as the human's snake eats, booms for each bot it gets, and groans when it dies.
class SnakeSounds final : public Component {
public:
    Ref<PlayerSnake> Snake;

private:
    void OnFrame() override {
        // The two counters are added up because Eat moves points from one to the other. At a step
        // of 1, an orb worth 3 leaves `currentOrbEat` at 0 and raises `totalOrbEat` by 3, so the
        // current count alone would show nothing.
        const int eaten = Snake->totalOrbEat + Snake->currentOrbEat, kills = Snake->GetNbKills();
        // Only a rise since the last frame counts, so two orbs eaten within one frame make a
        // single sound.
        if (eaten > m_Eaten) PlaySound(Sound::Eat);
        if (kills > m_Kills) PlaySound(Sound::Explosion);
        // `isDead` stays set after the death, so the remembered value keeps the groan from
        // sounding again on each frame.
        if (Snake->isDead && !m_Dead) PlaySound(Sound::Lose);
        m_Eaten = eaten;
        m_Kills = kills;
        m_Dead = Snake->isDead;
    }

    int m_Eaten = 0;
    int m_Kills = 0;
    bool m_Dead = false;
};

/// Pops an orb's look in and keeps it turning.
class Twinkle final : public Component {
    void OnFirstFrame() override {
        constexpr float kPopSeconds = 0.35f, kTurnSeconds = 3;
        // Starts from nothing so that the tween has something to grow from. This component sits on
        // the orb's look and not on the orb, so the collider keeps its full size meanwhile.
        Owner().SetLocalScale(0);
        TweenScale(Owner(), Vector3(1), kPopSeconds).Ease(Ease::OutBack);
        TweenAroundLocal(Owner(), kUp, 360, kTurnSeconds).Repeat();
    }
};

// The collider's radius of 0.5 is scaled by 100 to the 50 units of the visible ground. The scale
// has to be set before DecoratePlanet, which reads it to find the surface.
PlanetScript& AddPlanet(const Layers& layers) {
    Object& planet = NewObject("Planet").SetLocalScale(kPlanetWidth).SetLayer(layers.Planet);
    auto& gravity = planet.Add<PlanetScript>();
    planet.Add<SphereCollider>(0.5f);
    Backdrop(planet, "Ground", Shared(PlanetGround));
    DecoratePlanet(planet);
    return gravity;
}

// What a snake copies while it plays: a segment as it grows, an orb for what it leaves behind.
// Human and bots need different segments, for their layers and tags, but share the same orb.
struct Templates {
    Ref<SnakeBodyPart> Segment;
    Ref<OrbBehavior> LeftOrb;
};

// Makes the segment that a snake copies for each growth. The layer decides whose heads can hit it,
// and the gravity body ties it to the planet.
SnakeBodyPart& SegmentTemplate(PlanetScript& planet, Layer layer, std::string_view tag) {
    Object& segment = NewTemplate("Segment").SetTag(std::string(tag)).SetLayer(layer);
    auto& rigid = segment.Add<Body>();
    rigid.Drag = 4;
    // Slightly smaller than the bead, whose radius is 1, so beads overlap a little on the screen
    // before they touch in the physics.
    segment.Add<SphereCollider>(0.9f);
    segment.Add<PlayerGravityBody>().attractorPlanet = planet;
    Model(segment, "Bead", Shared(SegmentBead));
    return segment.Add<SnakeBodyPart>();
}

OrbBehavior& OrbTemplate(std::string name, MeshPtr look, int value, Layer layer, ParticleSystem& burst) {
    Object& orb = NewTemplate(std::move(name)).SetTag(std::string(OrbBehavior::kTag)).SetLayer(layer);
    // A trigger reports the snake that reaches it without blocking its way.
    orb.Add<SphereCollider>(0.8f).SetTrigger();
    Unlit(orb, "Glow", std::move(look)).Add<Twinkle>();
    auto& behaviour = orb.Add<OrbBehavior>();
    behaviour.orbValue = value;
    behaviour.dieParticles = burst;
    return behaviour;
}

/// Where the snake starts: its head resting on the planet's surface along `up`, facing along `forward`.
Object& SnakeRoot(Object& top, Vector3 up, Vector3 forward) {
    Object& root = top.AddChild("Root");
    // The planet's centre is taken to be the origin. The distance is 50 for the planet and 2 * 0.7
    // for the scaled head, so the root sits at 51.4 and the head just touches the ground.
    root.SetPosition(up * (kPlanetWidth / 2 + kHeadSize * kHeadRadius));
    // `forward` may point into or out of the ground, so it is flattened first. It must not be
    // parallel to `up`, or no heading would be left.
    root.SetRotation(Facing(ProjectOnPlane(forward, up), up));
    auto& rigid = root.Add<Body>();
    rigid.Drag = 4;
    return root;
}

/// A tag over a snake, which the planet hides when the snake is round the other side.
IOInfoDisplayer3D& AddTag(Object& root, Vector3 position) {
    IOInfoDisplayer3D& tag = AddNameTag(root, position, 1.3f);
    // Inactive parts are searched as well, so that one switched on later is hidden by the planet
    // like the rest.
    for (const auto& sprite : tag.Owner().FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        sprite->AlwaysOnTop = false;
    }
    for (const auto& text : tag.Owner().FindAllInChildren<Text3D>(Search::IncludeInactive)) text->AlwaysOnTop = false;
    return tag;
}

// The collider is scaled with the head, from 0.7 to 1.4 units at the start. The eyes carry the tag
// that Tint skips, so the skull takes the player's colour and the face keeps its own.
Object& AddHead(Object& root, Layer layer, std::string_view tag) {
    Object& head = root.AddChild("Head").SetTag(std::string(tag)).SetLayer(layer).SetLocalScale(kHeadSize);
    head.Add<SphereCollider>(kHeadRadius);
    Model(head, "Skull", Shared(HeadBall));
    Model(head, "Eyes", Shared(SnakeEyes, kInk)).SetTag(std::string(Snake::kUntinted));
    return head;
}

// Gives either kind of snake its head, its templates and a first segment. The head must already be
// in its final place, since the segment is positioned from it.
void Furnish(Snake& snake, Object& top, Object& head, const Templates& templates) {
    snake.SnakeHead = head;
    // The body hangs beside the root and not below it. Under the root, the segments would be
    // carried along rigidly instead of trailing behind the head.
    snake.body = top.AddChild("Body");
    snake.bodyPartTemplate = templates.Segment;
    snake.orbTemplate = templates.LeftOrb;
    // One head's width, 2 units, behind the head. That is within the distance at which a segment
    // rests, so it stays put until the head moves off.
    const Vector3 behind = head.Position() - head.Forward() * kHeadSize;
    SnakeBodyPart& first = Copy(*templates.Segment, behind, kNoRotation, snake.body);
    first.beforePart = head;
}

/// The points that pop up beside the human's snake, copied from a hidden text that rides along.
void AddPointsTemplate(Object& root, FeedbackManager& feedback) {
    auto& points = root.AddChild("Points").SetLocalPosition({2.5f, 3, 1}).Add<Text3D>("", 2.2f, kWhite);
    points.FacesCamera = points.AlwaysOnTop = true;
    points.Effects.OutlineWidth = 0.15f;
    points.Owner().SetActive(false);
    feedback.RichFeedback = points;
}

// Builds the human's snake on top of the planet, with its sounds, its camera and its player. The
// player only points to the root here; it becomes the snake's pilot on its own first frame.
PlayerSnake& AddPlayerSnake(PlanetScript& planet, const Layers& layers, const Templates& templates,
                            IOLeaderboard_Pelko& board, Camera& camera, FeedbackManager& feedback) {
    Object& top = NewObject("PlayerSnake");
    Object& root = SnakeRoot(top, kUp, kForward);
    auto& snake = root.Add<PlayerSnake>();
    snake.attractorPlanet = planet;
    Object& head = AddHead(root, layers.PlayerHead, "Player");
    head.Add<KeepInSight>();
    snake.pivotTargetPosition = root.AddChild("Target");
    Furnish(snake, top, head, templates);
    snake.InfoDisplayer3D = AddTag(root, {0, 2, 3.4f});
    AddPointsTemplate(root, feedback);
    root.Add<SnakeSounds>().Snake = snake;

    // As a child of the root the camera follows the snake round the planet and turns with it. It
    // hangs 62 above and 10 behind, and looks 62 down and 14 forward, so it aims at a point 4
    // units ahead of the root. The snake's forward is up on the screen.
    camera.Owner().SetParent(root, Keep::LocalPose);
    camera.Owner().SetLocalPosition({0, 62, -10}).SetLocalRotation(Facing(Vector3(0, -62, 14), kForward));
    camera.Owner().Add<SunOverShoulder>();

    auto& you = NewObject("You").Add<IOPlayer_Pelko>();
    you.HumanPlayer = true;
    you.PlayerName = "YOU";
    you.PlayerColor = kYellow;
    you.ControlledSnake = root;
    board.Enlist(you);
    return snake;
}

// Builds one bot on its own spot of the planet, with a zone that notices orbs and the human's
// snake, and a player to score for it.
void AddBotSnake(int index, PlanetScript& planet, const Layers& layers, const Templates& templates,
                 IOLeaderboard_Pelko& board, ParticleSystem& burst) {
    // One colour for each bot, and none is the human's yellow. With more bots than colours the
    // list would start again from red.
    constexpr Color kColors[] = {kRed, kBlue, kPurple, kOrange, kPink};
    // Round the planet, away from the human's start and from the way it sets off.
    const float around = 360.f * (static_cast<float>(index) + 0.5f) / kBots;
    // Even bots start 75 degrees from the top and odd ones 110, which is past the equator. With
    // five bots, index 0 stands at 36 degrees round and 75 down, index 1 at 108 and 110, index 2
    // at 180 and 75.
    const float down = 75 + 35 * static_cast<float>(index % 2);
    const Vector3 up = AroundAxis(kUp, around) * (AroundAxis(kRight, down) * kUp);

    Object& top = NewObject("Bot");
    Object& root = SnakeRoot(top, up, AroundAxis(kUp, around) * kForward);
    auto& snake = root.Add<EnemySnake>();
    snake.attractorPlanet = planet;
    snake.dieParticle = burst;
    Object& head = AddHead(root, layers.BotHead, "Enemy");
    Furnish(snake, top, head, templates);
    snake.InfoDisplayer3D = AddTag(root, kUp * 3.6f);

    // The zone has a layer of its own, so it meets only orbs and the human's head and segments.
    // Its body is kinematic, so forces do not pull it away from the root.
    Object& zone = root.AddChild("Sense").SetLayer(layers.Sense);
    zone.Add<Body>().SetKinematic(true);
    zone.Add<SphereCollider>(kSenseRadius).SetTrigger();
    zone.Add<NearDetectionController>().snakeController = snake;

    auto& bot = NewObject("Rival").Add<IOPlayer_Pelko>();
    bot.PlayerColor = kColors[index % std::size(kColors)];
    bot.ControlledSnake = root;
    board.Enlist(bot);
}

}

// Builds the scene from the ground up. The planet precedes the themes, templates and orbs that
// refer to it, and every snake is enlisted before the results rows are counted, which makes six:
// the human and five bots.
void BuildSnakeArena() {
    const Layers layers = SetUpLayers();
    auto& match = NewObject("GameManager").Add<GameManager_Pelko>();
    Camera& camera = Stage(Mood::Day, {0, 80, -30}, {0, 50, 0}, 55);
    Environment::Current().FogStart = 70;
    // The fog closes exactly at the far plane, so distant things fade out before they would be cut
    // off.
    Environment::Current().FogEnd = camera.FarPlane = 220;

    PlanetScript& planet = AddPlanet(layers);
    auto& levels = NewObject("Levels").Add<LevelManager_Pelko>();
    AddPlanetThemes(levels, camera, planet.Owner());

    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();

    // The burst is one live system shared by all bots, while the crunch is a template that the
    // orbs refer to.
    ParticleSystem& burst = Sparkle(NewObject("Burst"), kWhite);
    ParticleSystem& crunch = Spawnable(Sparkle(NewTemplate("Crunch"), kYellow));

    auto& board = NewObject("Leaderboard").Add<IOLeaderboard_Pelko>();
    board.Match = match;

    Templates player{.Segment = SegmentTemplate(planet, layers.PlayerBody, "Player")};
    Templates bots{.Segment = SegmentTemplate(planet, layers.BotBody, "Enemy")};
    auto& spawner = NewObject("Orbs").Add<OrbSpawner>();
    spawner.planetLevel = planet.Owner();
    spawner.nbOrbToSpawn = kOrbs;
    spawner.allOrbTemplates = {OrbTemplate("Orb", Shared(OrbGem, kDiamond), 1, layers.Orb, crunch),
                               OrbTemplate("BigOrb", Shared(OrbGem, kPurple), 3, layers.Orb, crunch),
                               OrbTemplate("StarOrb", Shared(OrbStar), 5, layers.Orb, crunch)};
    // Dead snakes leave the plain gem, the first in the list. It can be filled in only now, since
    // the orb templates are made after the segments.
    player.LeftOrb = bots.LeftOrb = spawner.allOrbTemplates.front();

    // The human's snake comes first, so that its player heads the board.
    AddPlayerSnake(planet, layers, player, board, camera, feedback);
    for (int i = 0; i < kBots; ++i) AddBotSnake(i, planet, layers, bots, board, burst);
    // The results rank everyone; the rows of the best still show three.
    board.PlayerScoresToDisplay = Count(board.InGamePlayers);

    AddSnakeInterface(match, board);
    AddSounds(Music::Playful);
}

}
