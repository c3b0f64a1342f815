#pragma once

#include "engine/core/event.h"
#include "engine/ui/label.h"

namespace recess::slicing_timing {

/// Tells the player, once a run is over, what it came to and how to play on.
class RunEndLine : public Component {
public:
    /// On a plate of its own, which it shows and hides.
    Ref<Label> Line;
    /// What the line takes the place of, if anything: hidden when the line shows.
    Ref<Object> Replaces;

    /// Shows `text` a moment after each time `ended` is raised.
    void ShowOn(Event<>& ended, std::string text);

private:
    void OnFirstFrame() override;
    void Show(const std::string& text);
    /// What the line lies on, which shows and hides with it.
    Object& Plate() const;
};

}
