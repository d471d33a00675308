/*
 * A single headset screen is split into halves, and each eye gets a role whose screen sensor
 * follows the head tracker. The constructor runs PrepareDisplay, which splits the screen and sets
 * up the window, and then AddSide for each eye, which asks SensorOf for that half. Head, screen
 * and tracker are members because these steps share them.
 */
#include "rendering/stereo/updaters/QoUpdateStereoSideBySide.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"

namespace {

VisStereoMode WindowModeFor(const QoSUIScreen& iScreen) {
    switch (iScreen.GetStereoscopyMode()) {
    case e_QO_Stereoscopy_Passive_SideBySide:
        return VisStereoMode::SideBySide;
    case e_QO_Stereoscopy_Passive_SideBySide_Compositor:
        return VisStereoMode::SideBySideCompositor;
    // Another mode is reported but does not stop construction: the window is then asked for mode
    // None.
    default:
        QO_REPORT("Illegal stereo mode");
        return VisStereoMode::None;
    }
}

} // namespace

QoUnknownPtr<QoUpdateStereoSideBySide> QoUpdateStereoSideBySide::Create(const QoVRDisplay& iDisplay,
                                                                        const QoUnknownPtr<QoSUIHead>& iHead,
                                                                        const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                                        const QoDeviceComponent& iEyeTracker) {
    // The tracker is required here, because SensorOf reads its device without a further check.
    if (!QO_CHECK(iHead.Get()) || !QO_CHECK(iScreen.Get()) || !QO_CHECK(!!iEyeTracker))
        return {};
    return qoAdopt(new QoUpdateStereoSideBySide(iDisplay, iHead, iScreen, iEyeTracker));
}

QoUnknownPtr<QoSUIScreen> QoUpdateStereoSideBySide::GetSideScreen(const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                                  QoStereoSide iSide) {
    if (!QO_CHECK(iScreen) || iSide == QoStereoSide::main)
        return iScreen;
    return iScreen->GetSideScreen(iSide == QoStereoSide::left ? QoSUISide::Left : QoSUISide::Right);
}

QoUpdateStereoSideBySide::QoUpdateStereoSideBySide(const QoVRDisplay& iDisplay, QoUnknownPtr<QoSUIHead> iHead,
                                                   QoUnknownPtr<QoSUIScreen> iScreen, QoDeviceComponent iEyeTracker)
    : QoStereoWindowUpdater(iDisplay), m_eyeTracker(std::move(iEyeTracker)), m_head(std::move(iHead)),
      m_screen(std::move(iScreen)) {
    PrepareDisplay();
    for (const QoStereoSide side : kStereoSides)
        AddSide(side);
}

void QoUpdateStereoSideBySide::PrepareDisplay() {
    const double eyeDistance = QoSUIModelHelpers::qoGetPupillaryDistance(m_head);
    // The split comes first, because the side screens, read below for the pixel sizes and later in
    // SensorOf, are null until then.
    m_screen->CreateSideScreens(eyeDistance);
    CreateStereoViewpoints();
    EnterStereoMode(WindowModeFor(*m_screen), eyeDistance);
    SetPixelSize(QoStereoscopyHelpers::GetPixelSize(GetSideScreen(m_screen, QoStereoSide::left).Get()),
                 QoStereoscopyHelpers::GetPixelSize(GetSideScreen(m_screen, QoStereoSide::right).Get()));
}

void QoUpdateStereoSideBySide::AddSide(QoStereoSide iSide) {
    const auto context = AddContext(QoSUIModelHelpers::qoGetInteractionContext(m_head));
    if (!QO_CHECK_AS(context, "algoContextMgr.Get()"))
        return;
    const QoUnknownPtr<QoVPScreenSensor> screenSensor = SensorOf(iSide);
    // The role carries the whole screen, while its sensor describes the eye's half.
    AddRole(m_display, iSide, EyeOnHead(m_head, iSide, m_eyeTracker), screenSensor, context, m_screen.Get());
}

QoUnknownPtr<QoVPScreenSensor> QoUpdateStereoSideBySide::SensorOf(QoStereoSide iSide) const {
    const QoUnknownPtr<QoSUIScreen> screen = GetSideScreen(m_screen, iSide);
    KryMathTransformation headFromScreen;
    // A half's matrix is relative to the whole screen, so it is chained onto the screen's place on
    // the head: unrotated offsets of (0, 50, 0) for the screen and (-30, 0, 0) for the left half
    // give (-30, 50, 0). For main, GetSideScreen returns the whole screen itself, and chaining
    // would apply its matrix twice. If the half is missing, the matrix stays the identity.
    if (iSide == QoStereoSide::main)
        headFromScreen = m_screen->GetPhysicalLocalMatrix();
    else if (QO_CHECK(screen.Get()))
        headFromScreen = m_screen->GetPhysicalLocalMatrix() * screen->GetPhysicalLocalMatrix();
    return QoVPTrackedScreenSensor::Create(m_eyeTracker.device->DeviceSensorsRT(), m_eyeTracker.id, headFromScreen,
                                           QoStereoscopyHelpers::GetScreenProperties(screen.Get()));
}
