#pragma once

#include <algorithm>

#include "engine/math/random.h"

namespace recess {

namespace IListExtensions {

/// Shuffles a list in place with the shared generator.
template <class List>
void Shuffle(List& ts) {
    const int count = Count(ts);
    for (int i = 0; i < count - 1; ++i) std::iter_swap(std::begin(ts) + i, std::begin(ts) + Random().Int(i, count));
}

}

/// Copies of a vector with one component replaced.
namespace Extender {

inline Vector3 SetX(Vector3 v, float value) {
    return {value, v.y, v.z};
}
inline Vector3 SetY(Vector3 v, float value) {
    return {v.x, value, v.z};
}
inline Vector3 SetZ(Vector3 v, float value) {
    return {v.x, v.y, value};
}

}

}
