#pragma once

#include "platform/devcore/QoDeviceComponent.h"
#include "rendering/QoVRDisplay.h"
#include "rendering/stereo/QoEyeSideWatch.h"
#include "rendering/stereo/projection/QoVPScreenSensor.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QoSUIHead;
class QoSUIInteractionContext;
class QoSUIScreen;
class QoVPAlgoContext;
class QoVPMatrixAlgoImpl;
class QoVPUpdateAlgo;
class QoVPUpdateContext;

/// What the user has been told of each screen that an eye looks through, kept by whoever builds the updaters: an
/// updater built again takes up where the last one of its screens left, so that an eye behind a screen through a
/// rebuild is told once that it left and once that it is back.
using QoEyeSideWatches = std::vector<std::pair<const QoSUIScreen*, std::shared_ptr<QoEyeSideWatch>>>;

/// Base of the stereo updaters. An updater drives the viewpoints of a display, or of two, from the model, and offers
/// the renderer a matrix algorithm for each eye. What it sets on the platform's side lasts as long as it lives. An eye
/// whose parts cannot be made is reported and left out. An eye that is not in front of its screen keeps its last view,
/// and the user is told.
class QoStereoUpdater : public QoRefCounted {
public:
    ~QoStereoUpdater() override;

    /// Once a frame.
    void Update();

    /// From now on tells of its screens through the watches that the book holds for them, and adds to the book those
    /// that it lacks. The book is only read and added to here; it may end before the updater.
    void KeepWatchesIn(QoEyeSideWatches& ioBook);

protected:
    QoStereoUpdater();

    /// An eye that follows the tracker, or stays where the head is now when the tracker is invalid.
    static QoUnknownPtr<QoVPSensor> EyeOnHead(const QoUnknownPtr<QoSUIHead>& iHead, QoStereoSide iSide,
                                              const QoDeviceComponent& iEyeTracker);

    /// A screen that stays at its local matrix.
    static QoUnknownPtr<QoVPScreenSensor> ScreenInRoom(const QoSUIScreen& iScreen);

    /// A new copy of the context's matrix, which Update will refresh; null without a context.
    std::shared_ptr<QoVPAlgoContext> AddContext(QoUnknownPtr<QoSUIInteractionContext> iIC);
    bool HasContext() const { return !m_updateContexts.empty(); }

    /// Has the display's viewpoints of that role show what the eye sees through the screen.
    /// @param iScreen the screen that the user sees, to tell of; null for one that the eye cannot leave
    void AddRole(const QoVRDisplay& iDisplay, QoStereoSide iRole, const QoUnknownPtr<QoVPSensor>& eyeSensor,
                 const QoUnknownPtr<QoVPScreenSensor>& screenSensor, const std::shared_ptr<QoVPAlgoContext>& iContext,
                 const QoSUIScreen* iScreen);

    /// Ends the renderer's use of the display's matrix algorithms.
    static void Unregister(const QoVRDisplay& iDisplay);

    void ClearRoles();

private:
    struct DrivenViewpoint {
        QoUnknownPtr<Kry3DViewpoint> viewpoint;
        std::shared_ptr<QoVPUpdateAlgo> algo;
        const QoSUIScreen* screen; ///< only compared; null for a screen that is not told of
    };

    /// Of a screen that the user sees.
    struct WatchedScreen {
        const QoSUIScreen* screen; ///< only compared
        std::shared_ptr<QoEyeSideWatch> watch;
        QoEyeSide side = QoEyeSide::Unknown; ///< in this frame
        std::optional<double> nearest;       ///< of the eyes in front in this frame, the distance in millimetres
    };

    WatchedScreen* Watched(const QoSUIScreen* iScreen);

    std::vector<DrivenViewpoint> m_viewpoints;
    std::vector<WatchedScreen> m_screens;
    std::vector<std::shared_ptr<QoVPMatrixAlgoImpl>> m_matrixAlgos;
    std::vector<QoUnknownPtr<QoVPUpdateContext>> m_updateContexts;
};
