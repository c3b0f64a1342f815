/*
 * Shortens large amounts to one decimal and a suffix.
 */
#include "framework/util/value_convertor.h"

#include "engine/math/format.h"

namespace recess {

std::string ValueConvertor::ConvertDoubleToString(double valueToConvert) {
    constexpr double kStep = 1000;
    double unit = kStep;
    for (char suffix : {'K', 'M', 'B', 'T'}) {
        if (valueToConvert >= unit && valueToConvert < unit * kStep) {
            return Format(valueToConvert / unit, "0.0") + suffix;
        }
        unit *= kStep;
    }
    // Values below 1000, negative ones and those from 1e15 up match no unit and stay unsuffixed.
    return Format(valueToConvert, "0");
}

}
