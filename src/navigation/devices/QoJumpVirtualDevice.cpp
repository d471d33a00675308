/*
 * Stretches a laser from the controller's pointer to a jump target, and dresses the pads for three
 * modes. Create checks its arguments and starts with the laser hidden. Mode switches the laser and
 * then lets the concrete class change the controllers, while PickTarget places the laser.
 * PickTarget doesn't look at the mode: it shows the laser whenever the pointer has a context, so
 * the caller decides when aiming applies.
 */
#include "navigation/devices/QoJumpVirtualDevice.h"

#include "platform/devcore/render/QoLaserRenderRep.h"

namespace {

/// @{
/// Millimetres in the room.
constexpr double kLaserRadius = 5.0;
constexpr double kUnaimedLaserLength = 500.0;
/// @}

constexpr double kTooltipSize = 0.05;

} // namespace

/// On hand-held controllers: the right pad says what a click will do.
class QoJumpVirtualDeviceOpenVR final : public QoJumpVirtualDevice {
public:
    using QoJumpVirtualDevice::QoJumpVirtualDevice;

private:
    bool ApplyMode(QoJumpModeId iMode) override {
        switch (iMode) {
        case QoJumpModeId::JumpIdle:
            Dress("NavJump_Idle");
            return true;
        case QoJumpModeId::JumpPreview:
            Dress("NavJump_Preview");
            return true;
        case QoJumpModeId::NoJump:
            Dress("");
            return true;
        }
        // Reached only by a value outside the enumeration; the controllers are still untouched
        // then.
        return false;
    }

    // Both hands get the idle look, but only the right pad gets the sticker, in slot 0. No slot
    // count is passed, so the pad keeps its present division.
    void Dress(const char* iTexture) const {
        SetLooks(QoAvatar::Look::Idle, QoAvatar::Look::Idle);
        SetPadTooltip(QoHandId::Right, {iTexture, kTooltipSize, 0});
    }
};

QoJumpVirtualDevice::QoJumpVirtualDevice(PoseWatch iHmd, PadToggle iToggle, PointerWatch iPointerWatch,
                                         Setting iSetting, QoUnknownPtr<QoLaserRenderRep> iLaser)
    : QoNavigationVirtualDevice(std::move(iSetting)), hmd(std::move(iHmd)), toggle(std::move(iToggle)),
      pointerWatch(std::move(iPointerWatch)), m_laser(std::move(iLaser)) {}

QoUnknownPtr<QoJumpVirtualDevice> QoJumpVirtualDevice::Create(const PoseWatch& iHmd, const PadToggle& iToggle,
                                                              const PointerWatch& iPointerWatch,
                                                              const QoUnknownPtr<QoGestureHaptics>& iHaptics,
                                                              const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                              const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                              const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                              const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!(QO_CHECK(iHmd) && QO_CHECK(iToggle) && QO_CHECK(iPointerWatch)))
        return {};
    if (!ArePresent(iDevice, iRenderTarget, iAvatar, iIC) || !HasControllers(iDevice))
        return {};
    const auto jumpRenderRep = QoLaserRenderRep::Create(iRenderTarget, QoRenderMode::Flat);
    if (!QO_CHECK(jumpRenderRep))
        return {};
    jumpRenderRep->Display(false);
    return qoAdopt(
        new QoJumpVirtualDeviceOpenVR(iHmd, iToggle, iPointerWatch, {iDevice, iAvatar, iIC, iHaptics}, jumpRenderRep));
}

// An unknown mode matches neither branch, so the laser stays as it is and ApplyMode returns false.
bool QoJumpVirtualDevice::Mode(QoJumpModeId iMode) {
    if (iMode == QoJumpModeId::JumpPreview)
        m_laser->Display(true);
    else if (iMode == QoJumpModeId::JumpIdle || iMode == QoJumpModeId::NoJump)
        m_laser->Display(false);
    return ApplyMode(iMode);
}

void QoJumpVirtualDevice::PickTarget(const QoOpt<KryMathPoint>& iPoint) {
    // The pointer can be absent; the laser is then hidden, and it comes back with the first call
    // that finds a pointer again.
    const QoOpt<QoMathPointer> pointerInRoom = pointerWatch->Context();
    m_laser->Display(pointerInRoom.has_value());
    if (!pointerInRoom)
        return;
    // Fetched once, so that the pointer and the radius use the same matrix.
    const KryMathTransformation sceneFromRoom = SceneFromRoom();
    const QoMathPointer pointer = sceneFromRoom * *pointerInRoom;
    // The pointer's axis points backwards, hence the minus: from origin (0, 0, 0) with axis (0, 0,
    // 1), an unaimed laser ends at (0, 0, -500). The length of the transformed Z axis is the scale
    // from room to scene, so at a scale of 2 the radius becomes 10 and looks unchanged to the
    // user.
    m_laser->Span(pointer.origin, iPoint.value_or(pointer.origin + pointer.axis * -kUnaimedLaserLength),
                  kLaserRadius * (sceneFromRoom * kAxisZ).Norm());
}
