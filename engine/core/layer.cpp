#include "engine/core/layer.h"

#include "engine/core/fault.h"
#include "engine/math/scalar.h"

namespace recess {

// The names last as long as the process, so that a layer may be kept in a constant.
Layer Layer::Named(std::string_view name) {
    constexpr int kLayerCount = 32;
    static std::vector<std::string> names{"Default", "UI"};

    const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index == kLayerCount) RaiseFault(fmt::format("no layer is free for \"{}\"", name));
    if (index == Count(names)) names.emplace_back(name);
    return {index};
}

}
