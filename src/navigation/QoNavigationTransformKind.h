#pragma once

/// The families of transforms that a host can switch on and off. Scaling is not among them.
enum class QoNavigationTransformKind : int {
    Translate = 0,
    Rotate = 1,
    Examine = 2,
    ResetScale = 3,
    ResetHorizontal = 4
};
