#pragma once

#include "platform/devcore/headsets/QoHeadsetHandle.h"

/// A headset, with its controllers and generic trackers, on the OpenXR runtime.
class QoOpenXRHandle final : public QoHeadsetHandle {
    KRY_DECLARE_CLASS(QoOpenXRHandle, QoHeadsetHandle)

public:
    using QoHeadsetHandle::QoHeadsetHandle;
};
