/*
 * Both eyes look at the same screen through one window, so the constructor sets up the window and
 * then adds one role per eye, with a shared context and a shared screen sensor; the eye sensor is
 * what differs. Create checks head and screen first, because the constructor relies on both.
 */
#include "rendering/stereo/updaters/QoUpdateStereoActive.h"

#include "core/entities/QoSUIModelHelpers.h"

QoUnknownPtr<QoUpdateStereoActive> QoUpdateStereoActive::Create(const QoVRDisplay& iDisplay,
                                                                const QoUnknownPtr<QoSUIHead>& iHead,
                                                                const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                                const QoDeviceComponent& iEyeTracker) {
    if (!QO_CHECK(iScreen.Get()) || !QO_CHECK(iHead.Get()))
        return {};
    return qoAdopt(new QoUpdateStereoActive(iDisplay, iHead, iScreen, iEyeTracker));
}

QoUpdateStereoActive::QoUpdateStereoActive(const QoVRDisplay& iDisplay, const QoUnknownPtr<QoSUIHead>& iHead,
                                           const QoUnknownPtr<QoSUIScreen>& iScreen,
                                           const QoDeviceComponent& iEyeTracker)
    : QoStereoWindowUpdater(iDisplay) {
    EnterStereoMode(VisStereoMode::Active, QoSUIModelHelpers::qoGetPupillaryDistance(iHead));
    CreateStereoViewpoints();

    const auto context = AddContext(QoSUIModelHelpers::qoGetInteractionContext(iScreen));
    // The window is already in stereo by now, so a failure here leaves an updater without roles,
    // which Create still returns. Update therefore asks for a context before it runs the base
    // update.
    if (!QO_CHECK_AS(context, "m_algoContextMgr.Get()"))
        return;
    const QoUnknownPtr<QoVPScreenSensor> screenSensor = ScreenInRoom(*iScreen);
    for (const QoStereoSide side : kStereoSides)
        AddRole(m_display, side, EyeOnHead(iHead, side, iEyeTracker), screenSensor, context, iScreen.Get());
}

void QoUpdateStereoActive::Update() {
    if (QO_CHECK_AS(HasContext(), "m_algoContextMgr.Get()"))
        QoStereoUpdater::Update();
}
