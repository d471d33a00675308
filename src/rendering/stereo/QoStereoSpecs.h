#pragma once

#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/objkit/QoOpt.h"

#include <vector>

class QoSUIDeviceMappings;
class QoSUIHead;
class QoSUIInteractionContext;
class QoSUIScreen;

/// Which screen needs which kind of stereo updater. An invalid eye tracker means that the head is not tracked.
struct QoStereoSpecs {
    struct OneScreen {
        QoUnknownPtr<QoSUIHead> head;
        QoUnknownPtr<QoSUIScreen> screen;
        QoDeviceComponent eyeTracker;
    };

    struct TwoScreens {
        QoUnknownPtr<QoSUIHead> head;
        QoUnknownPtr<QoSUIScreen> left;
        QoUnknownPtr<QoSUIScreen> right;
        QoDeviceComponent eyeTracker;
    };

    /// Reads the stereoscopy modes of the first user's screens and of the room's. The mappings may be null.
    static QoStereoSpecs Collect(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoDeviceHandles& iDevices,
                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    QoOpt<OneScreen> sideBySide;
    QoUnknownPtr<QoSUIScreen> holoScreen;
    QoOpt<TwoScreens> leftRight;
    std::vector<OneScreen> active;
    std::vector<OneScreen> mono;
};
