#pragma once

#include "platform/objkit/KryBaseUnknown.h"

class KryBexEvent;

/// The events that only some kinds of scenario raise.
class QoSUIProtectedScenarioEvents final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(QoSUIProtectedScenarioEvents, KryBaseUnknown)

public:
    /// Raised once, with plain arguments, after the first frame in which the user's head or a hand was tracked.
    static KryBexEvent* QoSUITrackingStarted();
};
