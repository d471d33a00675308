/*
 * Gives the navigation devices their shared argument checks, haptic pulse, controller looks, pad
 * stickers and transformation from room to scene. The instance methods work on m_setting and test
 * only the haptics for null, so a derived class must run ArePresent before it constructs anything.
 */
#include "navigation/devices/QoNavigationVirtualDevice.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/gestures/QoGestureHaptics.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoOpenXRHandle.h"

namespace {

constexpr double kFullStrength = 1.0;
constexpr QoTicks kShortestPulse = 0;

} // namespace

void QoNavigationVirtualDevice::Pulse() const {
    if (m_setting.haptics)
        m_setting.haptics->Pulse(kFullStrength, kShortestPulse);
}

bool QoNavigationVirtualDevice::ArePresent(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                           const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                           const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                           const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return QO_CHECK(iDevice) && QO_CHECK(iRenderTarget) && QO_CHECK(iAvatar) && QO_CHECK(iIC);
}

// The casts serve only as type tests; for any other kind of device the derived Create functions
// return null.
bool QoNavigationVirtualDevice::HasControllers(const QoUnknownPtr<QoDeviceHandle>& iDevice) {
    return qoCast<QoOpenVRHandle>(iDevice) || qoCast<QoOpenXRHandle>(iDevice);
}

// Asked of the context on every call, so a computation that needs one consistent matrix should
// keep the result.
KryMathTransformation QoNavigationVirtualDevice::SceneFromRoom() const {
    return m_setting.context->GetMatrix();
}

void QoNavigationVirtualDevice::SetLooks(QoAvatar::Look iLeft, QoAvatar::Look iRight) const {
    m_setting.avatar->Look(QoAvatar::HandLeft, iLeft);
    m_setting.avatar->Look(QoAvatar::HandRight, iRight);
}

void QoNavigationVirtualDevice::SetPadTooltip(QoHandId iHand, const PadTooltip& iTooltip, QoOpt<int> iSlotCount) const {
    if (!QO_CHECK(iHand!=QoHandId::Invalid))
        return;
    const auto controller = iHand == QoHandId::Left ? QoSUIModelHelpers::qoGetUserLeftController(m_setting.context)
                                                    : QoSUIModelHelpers::qoGetUserRightController(m_setting.context);
    // A missing controller is passed over silently, whereas an invalid hand is reported.
    if (!controller)
        return;
    controller->SetNavigationEnabled(false);
    // The count goes first, so that the slot index refers to the new division: a count of 4 gives
    // slots 0 to 3.
    if (iSlotCount)
        controller->SetTooltipCount(kPadItem, *iSlotCount, false);
    controller->SetTooltip(kPadItem, iTooltip.texture, iTooltip.size, iTooltip.slot);
}
