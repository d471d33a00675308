/*
 * What an eye needs here comes from the holographic side: stereo mode, eye distance, pixel sizes,
 * and one sensor each for eye and screen. The constructor prepares the window and adds one role
 * per eye, and Update hands over to the base class.
 */
#include "rendering/stereo/updaters/QoUpdateStereoHolo.h"

#include "platform/holoremote/QoHoloRemoteEngine.h"
#include "rendering/holographic/QoHoloVisuHelpers.h"

using namespace QoHoloVisuHelpers;

namespace {

constexpr double kFallbackEyeDistance = 62.5;

} // namespace

QoUnknownPtr<QoUpdateStereoHolo> QoUpdateStereoHolo::Create(const QoVRDisplay& iDisplay,
                                                            const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iIC.Get()))
        return {};
    return qoAdopt(new QoUpdateStereoHolo(iDisplay, iIC));
}

QoUpdateStereoHolo::QoUpdateStereoHolo(const QoVRDisplay& iDisplay, const QoUnknownPtr<QoSUIInteractionContext>& iIC)
    : QoStereoWindowUpdater(iDisplay) {
    CreateStereoViewpoints();
    // The fallback serves when no eye distance is available.
    EnterStereoMode(qoGetHoloStereoMode(), qoGetHoloEyeDistance().value_or(kFallbackEyeDistance));
    SetPixelSize(qoGetHoloPixelSize(QoStereoSide::left), qoGetHoloPixelSize(QoStereoSide::right));
    // The device puts each eye's screen before the eye.
    for (const QoStereoSide side : kStereoSides) {
        // No QoSUIScreen stands behind these roles, hence the null last argument.
        AddRole(m_display, side, QoVPHoloSensor::Create(side), QoVPHoloScreenSensor::Create(side), AddContext(iIC),
                nullptr);
    }
}

void QoUpdateStereoHolo::Update() {
    // The engine is fetched anew on each call, and a missing one skips the update.
    const QoUnknownPtr<QoHoloRemoteEngine> holo = QoHoloRemoteEngine::Instance();
    if (QO_CHECK(holo.Get()) && QO_CHECK_AS(holo->CanCommitFrame(), "Illegal call"))
        QoStereoUpdater::Update();
}
