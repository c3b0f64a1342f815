/*
 * Each step, an animator takes at most one transition, moves its clip's time on, and lays the
 * sampled pose over the rest pose of its targets. Entering a clip, by a transition or by `Play`,
 * resets the time, the next cue and the fade, and keeps the pose then shown as the one to fade
 * from, even in the middle of another fade. Cues are gathered as time moves and raised after the
 * poses are written.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/roster.h"

namespace recess {
namespace {

RunScoped<Roster<Animator>> g_Animators;

}

Animator::Animator(std::shared_ptr<const AnimationGraph> graph) : m_Graph(std::move(graph)) {
    // `m_Clip` starts at 0 and indexes the clips unchecked, so the graph may not be empty.
    if (!m_Graph || m_Graph->Clips.empty()) RaiseFault("An animator needs at least one clip");
}

Animator::Animator(AnimationGraph graph) : Animator(std::make_shared<const AnimationGraph>(std::move(graph))) {}

void Animator::SetFlag(const std::string& name, bool value) {
    if (value) {
        m_Flags.insert(name);
    } else {
        m_Flags.erase(name);
    }
}

float Animator::Float(const std::string& name) const {
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? 0 : found->second;
}

void Animator::Play(const std::string& clip, float time) {
    Enter(clip, 0);
    const auto& cues = m_Graph->Clips[m_Clip].Cues;
    // Must follow `Enter`, which zeroes both fields. With cues at 0.2 and 0.5, playing from 0.5
    // skips the first and leaves the second next.
    m_Time = std::max(time, 0.f);
    m_NextCue = std::ranges::lower_bound(cues, m_Time, {}, &Clip::Cue::Time) - cues.begin();
}

void Animator::AdvanceAll() {
    g_Animators->ForEach([](Animator& animator) {
        // A negative speed counts as 0, because `m_NextCue` only moves forward within a round and
        // time must not fall behind it.
        Guard(&animator, "animation", [&] { animator.Advance(Time::Delta() * std::max(animator.Speed, 0.f)); });
    });
}

void Animator::OnEnabled() {
    g_Animators->Add(*this);
}

void Animator::FindBones() {
    for (const Clip& clip : m_Graph->Clips) {
        for (const Clip::Track& track : clip.Tracks) {
            if (std::ranges::count(m_Bones, track.Target, &Bone::Name) > 0) continue;
            m_Bones.push_back({track.Target, track.Target.empty() ? Ref(Owner()) : Owner().FindChild(track.Target)});
            if (!m_Bones.back().Target) RaiseFault("The clip " + clip.Name + " finds no object named " + track.Target);
        }
    }
}

void Animator::Advance(float seconds) {
    if (m_Bones.empty()) FindBones();
    // Comes before time moves, so a clip that ends in this step shows its last pose before an
    // `AtEnd` transition can leave it.
    TakeTransition();
    const std::vector<std::string> cues = PlayOn(seconds);

    m_FadeTime += seconds;
    // A fade of 0 gives 1 without dividing; 0.05 seconds into a fade of 0.2 gives 0.25.
    const float blend = m_FadeTime < m_FadeLength ? m_FadeTime / m_FadeLength : 1;
    for (Bone& bone : m_Bones) {
        if (!bone.Target) continue;
        Pose pose = Sample(bone);
        if (blend < 1) {
            pose = {Lerp(bone.FadeFrom.Position, pose.Position, blend),
                    Slerp(bone.FadeFrom.Rotation, pose.Rotation, blend), Lerp(bone.FadeFrom.Scale, pose.Scale, blend)};
        }
        Show(bone, pose);
    }
    // Last, because a subscriber may change the clip or destroy the targets.
    for (const std::string& cue : cues) OnCue.Raise(cue);
}

void Animator::TakeTransition() {
    const auto found = std::ranges::find_if(m_Graph->Transitions, [this](const Transition& t) { return Allows(t); });
    if (found == m_Graph->Transitions.end()) return;
    m_Triggers.erase(found->Trigger);
    Enter(found->To, found->Fade);
}

bool Animator::Allows(const Transition& transition) const {
    if (!transition.From.empty() && transition.From != CurrentClip()) return false;
    if (!transition.If.empty() && !Flag(transition.If)) return false;
    if (!transition.Unless.empty() && Flag(transition.Unless)) return false;
    // Stays true from the end of a looping clip's first round until the next `Enter`, and never
    // becomes true for a posed clip.
    if (transition.AtEnd && !m_PlayedThrough) return false;
    // Only a trigger restarts the playing clip; a flag would do so every frame.
    return transition.Trigger.empty() ? transition.To != CurrentClip() : m_Triggers.contains(transition.Trigger);
}

void Animator::Enter(const std::string& clip, float fade) {
    const auto found = std::ranges::find(m_Graph->Clips, clip, &Clip::Name);
    if (found == m_Graph->Clips.end()) RaiseFault("The animator has no clip named " + clip);
    m_Clip = found - m_Graph->Clips.begin();
    m_NextCue = 0;
    m_Time = m_FadeTime = 0;
    m_PlayedThrough = false;
    m_FadeLength = fade;
    for (Bone& bone : m_Bones) bone.FadeFrom = bone.Shown;
}

std::vector<std::string> Animator::PlayOn(float seconds) {
    const Clip& clip = m_Graph->Clips[m_Clip];
    std::vector<std::string> passed;
    if (!clip.PosedBy.empty()) {
        const float span = clip.PoseTo - clip.PoseFrom;
        // From -1 to 1 with a length of 2, a value of 0.5 gives a share of 0.75 and a time of 1.5.
        // No cue is passed this way.
        const float share = span == 0 ? 0 : (Float(clip.PosedBy) - clip.PoseFrom) / span;
        m_Time = Clamp01(share) * clip.Length;
        return passed;
    }
    const auto passCues = [&] {
        while (m_NextCue < clip.Cues.size() && clip.Cues[m_NextCue].Time <= m_Time) {
            passed.push_back(clip.Cues[m_NextCue++].Name);
        }
    };
    m_Time += seconds;
    passCues();
    if (m_Time < clip.Length) return passed;

    m_PlayedThrough = true;
    if (clip.Loops && clip.Length > 0) {
        // With a length of 1, a step of 0.3 from 0.9 has passed the cues up to 1.2; time wraps to
        // 0.2 and the cues up to there pass too. However long the step, a cue passes at most
        // twice.
        m_Time = Wrap(m_Time, clip.Length);
        m_NextCue = 0;
        passCues();
    } else {
        m_Time = clip.Length;
    }
    return passed;
}

Animator::Pose Animator::Sample(const Bone& bone) const {
    // Starts neutral, so a bone that has no track in this clip returns to rest. Several tracks on
    // one channel combine.
    Pose pose;
    for (const Clip::Track& track : m_Graph->Clips[m_Clip].Tracks) {
        if (track.Target != bone.Name) continue;
        const Vector3 value = track.Sample(m_Time);
        switch (track.Drives) {
            case Clip::Channel::Position: pose.Position += value; break;
            case Clip::Channel::Rotation: pose.Rotation *= FromEuler(value); break;
            case Clip::Channel::Scale: pose.Scale *= value; break;
        }
    }
    return pose;
}

void Animator::Show(Bone& bone, const Pose& pose) {
    Object& target = *bone.Target;
    // A value other than the one last written came from elsewhere and becomes the rest. With rest
    // 2 and offset 0.5, 2.5 was written; a target now found at 7 is shown at 7.5.
    if (target.LocalPosition() != bone.Written.Position) bone.Rest.Position = target.LocalPosition();
    if (target.LocalRotation() != bone.Written.Rotation) bone.Rest.Rotation = target.LocalRotation();
    if (target.LocalScale() != bone.Written.Scale) bone.Rest.Scale = target.LocalScale();

    const Pose local{bone.Rest.Position + pose.Position, bone.Rest.Rotation * pose.Rotation,
                     bone.Rest.Scale * pose.Scale};
    // An idle channel is not written, since any write teleports a body.
    if (local.Position != target.LocalPosition()) target.SetLocalPosition(local.Position);
    if (local.Rotation != target.LocalRotation()) target.SetLocalRotation(local.Rotation);
    if (local.Scale != target.LocalScale()) target.SetLocalScale(local.Scale);
    // Read back, so that a value the setter altered slightly is not taken for an outside write
    // next time.
    bone.Written = {target.LocalPosition(), target.LocalRotation(), target.LocalScale()};
    bone.Shown = pose;
}

}
