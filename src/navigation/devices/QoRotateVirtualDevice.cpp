/*
 * Shows on the left pad whether the user can turn, and bundles the two toggles and the head's pose
 * for its owner to read. Create rejects missing arguments and devices without controllers, then
 * builds the concrete class. Mode passes straight to ApplyMode, which writes the pad through Fill
 * and the base class; the current mode isn't stored.
 */
#include "navigation/devices/QoRotateVirtualDevice.h"

namespace {

constexpr double kTooltipSize = 0.03;

/// The pad's four slots, clockwise from the far edge.
enum PadSlot { kFarSlot = 0, kRightSlot = 1, kNearSlot = 2, kLeftSlot = 3, kPadSlotCount = 4 };

} // namespace

/// On hand-held controllers: each side of the left pad shows which way it turns.
class QoRotateVirtualDeviceOpenVR final : public QoRotateVirtualDevice {
public:
    using QoRotateVirtualDevice::QoRotateVirtualDevice;

private:
    bool ApplyMode(QoRotateModeId iMode) override {
        // Tested before anything is written, so that a false result means that nothing changed.
        if (iMode != QoRotateModeId::Rotate && iMode != QoRotateModeId::NoRotate)
            return false;
        const bool rotating = iMode == QoRotateModeId::Rotate;
        SetLooks(QoAvatar::Look::Idle, QoAvatar::Look::Idle);
        Fill(kLeftSlot, rotating ? "NavRotate_Left" : "");
        Fill(kRightSlot, rotating ? "NavRotate_Right" : "");
        // Only Rotate writes all four slots. NoRotate writes the two sides and leaves the far and
        // near slots alone.
        if (rotating) {
            Fill(kFarSlot, "");
            Fill(kNearSlot, "");
        }
        return true;
    }

    // Each call passes the count of four, so no slot depends on another having been filled first.
    // For the left side, the sticker goes to slot 3 of 4.
    void Fill(PadSlot iSlot, const char* iTexture) const {
        SetPadTooltip(QoHandId::Left, {iTexture, kTooltipSize, iSlot}, kPadSlotCount);
    }
};

QoRotateVirtualDevice::QoRotateVirtualDevice(Toggle iToggleLeft, Toggle iToggleRight, PoseWatch iHmd, Setting iSetting)
    : QoNavigationVirtualDevice(std::move(iSetting)), toggleLeft(std::move(iToggleLeft)),
      toggleRight(std::move(iToggleRight)), hmd(std::move(iHmd)) {}

QoUnknownPtr<QoRotateVirtualDevice> QoRotateVirtualDevice::Create(const Toggle& iToggleLeft, const Toggle& iToggleRight,
                                                                  const PoseWatch& iHmd,
                                                                  const QoUnknownPtr<QoGestureHaptics>& iHaptics,
                                                                  const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                                  const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                  const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
                                                                  const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!(QO_CHECK(iToggleLeft) && QO_CHECK(iToggleRight) && QO_CHECK(iHmd)))
        return {};
    // The render target is required like the rest but not passed on, since this device draws
    // nothing.
    if (!ArePresent(iDevice, iRenderTarget, iAvatar, iIC) || !HasControllers(iDevice))
        return {};
    return qoAdopt(new QoRotateVirtualDeviceOpenVR(iToggleLeft, iToggleRight, iHmd, {iDevice, iAvatar, iIC, iHaptics}));
}
