/*
 * Drives the viewpoints of a stereo display once a frame and reports, per screen, where the eyes
 * are. AddContext and AddRole fill the lists; Update then refreshes the matrices, updates each
 * viewpoint, and merges the results of the eyes that share a screen into one note. The renderer
 * gets its matrices from the same algorithms, through the repository, so ending a display takes
 * both Unregister and ClearRoles.
 */
#include "rendering/stereo/updaters/QoStereoUpdater.h"

#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIScreen.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "rendering/stereo/projection/QoVPMatrixAlgoImpl.h"
#include "rendering/stereo/projection/QoVPUpdateAlgo.h"
#include "rendering/stereo/projection/QoVPUpdateContext.h"
#include "rendering/stereo/updaters/QoStereoscopyHelpers.h"

#include <algorithm>

QoStereoUpdater::QoStereoUpdater() = default;

QoStereoUpdater::~QoStereoUpdater() = default;

namespace {

QoEyeSide SideOf(QoVPViewFault iFault) {
    switch (iFault) {
    case QoVPViewFault::None:
        return QoEyeSide::InFront;
    case QoVPViewFault::EyeNotInFront:
        return QoEyeSide::NotInFront;
    // A missing pose or an unusable screen says nothing about where the eye is.
    default:
        return QoEyeSide::Unknown;
    }
}

/// As the user knows it.
KryUnicodeString Described(const QoSUIScreen& iScreen) {
    return "the screen \"" + KryUnicodeString(KryEscapeControls(iScreen.GetName().Utf8())) + "\"";
}

} // namespace

void QoStereoUpdater::Update() {
    // The algorithms read these copies, so refreshing them later would draw this frame with the
    // last frame's matrix.
    for (const QoUnknownPtr<QoVPUpdateContext>& context : m_updateContexts)
        context->Update();
    for (WatchedScreen& watched : m_screens) {
        watched.side = QoEyeSide::Unknown;
        watched.nearest.reset();
    }
    for (const auto& [viewpoint, algo, screen] : m_viewpoints) {
        QoVPViewFault fault = QoVPViewFault::None;
        double distance = 0.0;
        algo->Update(viewpoint.Get(), &fault, &distance);
        WatchedScreen* const watched = Watched(screen);
        if (!watched)
            continue;
        // The highest enumerator among the screen's eyes wins, so the order in which QoEyeSide
        // declares them matters here.
        watched->side = std::max(watched->side, SideOf(fault));
        // The distance is written only for a view that exists. Eyes at 700 and 640 leave 640.
        if (fault == QoVPViewFault::None)
            watched->nearest = std::min(watched->nearest.value_or(distance), distance);
    }
    // Noted after all viewpoints, so that a screen seen by two eyes is judged once a frame on
    // both.
    for (WatchedScreen& watched : m_screens)
        watched.watch->Note(watched.side, watched.nearest);
}

// Covers only the screens added so far, so it belongs after the AddRole calls. A kept watch
// replaces the new one, and both sides then share it.
void QoStereoUpdater::KeepWatchesIn(QoEyeSideWatches& ioBook) {
    for (WatchedScreen& watched : m_screens) {
        const auto kept = std::ranges::find(ioBook, watched.screen, &QoEyeSideWatches::value_type::first);
        if (kept != ioBook.end())
            watched.watch = kept->second;
        else
            ioBook.emplace_back(watched.screen, watched.watch);
    }
}

// The pointer leads into m_screens and is valid only until that vector grows or is cleared.
QoStereoUpdater::WatchedScreen* QoStereoUpdater::Watched(const QoSUIScreen* iScreen) {
    const auto found = std::ranges::find(m_screens, iScreen, &WatchedScreen::screen);
    return iScreen && found != m_screens.end() ? &*found : nullptr;
}

