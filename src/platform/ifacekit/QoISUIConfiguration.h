#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// An opaque handle on the configuration of a scenario.
class QoISUIConfiguration : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIConfiguration, KryBaseUnknown)
};

using QoISUIConfiguration_var = KryVar<QoISUIConfiguration>;
