/*
 * Names the three coordinate axes, numbered from 0 in the order X, Y, Z.
 */
#pragma once

namespace recess {

enum class Axis { X, Y, Z };

}
