#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace recess {

/// Plays the clips of a graph on its object and that object's descendants. Disabled, it leaves them as they are.
///
/// Clips play on top of each target's rest pose. Whatever else writes a target's pose thereby sets its rest pose,
/// so a camera can be moved about and still bounce.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph);
    explicit Animator(AnimationGraph graph);

    /// A factor of scaled time; at 0 or below the animator stands still.
    float Speed = 1;
    /// Raised with the name of each cue that the playing clip passes.
    Event<const std::string&> OnCue;

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
    void SetFlag(const std::string& name, bool value);
    bool Flag(const std::string& name) const { return m_Flags.contains(name); }
    /// A number that clips posed by it follow; 0 until it is set.
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    float Float(const std::string& name) const;

    /// Goes straight to a clip, `time` seconds in. An unknown name is an engine fault.
    void Play(const std::string& clip, float time = 0);
    const std::string& CurrentClip() const { return m_Graph->Clips[m_Clip].Name; }

    /// The animation step of a frame, for every live animator.
    static void AdvanceAll();

private:
    struct Pose {
        Vector3 Position{0};
        Quaternion Rotation = kNoRotation;
        Vector3 Scale{1};
    };

    /// An object that some clip of the graph moves.
    struct Bone {
        std::string Name;
        Ref<Object> Target;
        Pose Rest;
        /// The local pose as this animator last left it.
        Pose Written;
        /// Relative to the rest pose: what is shown now, and what was shown when the fade began.
        Pose Shown;
        Pose FadeFrom;
    };

    void OnEnabled() override;

    void FindBones();
    void Advance(float seconds);
    void TakeTransition();
    bool Allows(const Transition& transition) const;
    void Enter(const std::string& clip, float fade);
    /// Moves the clip's time on and answers the cues passed.
    std::vector<std::string> PlayOn(float seconds);
    Pose Sample(const Bone& bone) const;
    static void Show(Bone& bone, const Pose& pose);

    std::shared_ptr<const AnimationGraph> m_Graph;
    std::vector<Bone> m_Bones;
    std::set<std::string> m_Triggers;
    std::set<std::string> m_Flags;
    std::map<std::string, float> m_Floats;
    std::size_t m_Clip = 0;
    std::size_t m_NextCue = 0;
    float m_Time = 0;
    bool m_PlayedThrough = false;
    float m_FadeLength = 0;
    float m_FadeTime = 0;
};

}
