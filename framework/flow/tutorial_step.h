#pragma once

#include "engine/core/component.h"

namespace recess {

/// A piece of guidance that remembers having been completed, under the name of its object.
class TutorialStep : public Component {
public:
    /// Play only while not completed.
    bool PlayOnce = false;
    int PlayAtlevelX = 1;

    bool Completed() const;
    void SetComplete();

    virtual void PlayTutorial() {}
    virtual void EndTutorial() { SetComplete(); }

private:
    std::string Key() const { return "tuto" + Name(); }
};

/// Keeps a part of the screen hidden until the player reaches level `PlayAtlevelX`.
class Tutorial_HideByLevel : public TutorialStep {
public:
    Ref<Object> TargetToHide;
    Ref<Object> PlaceHolderToShow;

    void PlayTutorial() override;
};

}
