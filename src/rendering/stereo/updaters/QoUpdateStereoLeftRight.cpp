/*
 * Two windows show one eye each, so each display gets a single role. Create links the right window
 * to the left for culling and then adds both sides; the destructor undoes the link. SensorOf
 * decides whether a screen stands in the room or moves with the head.
 */
#include "rendering/stereo/updaters/QoUpdateStereoLeftRight.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"

QoUnknownPtr<QoUpdateStereoLeftRight>
QoUpdateStereoLeftRight::Create(const QoVRDisplay& iDisplayLeft, const QoUnknownPtr<QoSUIScreen>& iScreenLeft,
                                const QoVRDisplay& iDisplayRight, const QoUnknownPtr<QoSUIScreen>& iScreenRight,
                                const QoUnknownPtr<QoSUIHead>& iHead, const QoDeviceComponent& iEyeTracker) {
    if (!QO_CHECK(iScreenLeft.Get()) || !QO_CHECK(!!iDisplayLeft))
        return {};
    if (!QO_CHECK(iScreenRight.Get()) || !QO_CHECK(!!iDisplayRight) || !QO_CHECK(iHead.Get()))
        return {};
    auto updater = qoAdopt(new QoUpdateStereoLeftRight(iDisplayLeft, iDisplayRight, iHead, iEyeTracker));
    KryGraphicWindow* const cullingMasterGW = iDisplayLeft.GraphicWindow().Get();
    KryGraphicWindow* const cullingSlaveGW = iDisplayRight.GraphicWindow().Get();
    // If either window is missing, the updater is returned without roles or a culling link.
    if (QO_CHECK(cullingMasterGW) && QO_CHECK(cullingSlaveGW)) {
        cullingSlaveGW->SetMasterGWForPassiveStereoCulling(cullingMasterGW);
        updater->AddSide(QoStereoSide::left, iScreenLeft);
        updater->AddSide(QoStereoSide::right, iScreenRight);
    }
    return updater;
}

QoUpdateStereoLeftRight::QoUpdateStereoLeftRight(QoVRDisplay iDisplayLeft, QoVRDisplay iDisplayRight,
                                                 QoUnknownPtr<QoSUIHead> iHead, QoDeviceComponent iEyeTracker)
    : m_displayLeft(std::move(iDisplayLeft)), m_displayRight(std::move(iDisplayRight)), m_head(std::move(iHead)),
      m_eyeTracker(std::move(iEyeTracker)) {}

QoUpdateStereoLeftRight::~QoUpdateStereoLeftRight() {
    Unregister(m_displayLeft);
    Unregister(m_displayRight);
    ClearRoles();
    // Otherwise the right window would keep the left one as its culling master.
    if (KryGraphicWindow* const cullingSlaveGW = m_displayRight.GraphicWindow().Get(); QO_CHECK(cullingSlaveGW))
        cullingSlaveGW->SetMasterGWForPassiveStereoCulling(nullptr);
}

void QoUpdateStereoLeftRight::AddSide(QoStereoSide iSide, const QoUnknownPtr<QoSUIScreen>& iScreen) {
    // Main must be kept out, because the choice of display below would treat it as right.
    if (!QO_CHECK(iSide!=QoStereoSide::main))
        return;
    const auto context = AddContext(QoSUIModelHelpers::qoGetInteractionContext(iScreen));
    if (!QO_CHECK_AS(context, "algoContextMgr.Get()"))
        return;
    // The role is main because this window shows one eye only; the side picks the display and the
    // eye.
    AddRole(iSide == QoStereoSide::left ? m_displayLeft : m_displayRight, QoStereoSide::main,
            EyeOnHead(m_head, iSide, m_eyeTracker), SensorOf(*iScreen), context, iScreen.Get());
}

QoUnknownPtr<QoVPScreenSensor> QoUpdateStereoLeftRight::SensorOf(const QoSUIScreen& iScreen) const {
    // Exactly two head screens mean a headset; with any other number the screen is taken to stand
    // in the room.
    const bool isWorn = QoSUIModelHelpers::qoGetHeadScreens(m_head).size() == 2;
    if (!isWorn)
        return ScreenInRoom(iScreen);
    const KryMathTransformation headFromScreen = iScreen.GetPhysicalLocalMatrix();
    const QoVPScreenProperties properties = QoStereoscopyHelpers::GetScreenProperties(&iScreen);
    // Without a tracker the pose is computed once, here, from the head's current matrix. The
    // product leads from screen to head to room: a head at (0, 0, 1700) and a screen at (0, 80, 0)
    // on it, both unrotated, give (0, 80, 1700).
    if (!m_eyeTracker)
        return QoVPStillScreenSensor::Create(m_head->GetPhysicalLocalMatrix() * headFromScreen, properties);
    return QoVPTrackedScreenSensor::Create(m_eyeTracker.device->DeviceSensorsRT(), m_eyeTracker.id, headFromScreen,
                                           properties);
}
