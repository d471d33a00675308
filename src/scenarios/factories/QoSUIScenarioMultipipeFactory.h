#pragma once

#include "core/Export.h"
#include "platform/objkit/QoRefCounted.h"
#include "scenarios/QoSUIExternalBehaviours.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFlavor.h"

#include <utility>

class KryVuzViewer;
class QoSUIRenderTargetBundle;
class QoSUIScenarioConfiguration;
class QoSUIScenarioMultipipe;
class QoSessionServer;

/// Composes multipipe scenarios for one viewer from a CAVE, headset or minimal headset configuration.
///
/// It keeps nothing between compositions, and reads the configuration's parameters afresh at each step, since one step
/// may change them for the next.
class PELORN_EXPORT QoSUIScenarioMultipipeFactory final : public QoRefCounted {
public:
    /// Null for any other kind of configuration.
    static QoUnknownPtr<QoSUIScenarioMultipipeFactory> Create(QoUnknownPtr<KryVuzViewer> iViewer,
                                                              QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration);

    /// A new scenario, which does not keep the configuration; null when it cannot be composed.
    QoUnknownPtr<QoSUIScenarioMultipipe> Build() const;

    /// False without the devices, the model, a known flavour or the render target; what was set until then stays.
    /// Anything else that cannot be made is reported and left out, even if that is every behaviour.
    bool Configure(const QoUnknownPtr<QoSUIScenarioMultipipe>& iScenario) const;

private:
    QoSUIScenarioMultipipeFactory(QoUnknownPtr<KryVuzViewer> iViewer,
                                  QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration);

    QoUnknownPtr<QoSUIInteractionContext> CreateSUIModel() const;
    QoUnknownPtr<QoSUIRenderTargetBundle> CreateRenderBundle(const QoUnknownPtr<QoSUIInteractionContext>& iIC) const;
    QoSUIBehaviours CreateSUIToggles(QoSUIScenarioMultipipeFlavor iFlavor,
                                     const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                     const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle) const;
    QoUnknownPtr<QoSessionServer> CreateSessionServer(QoSUIScenarioMultipipeFlavor iFlavor) const;
    std::pair<QoSUIBehaviours, QoSUIExternalBehaviours>
    CreateBehaviours(QoSUIScenarioMultipipeFlavor iFlavor, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                     const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle, const QoDeviceHandles& iDevices,
                     const QoISUIScenario_var& iScenario) const;

    QoUnknownPtr<KryVuzViewer> m_viewer;
    QoUnknownPtr<QoSUIScenarioConfiguration> m_configuration;
};

/// What the host's factories do at each build: a new scenario, or null.
QoUnknownPtr<QoSUIScenarioMultipipe>
qoBuildMultipipeScenario(const QoUnknownPtr<KryVuzViewer>& iViewer,
                         const QoUnknownPtr<QoSUIScenarioConfiguration>& iConfiguration);
