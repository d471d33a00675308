#pragma once

#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/ifacekit/stylus/QoStylusDeviceEditor.h"
#include "widgets/manipulators/QoManipulatorList.h"

class KryVuzViewer;
class QoRepDisplayer;
class QoSUIElasticRep;
class QoViewpointMenu;
class QoViewpointMenuButton;

/// Lets one controller choose from a menu that the other carries.
///
/// Coming near the served manipulator activates it, for good. From then on the target nearest to the pointer is
/// selected, linked to the pointer by a laser, and given the presses and releases of the editor's button.
class PELORN_EXPORT KryNRStylusDeviceSmartMenuEditor final : public QoStylusDeviceEditor {
    QO_DECLARE_CLASS(KryNRStylusDeviceSmartMenuEditor, QoStylusDeviceEditor)

public:
    static constexpr QoAtomicID kPointerTracker = QoHeadsetIDs::kRight.tracker;
    static constexpr QoAtomicID kCarrierTracker = QoHeadsetIDs::kLeft.tracker;

    /// @param iMenu is not kept
    /// @param iViewer shows the laser; held weakly, and may be null
    KryNRStylusDeviceSmartMenuEditor(QoViewpointMenu* iMenu, QoIStylusDevice* iStylusDevice, KryVuzViewer* iViewer);
    ~KryNRStylusDeviceSmartMenuEditor() override;

    /// Takes a reference. E_FAIL for null and for a target.
    HRESULT AddTarget(QoManipulator* iTarget);
    /// E_FAIL for a stranger.
    HRESULT RemoveTarget(const QoManipulator* iTarget);
    /// The father of the targets. Held weakly.
    HRESULT SetServedManipulator(QoManipulator* iServed);

    void SetMenuOffset(const KryMathTransformation& iCarrierFromMenu) { m_carrierFromMenu = iCarrierFromMenu; }
    void SetPointerOffset(const KryMathTransformation& iTrackerFromPointer) {
        m_trackerFromPointer = iTrackerFromPointer;
    }
    /// What the move-over gesture follows; null stands for every tracker.
    const QoISUIEntity_var& MoveOverEntity() const { return m_moveOverEntity; }
    void SetMoveOverEntity(const QoISUIEntity_var& iEntity) { m_moveOverEntity = iEntity; }

    QoEditorPriority GetPriority() const override { return {}; }
    QoEditorAction GetActionForMoveOverInteraction() override;
    QoEditorAction GetActionForButtonBeganInteraction() override;
    QoEditorAction GetActionForButtonEndedInteraction() override;

private:
    int OnMoveOver(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);
    int OnButtonBegan(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);
    int OnButtonEnded(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);

    void SelectNearestTarget(QoManipulator& ioServed, const KryMathTransformation& iSceneFromPointer,
                             const KryMathTransformation& iSceneFromMenu);
    /// The current target, when it is a menu item of an active menu and the button has just got into that state.
    QoUnknownPtr<QoViewpointMenuButton> ItemFor(QoPressState iState) const;

    void DrawLaser(const KryMathPoint& iStart, const KryMathPoint& iEnd);
    /// Created on first use; null when it cannot be shown.
    QoSUIElasticRep* Laser(const KryMathPoint& iStart, const KryMathPoint& iEnd);

    QoUnknownPtr<QoRepDisplayer> m_laserDisplayer;
    QoWeakPtr<QoManipulator> m_served;
    QoManipulatorList m_targets;
    QoManipulator* m_currentTarget = nullptr; ///< one of the targets
    KryMathTransformation m_carrierFromMenu;
    KryMathTransformation m_trackerFromPointer;
    QoISUIEntity_var m_moveOverEntity;
    QoWeakPtr<KryVuzViewer> m_viewer;
};
