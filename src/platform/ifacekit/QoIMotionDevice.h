#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/KryBaseUnknown.h"

/// The motion sensor of a tablet.
class QoIMotionDevice : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIMotionDevice, KryBaseUnknown)

public:
    /// The identity until the first sample.
    virtual KryMathTransformation GetOrientation() const = 0;
    /// In the tablet's own frame, 1 long at rest; zero until the first sample.
    virtual KryMathVector GetGravity() const = 0;
};

using QoIMotionDevice_var = KryVar<QoIMotionDevice>;
