#pragma once

#include "core/Export.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"

class QoSUICaveScenarioConfiguration;
class QoSUIScenarioWall;

/// Builds walls over one configuration file. They all share the factory's configuration, and get their viewer only
/// when they are activated.
class PELORN_EXPORT QoSUIWallScenarioFactory final : public QoISUIWallScenarioFactory {
    QO_DECLARE_CLASS(QoSUIWallScenarioFactory, QoISUIWallScenarioFactory)

public:
    /// Null unless the file can be opened.
    static QoUnknownPtr<QoSUIWallScenarioFactory> Create(KryVuzViewer* iViewer, const KryUnicodeString& iConfFile);

    void PupillaryDistance(double iDist) override;
    void NavigationSpeed(double iSpeed) override;
    void ManualScale(double iScale) override;
    QoISUIScenarioWall_var BuildScenario() const override;

    QoUnknownPtr<QoSUIScenarioWall> Build() const;

private:
    QoSUIWallScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer, QoUnknownPtr<QoSUICaveScenarioConfiguration> iConf)
        : m_conf(std::move(iConf)), m_viewer(std::move(iViewer)) {}

    const QoUnknownPtr<QoSUICaveScenarioConfiguration> m_conf;
    const QoUnknownPtr<KryVuzViewer> m_viewer;
};
