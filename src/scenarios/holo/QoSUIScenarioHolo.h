#pragma once

#include "core/QoSUIScenario.h"
#include "platform/runcore/QoClock.h"
#include "scenarios/QoSUIExternalBehaviours.h"

class QoSUIDeviceWatch;
class QoSUIRenderTargetBundle;
class QoSUITrackingListener;

/// Runs the parts that QoSUIHololensScenarioFactory has composed for a see-through headset. It gives them up when it is
/// deactivated, so it serves one activation.
///
/// It raises QoSUIProtectedScenarioEvents::QoSUITrackingStarted at the end of the first frame with a tracked user.
class QoSUIScenarioHolo final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioHolo, QoSUIScenario)

public:
    ~QoSUIScenarioHolo() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override { return S_OK; }

private:
    friend class QoSUIHololensScenarioFactory;
    class TrackingRegistration;

    enum class TrackingState { NotSeen, Seen, Announced };

    QoSUIScenarioHolo() = default;

    /// @{
    /// Each replaces what was set before.
    void Devices(const QoDeviceHandles& iDevices) { m_devices = iDevices; }
    void InteractionContext(const QoUnknownPtr<QoSUIInteractionContext>& iIC) { _pSUIInteractionContext = iIC; }
    void RenderBundle(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle);
    void Behaviours(const QoSUIBehaviours& iBehaviours) { m_behaviours = iBehaviours; }
    void ExternalBehaviours(const QoSUIExternalBehaviours& iBehaviours);
    /// Where the headset was reached, for the user's words: empty when no address was given.
    void RemotingAddress(const KryUnicodeString& iAddress) { m_remotingAddress = iAddress; }
    /// @}

    void ListenToTracking();
    void OnTrackedElement();
    void AnnounceTracking();
    /// Tells the user once that no remoting link carries the views to the headset, and once that one does again.
    void NoteRemotingLink();

    QoUnknownPtr<QoSUITrackingListener> m_trackingRegistration; ///< dropping it ends the listening
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch;               ///< while active
    KryUnicodeString m_remotingAddress;                         ///< empty when none was given
    KryUnicodeString m_remotingLink;                            ///< in the user's words, while active
    TrackingState m_trackingState = TrackingState::NotSeen;
    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderBundle;
    QoTicks m_lastTicks = 0;
    bool m_hasBeenDeactivated = false;
};
