#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// Base of what commands send to their fathers and callback sources to their subscribers. Its class tells what
/// happened.
class KryNotification : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryNotification, KryBaseUnknown)
};
