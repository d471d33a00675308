#pragma once

#include "core/Export.h"
#include "platform/ifacekit/factories/QoISUIHololensScenarioFactory.h"
#include "scenarios/QoSUIExternalBehaviours.h"

class QoHololensHandle;
class QoSUIScenario;

/// Composes holographic scenarios. Each gets a device handle, a model and behaviours of its own, none of which the
/// factory keeps.
///
/// When QO_AIRGRAB_ENABLE_ZOOM is set as the library loads, the air grab is told to zoom with both hands.
class PELORN_EXPORT QoSUIHololensScenarioFactory final : public QoISUIHololensScenarioFactory {
    QO_DECLARE_CLASS(QoSUIHololensScenarioFactory, QoISUIHololensScenarioFactory)

public:
    static QoUnknownPtr<QoSUIHololensScenarioFactory> Create();

    void Viewer(KryVuzViewer* iViewer) override;
    void RemoteAddress(const KryUnicodeString& iAddress) override { m_remoteAddress = iAddress; }
    void Avatar(bool iShown) override { m_avatar = iShown; }
    void AirGrab(bool iOn) override { m_airGrab = iOn; }
    void AddExternalBehaviour(QoSUIExternalBehaviourFactory* iBehaviourFactory) override;
    QoISUIScenario_var BuildScenario() const override;

    /// Null without a viewer, an address or a headset there, and when any behaviour cannot be made.
    QoUnknownPtr<QoSUIScenario> Build() const;

private:
    QoSUIHololensScenarioFactory() = default;

    /// The one set, else the remoting engine's; empty when neither gives one.
    KryUnicodeString Address() const;
    QoUnknownPtr<QoHololensHandle> OpenHeadset() const;
    /// Says why no headset opened, in the user's words.
    void RecordMissingHeadset() const;

    QoUnknownPtr<KryVuzViewer> m_viewer;
    KryUnicodeString m_remoteAddress;
    bool m_avatar = false;
    bool m_airGrab = false;
    QoSUIExternalBehaviourFactories m_externalBehaviourFactories;
};
