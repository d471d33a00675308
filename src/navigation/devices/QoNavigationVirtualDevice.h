#pragma once

#include "core/Export.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"

class KryMathTransformation;
class QoAvatarRenderModel;
class QoDeviceHandle;
class QoGestureHaptics;
class QoRenderTarget;
class QoSUIInteractionContext;

/// Base of what stands between a headset's gestures and one navigation behaviour: it owns the gestures that the
/// behaviour reads and the feedback that it drives, and dresses the controllers for each of its modes.
class PELORN_EXPORT QoNavigationVirtualDevice : public QoRefCounted {
public:
    /// A short buzz at full strength; nothing for a device without haptics.
    void Pulse() const;

protected:
    /// What a virtual device of any kind is made with, apart from its gestures.
    struct Setting {
        QoUnknownPtr<QoDeviceHandle> device;
        QoUnknownPtr<QoAvatarRenderModel> avatar;
        QoUnknownPtr<QoSUIInteractionContext> context;
        QoUnknownPtr<QoGestureHaptics> haptics; ///< may be null
    };

    /// A sticker on a controller's pad. The empty texture clears the slot.
    struct PadTooltip {
        const char* texture;
        double size;
        int slot;
    };

    explicit QoNavigationVirtualDevice(Setting iSetting) : m_setting(std::move(iSetting)) {}

    /// Reports the first that is null.
    static bool ArePresent(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                           const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                           const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                           const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// Whether it is an OpenVR or an OpenXR headset.
    static bool HasControllers(const QoUnknownPtr<QoDeviceHandle>& iDevice);

    KryMathTransformation SceneFromRoom() const;

    void SetLooks(QoAvatar::Look iLeft, QoAvatar::Look iRight) const;

    /// Also takes that controller's pad away from the table-driven navigation.
    /// @param iSlotCount how many slots the pad has from now on; empty leaves that alone
    void SetPadTooltip(QoHandId iHand, const PadTooltip& iTooltip, QoOpt<int> iSlotCount = {}) const;

private:
    Setting m_setting;
};