QoUnknownPtr<QoVPSensor> QoStereoUpdater::EyeOnHead(const QoUnknownPtr<QoSUIHead>& iHead, QoStereoSide iSide,
                                                    const QoDeviceComponent& iEyeTracker) {
    const KryMathTransformation headFromEye = QoStereoscopyHelpers::GetEyeOffset(iHead, iSide);
    if (iEyeTracker)
        return QoVPTrackedSensor::Create(iEyeTracker.device->DeviceSensorsRT(), iEyeTracker.id, headFromEye);
    // The product is taken once, here: the offset applies in the head's frame, then the head's
    // matrix places it in the room. Later head movement does not reach this sensor.
    return QoVPStillSensor::Create(iHead->GetPhysicalLocalMatrix() * headFromEye);
}

QoUnknownPtr<QoVPScreenSensor> QoStereoUpdater::ScreenInRoom(const QoSUIScreen& iScreen) {
    return QoVPStillScreenSensor::Create(iScreen.GetPhysicalLocalMatrix(),
                                         QoStereoscopyHelpers::GetScreenProperties(&iScreen));
}

// A null interaction context leaves the list as it was, so HasContext does not count it.
std::shared_ptr<QoVPAlgoContext> QoStereoUpdater::AddContext(QoUnknownPtr<QoSUIInteractionContext> iIC) {
    const QoUnknownPtr<QoVPUpdateContext> context = QoVPUpdateContext::Create(std::move(iIC));
    if (!context)
        return {};
    m_updateContexts.push_back(context);
    return context->GetAlgoContext();
}

void QoStereoUpdater::AddRole(const QoVRDisplay& iDisplay, QoStereoSide iRole,
                              const QoUnknownPtr<QoVPSensor>& eyeSensor,
                              const QoUnknownPtr<QoVPScreenSensor>& screenSensor,
                              const std::shared_ptr<QoVPAlgoContext>& iContext, const QoSUIScreen* iScreen) {
    if (!QO_CHECK(eyeSensor.Get()) || !QO_CHECK(screenSensor.Get()))
        return;
    // Both viewpoints and the matrix algorithm share this one object, hence the same sensors and
    // context. A null iContext yields no algorithm, and the role is left out.
    const std::shared_ptr<QoVPUpdateAlgo> algo = QoVPUpdateAlgo::Create(eyeSensor, screenSensor, iContext);
    if (!QO_CHECK(algo.get()) || !iDisplay)
        return;

    m_viewpoints.push_back({QoStereoscopyHelpers::GetRoleViewpoint(iDisplay.Viewpoint().Get(), iRole), algo, iScreen});
    if (Kry3DViewpoint* const second = iDisplay.SecondViewpoint().Get())
        m_viewpoints.push_back({QoStereoscopyHelpers::GetRoleViewpoint(second, iRole), algo, iScreen});
    // The second eye of a screen finds the entry of the first, so each screen has a single watch.
    if (iScreen && !Watched(iScreen))
        m_screens.push_back({iScreen, std::make_shared<QoEyeSideWatch>(Described(*iScreen)), QoEyeSide::Unknown, {}});

    m_matrixAlgos.push_back(QoVPMatrixAlgoImpl::Create(algo));
    // Registered under the window's letter and the role; the cast needs QoStereoSide and QoVPRole
    // to number the roles alike.
    QoVPAlgoRepository::Instance()->RegisterMatrixAlgo(iDisplay.GraphicWindow()->GetLetter(),
                                                       static_cast<QoVPRole>(iRole), m_matrixAlgos.back());
}

void QoStereoUpdater::Unregister(const QoVRDisplay& iDisplay) {
    // Removes the algorithms of every role under that window's letter, not just one eye's.
    if (iDisplay)
        QoVPAlgoRepository::Instance()->UnregisterAll(iDisplay.GraphicWindow()->GetLetter());
}

// Leaves the repository alone, so Unregister has to be called separately for each display.
void QoStereoUpdater::ClearRoles() {
    m_matrixAlgos.clear();
    m_viewpoints.clear();
    m_screens.clear();
    m_updateContexts.clear();
}
