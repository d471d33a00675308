/*
 * One window, one eye point and one screen make a single role on the main side. Create builds the
 * object first and then adds the context and the role, and the destructor unregisters the display.
 */
#include "rendering/stereo/updaters/QoUpdateStereoNone.h"

#include "core/entities/QoSUIModelHelpers.h"

QoUnknownPtr<QoUpdateStereoNone> QoUpdateStereoNone::Create(const QoVRDisplay& iDisplay,
                                                            const QoUnknownPtr<QoSUIHead>& iHead,
                                                            const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                            const QoDeviceComponent& iEyeTracker) {
    if (!QO_CHECK(!!iDisplay) || !QO_CHECK(iHead.Get()) || !QO_CHECK(iScreen.Get()))
        return {};
    auto updater = qoAdopt(new QoUpdateStereoNone(iDisplay));
    const auto context = updater->AddContext(QoSUIModelHelpers::qoGetInteractionContext(iScreen));
    // A missing context still yields an updater, but one without a role; null comes back only for
    // a null or invalid argument.
    if (QO_CHECK_AS(context, "m_algoContextMgr.Get()")) {
        updater->AddRole(iDisplay, QoStereoSide::main, EyeOnHead(iHead, QoStereoSide::main, iEyeTracker),
                         ScreenInRoom(*iScreen), context, iScreen.Get());
    }
    return updater;
}

QoUpdateStereoNone::~QoUpdateStereoNone() {
    Unregister(m_display);
}

void QoUpdateStereoNone::Update() {
    if (QO_CHECK_AS(HasContext(), "m_algoContextMgr.Get()"))
        QoStereoUpdater::Update();
}
