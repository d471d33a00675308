#pragma once

#include "platform/mathcore/KryMathPoint.h"
#include "platform/mathcore/KryMathVector.h"
#include "platform/syskit/KryList.h"
#include "platform/syskit/KryUnicodeString.h"

/// How the user is placed at a camera.
enum class QoCameraType { Flying = 0, Standing = 1, Free = 2 };

/// A stored place to look from, in the scene's frame.
struct QoCameraData {
    QoCameraType type = QoCameraType::Flying;
    KryUnicodeString name{};
    KryMathPoint origin{};
    KryMathVector sight{};
    KryMathVector up{};

    /// Whether a ring marks a spot once the user has arrived.
    bool hasPointOfInterest = false;
    KryMathPoint pointOfInterest{};
    int radius = 0; ///< of the ring
    /// Whether the ring is hidden again after `duration`.
    bool isTimed = false;
    double duration = 0.0; ///< seconds

    bool operator==(const QoCameraData&) const = default;
};

using KryListValQoCameraData = KryListVal<QoCameraData>;
