#pragma once

#include "engine/ui/label.h"
#include "games/slicing_timing/chainsaw/chainsaw.h"

namespace recess::slicing_timing {

/// Tells the player, once the run is over, what it came to and that a press plays on.
class RunEndLine : public Component {
public:
    Ref<PlayerChainSawController> Chainsaw;
    /// On a plate of its own, which it shows and hides.
    Ref<Label> Line;
    std::string WonText = "Tap for the next level";
    std::string LostText = "Tap to try again";

private:
    void OnFirstFrame() override;
    void Show(const std::string& text);
    /// What the line lies on, which shows and hides with it.
    Object& Plate() const;
};

}
