#pragma once

#include "platform/ifacekit/stylus/QoIStylusDevice.h"
#include "platform/visbase/input/KryViewerEvent.h"
#include "platform/visbase/input/VisStylusEvent.h"

#include <deque>
#include <set>

class KryVuzViewer;

/// A viewer's 3D pointer. It picks along the stylus, keeps what the editors say it is doing, and hands the window's
/// stylus events to the installed QoIStylusDevice.
///
/// That device gets one event at a time: an event raised by an editor's action waits until the present one is over.
class VisStylusDevice final : public KryWeakTarget {
public:
    /// What the editors last said that the stylus does.
    enum class Phase { Idle, Preactivation, Activation, Manipulation };

    explicit VisStylusDevice(KryVuzViewer& ioViewer) : m_viewer(ioViewer) {}

    /// Null while none is installed.
    QoIStylusDevice* GetQoStylusDevice() const { return m_installed.Get(); }
    /// Holds the device weakly; null uninstalls.
    void SetQoStylusDevice(QoIStylusDevice* iDevice);

    /// @{
    /// Passed on to the installed device; E_FAIL without one.
    HRESULT AddDeviceEditor(KryBaseUnknown* iEditor);
    HRESULT RemoveDeviceEditor(KryBaseUnknown* iEditor);
    /// @}

    /// What is under the stylus. Never null.
    const KryViewerEvent* GetViewerEvent() const { return &m_viewerEvent; }

    /// @{
    /// The picking ray, in the stylus's frame. It is cast into what the first display shows, or outside multipipe mode
    /// into the main viewpoint. At first it leaves the origin along -Z.
    void SetStylusPickingOrigin(const KryMathPoint& iOrigin) { m_pickingOrigin = iOrigin; }
    void SetStylusPickingDirection(const KryMathVector& iDirection) { m_pickingDirection = iDirection; }
    /// @}

    /// @{
    /// While picking is disabled, every event but QO_LEAVE finds the given paths under the stylus.
    bool IsPickingEnabled() const { return m_pickingEnabled; }
    void EnablePicking() { m_pickingEnabled = true; }
    void DisablePicking() { m_pickingEnabled = false; }
    void SetPickPathList(const KryPickPathList& iPaths) { m_givenPaths = iPaths; }
    /// @}

    /// In the host's numbering; 0 at first.
    int GetStylusVIDPicking() const { return m_VIDPicking; }
    void SetStylusVIDPicking(int iMode) { m_VIDPicking = iMode; }

    /// In the scene.
    const KryMathTransformation& GetStylusPose() const { return m_pose; }
    void SetStylusPose(const KryMathTransformation& iPose) { m_pose = iPose; }
    VisStylusButtonStatus GetStylusButtonState() const { return m_buttonState; }
    void SetStylusButtonState(VisStylusButtonStatus iState) { m_buttonState = iState; }

    /// On while an editor sends an event, which is then not handed back to the editors.
    bool GetStylusEventPPXMode() const { return m_PPXMode; }
    void SetStylusEventPPXMode(bool iOn) { m_PPXMode = iOn; }

    Phase GetPhase() const { return m_phase; }
    /// The first manipulator that editors are given. Held weakly.
    KryManipulator* GetPreactivatedManipulator() const { return m_preactivated.Get(); }
    /// The second. Held weakly.
    KryManipulator* GetActiveManipulator() const { return m_active.Get(); }

    void Leave();
    /// @param iPick whether a new pick follows, which ends the preactivation of a manipulator
    void PreActivation(bool iPick);
    /// Of the preactivated manipulator, if any.
    void ActivationAndBeginManipulation();
    void Manipulation() { m_phase = Phase::Manipulation; }
    void EndManipulation();

    /// @{
    /// For an editor that has picked for itself: the path, or else the first of the paths, is now under the stylus.
    void PreActivation(KryManipulator* iManipulator, const KryPickPathList* iPaths, const KryPickPath* iPath);
    void ActivationAndBeginManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                        const KryPickPath* iPath);
    void EndManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths, const KryPickPath* iPath);
    /// @}

private:
    friend class KryGraphicWindow;

    void HandleStylusEvent(const QoUnknownPtr<VisStylusEvent>& iEvent);
    /// Drops the repeats of a held button, which would look like a press to a gesture that is younger than the press.
    void HandleButtonEvent(KryBaseUnknown* iSender, const QoButtonEvtArgs& iArgs);
    void Deliver(QoUnknownPtr<KryNotification> iEvent);
    KryPickPathList Pick(const KryMathTransformation& iSceneFromStylus) const;

    KryVuzViewer& m_viewer;
    QoWeakPtr<QoIStylusDevice> m_installed;
    std::deque<QoUnknownPtr<KryNotification>> m_events; ///< the one being delivered, then those that wait
    std::set<std::pair<const KryBaseUnknown*, QoAtomicID>> m_heldButtons;

    KryViewerEvent m_viewerEvent;
    KryMathPoint m_pickingOrigin;
    KryMathVector m_pickingDirection = -kAxisZ;
    bool m_pickingEnabled = true;
    KryPickPathList m_givenPaths;
    int m_VIDPicking = 0;

    KryMathTransformation m_pose;
    VisStylusButtonStatus m_buttonState = QO_LEAVE;
    bool m_PPXMode = false;
    Phase m_phase = Phase::Idle;
    QoWeakPtr<KryManipulator> m_preactivated;
    QoWeakPtr<KryManipulator> m_active;
};
