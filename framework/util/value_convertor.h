#pragma once

#include "engine/core/component.h"

namespace recess {

class ValueConvertor : public Component {
public:
    static inline Ref<ValueConvertor> Instance;

    /// "999", "1.5K", "20.0M", up to "T". The suffix is chosen before rounding.
    static std::string ConvertDoubleToString(double valueToConvert);

private:
    void OnCreated() override { Instance = this; }
};

}
