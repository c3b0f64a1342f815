#pragma once

#include "engine/core/component.h"

namespace recess::hoop_tower {

/// Hides menu elements until their level, and announces each once on the `POPUP` panel.
class ManageDiplayWithLevel final : public Component {
public:
    struct elementToDisplay {
        /// Its name is its identity in the store.
        Ref<Object> element;
        int level = 0;
        /// Its announcement, on the `POPUP` panel.
        Ref<Object> screenToShow;
        /// Whether the announcement starts a new daily challenge.
        bool challengePopUP = false;
    };

    static inline Ref<ManageDiplayWithLevel> Instance;

    std::vector<elementToDisplay> listElement;

    /// Leaves the announcement for the title screen.
    void Close();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
};

}
