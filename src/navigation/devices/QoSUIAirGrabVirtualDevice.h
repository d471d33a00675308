#pragma once

#include "navigation/devices/QoAirGrabModeId.h"
#include "navigation/devices/QoNavigationVirtualDevice.h"
#include "platform/devcore/gestures/QoGestureDrag.h"
#include "platform/devcore/gestures/QoGestureTap.h"

class QoSUIAirGrabRenderRep;

/// A drag and a tap for each hand and, on controllers, the link that joins them while both grab.
class PELORN_EXPORT QoSUIAirGrabVirtualDevice : public QoNavigationVirtualDevice {
public:
    using Drag = QoUnknownPtr<QoGestureDrag<KryMathTransformation>>;
    using Tap = QoUnknownPtr<QoGestureTap<KryMathPoint>>;

    /// Null for a device that has neither controllers nor tracked hands. Only the taps may be missing.
    static QoUnknownPtr<QoSUIAirGrabVirtualDevice>
    Create(const Drag& iLeftDrag, const Drag& iRightDrag, const Tap& iLeftTap, const Tap& iRightTap,
           const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
           const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// False, with no change, for an unknown mode.
    bool Mode(QoAirGrabModeId iMode);

    /// The number on the link's label.
    void Scale(double iScale);

    /// Lets the link follow the hands.
    void Step();

    /// Null for bare hands.
    const QoSUIAirGrabRenderRep* RenderRep() const { return m_renderRep.Get(); }

    const Drag leftDrag;
    const Drag rightDrag;
    const Tap leftTap;
    const Tap rightTap;

protected:
    virtual bool ApplyMode(QoAirGrabModeId iMode) = 0;

    /// Lights the hands that grab. False, with no change, for an unknown mode.
    bool SetLooksFor(QoAirGrabModeId iMode) const;

private:
    friend class QoSUIAirGrabVirtualDeviceHoloLens;
    friend class QoSUIAirGrabVirtualDeviceOpenVR;

    QoSUIAirGrabVirtualDevice(Drag iLeftDrag, Drag iRightDrag, Tap iLeftTap, Tap iRightTap, Setting iSetting,
                              QoUnknownPtr<QoSUIAirGrabRenderRep> iRenderRep);

    QoOpt<KryMathTransformation> PoseInScene(const Drag& iDrag) const;

    const QoUnknownPtr<QoSUIAirGrabRenderRep> m_renderRep;
};
