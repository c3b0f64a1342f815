#pragma once

#include "kit/widgets/buttons.h"
#include "services/ads/rewarded_button.h"

namespace recess {

/// An orange video button named `name` that carries a `T` and asks for a video under `placement`.
template <std::derived_from<RewardedButton> T>
T& VideoOffer(ObjectArg parent, std::string name, std::string caption, std::string placement,
              kit::Spot spot = kit::AtBottom(620)) {
    const Assembly assembly;
    Button& button = kit::VideoButton(parent, std::move(name), std::move(caption), spot);
    T& offer = button.Owner().Add<T>();
    offer.ShowVideoOnClick(button, std::move(placement));
    return offer;
}

}
