/*
 * Connects the court's objects to the game: touches become serves and moves of the player, and a
 * ball reaching an end of the court is reported to GameManager_T as a won or lost point. Touch
 * input is gated by that manager's gameOn and canStartPlay flags. Effects are looked up by type in
 * a map filled on the first frame, and the characters and the ball both play theirs through it.
 * The camera, the spectator's head and the choice of hats work independently of one another.
 */
#include "games/fruit_tennis_sheep/tennis/court.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "games/fruit_tennis_sheep/tennis/characters.h"
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"

namespace recess::tennis {

// The ball

void BallBehaviour_T::OnFirstFrame() {
    feedBack = FeedBackManager_T::Instance();
    if (!line) line = Owner().FindInChildren<TrailRenderer>();
}

void BallBehaviour_T::OnContactEnter(const Contact& contact) {
    // Touching anything other than the ground rearms the puff, so a hit followed by two bounces
    // gives one puff, at the first bounce.
    if (!contact.Other.HasTag("Ground")) {
        countCol = 0;
        return;
    }
    if (countCol != 0) return;
    if (feedBack) feedBack->PlayParticles(typeParticule::bounce, contact.Points[0].Position, Vector3(0));
    ++countCol;
}

void BallBehaviour_T::SetColorTrail(float pourcent) {
    const auto& keys = colorWithAngle.Stops;
    for (std::size_t i = 0; i + 1 < palierGradiant.size(); ++i) {
        // A value equal to a threshold belongs to the segment below it. With thresholds 0, 50 and
        // 100, a value of 75 skips the first segment and gives t 0.5 in the second, halfway
        // between stops 1 and 2. Above the last threshold no segment matches and the colour stays
        // as it was.
        if (pourcent > palierGradiant[i + 1]) continue;
        const float t = (pourcent - palierGradiant[i]) * 100 / (palierGradiant[i + 1] - palierGradiant[i]) / 100;
        if (i + 1 < keys.size()) colorTrail = Lerp(keys[i].Value, keys[i + 1].Value, Clamp(t, 0.f, 1.f));
        break;
    }
    // Looked up here as well, because a shot may colour the trail before OnFirstFrame has run.
    if (!line) line = Owner().FindInChildren<TrailRenderer>();
    if (line)
        line->Colors = Gradient(std::vector<Gradient::Stop>{{0, kTrailYellow}, {0.2f, colorTrail}, {1, colorTrail}});
}

// The ends of the court

void OutOfBorder_T::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ball")) return;
    const Ref<GameManager_T> gm = GameManager_T::Instance();
    gm->BallOut(contact.Other);
    win ? gm->DisplayWin() : gm->DisplayLoose();
}

// The touch zone

void ControlerManager_T::OnFirstFrame() {
    gm = GameManager_T::Instance();
}

bool ControlerManager_T::Playing() const {
    return gm && gm->gameOn && gm->canStartPlay;
}

void ControlerManager_T::OnPress(const PointerEvent&) {
    // A press serves only while no game is running; once gameOn is set, touches act through the
    // drag handlers alone.
    if (!gm || gm->gameOn || !gm->canStartPlay) return;
    gm->GameStart();
    scriptPlayer->Service();
}

void ControlerManager_T::OnDragStart(const PointerEvent& event) {
    if (Playing()) lastPress = event.Position;
}

void ControlerManager_T::OnDrag(const PointerEvent& event) {
    if (!Playing()) return;
    // Each step is measured from the previous event, not from the start of the drag: positions
    // 100, 130 and 135 give steps of 30 and 5.
    scriptPlayer->MovePlayer(event.Position - lastPress);
    lastPress = event.Position;
}

void ControlerManager_T::OnDragEnd(const PointerEvent&) {
    if (Playing()) scriptPlayer->MovePlayer(Vector2(0));
}

// Effects

void FeedBackManager_T::OnFirstFrame() {
    // If two entries share a type, the later one replaces the earlier.
    for (const auto& entry : listParticules) dico[entry.type] = entry.particule;
}

void FeedBackManager_T::PlayParticles(typeParticule type, Vector3 position, Vector3 offset) {
    const auto found = dico.find(type);
    // A type with no particle system is skipped silently, so effects are optional.
    if (found == dico.end() || !found->second) return;
    found->second->Owner().SetPosition(position - offset);
    found->second->Play();
}

void FeedBackManager_T::PlayParticlesColor(typeParticule type, Vector3 position, Vector3 offset, Color color) {
    const auto found = dico.find(type);
    if (found == dico.end() || !found->second) return;
    // The colour is set before playing, so the new particles start with it, and it stays on the
    // system afterwards.
    found->second->StartColor = color;
    PlayParticles(type, position, offset);
}

void FeedBackManager_T::Show3DRichFeedback(const std::string& txt, Vector3 p, float duration, Color c, float scale,
                                           const Ref<Object>& parent) {
    Text3D& text = Copy(*RichFeedback, Owner());
    Object& object = text.Owner();
    object.SetActive(true);
    // The parent is set before scale, tilt and position, so that those are applied under it.
    if (parent) object.SetParent(parent);
    text.Text = txt;
    text.Tint = c;
    object.SetLocalScale(0).SetLocalEuler({0, 0, Random().Float(-7.5f, 7.5f)});
    const float x = p.x + Random().Float(-1, 1), y = p.y + Random().Float(0, 1);
    object.SetPosition({x, y, p.z});
    TweenScale(object, Vector3(scale), 0.15f).Ease(Ease::OutBack);
    // With a duration of 1, the text grows until 0.15 seconds, stays until 1.15 and has shrunk
    // away by 1.3.
    TweenScale(object, Vector3(0), 0.15f).Delay(duration + 0.15f).Ease(Ease::InBack).ThenDeactivate();
    // Under a parent the rise is in local space, so the text keeps moving with it; a world-space
    // tween would hold it to fixed points.
    if (parent)
        TweenLocalPosition(object, object.LocalPosition() + kUp * 2.f, 0.3f);
    else
        TweenPosition(object, object.Position() + kUp * 2.f, 0.3f);
}

// The camera

void CameraBehaviour_T::OnFirstFrame() {
    speedCameraCurrent = Time::Delta() * speedCamera;
}

void CameraBehaviour_T::OnFrame() {
    if (!player) return;
    const Vector3 own = Owner().Position();
    const float x = player->Position().x, d = x - own.x;
    float target;
    // Inside the band the camera rests. With the camera at 0, the player at 3 and a band of 2, it
    // eases toward 3.01 until the gap is below 2 again.
    if (d >= maxXToPlayer)
        target = x + 0.01f;
    else if (d <= -maxXToPlayer)
        target = x - 0.01f;
    else
        return;
    Owner().SetPosition(Lerp(own, Vector3(target, own.y, own.z), speedCameraCurrent));
}

// The spectator

void Reef_T::OnFrame() {
    const Ref<GameManager_T> gm = GameManager_T::Instance();
    if (!head || !gm || !gm->currentBall) return;
    head->LookAt(gm->currentBall->Owner().Position());
}

// Hats

Ref<Object> ManageCloths_T::GetRandomHat() const {
    // An empty list gives an empty reference, which SetIA takes as no hat, and keeps the index
    // below from reading past the end.
    if (listPossibleHats.empty()) return {};
    return listPossibleHats[static_cast<std::size_t>(Random().Int(0, Count(listPossibleHats)))];
}

}
