#pragma once

#include "services/challenges/challenge.h"

namespace recess {

class Image;
class Label;
class Slider;

/// Shows one challenge, refreshed four times a second. Every field is optional.
class ChallengeDisplayer : public Component {
public:
    Ref<Challenge> ChallengeToDisplay;
    Ref<Label> ChallengeDescription;
    Ref<Slider> ChallengeProgressJauge;
    Ref<Image> ChallengeProgressFill;
    Ref<Label> ChallengeProgressText;

    virtual void DisplayCurrentChallengeState();

protected:
    void OnFirstFrame() override;
};

}
