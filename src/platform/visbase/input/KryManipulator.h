#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// Base of the host's handles in the scene, which a stylus preactivates and drags.
class KryManipulator : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryManipulator, KryBaseUnknown)
};
