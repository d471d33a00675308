#pragma once

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "core/Export.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"

class QoSUIScenarioMultipipe;

/// Builds the CAVE or headset scenario of a configuration file, for one viewer.
class PELORN_EXPORT QoSUIGenericMultipipeScenarioFactory final : public QoISUIGenericMultipipeScenarioFactory {
    QO_DECLARE_CLASS(QoSUIGenericMultipipeScenarioFactory, QoISUIGenericMultipipeScenarioFactory)

public:
    /// Null unless the file can be opened. It is not read until a scenario is built.
    static QoUnknownPtr<QoSUIGenericMultipipeScenarioFactory>
    Create(KryVuzViewer* iViewer, QoISUIScenarioMultipipe::Mode iMode, const KryUnicodeString& iConfFile);

    void Avatar(bool iShown) override { m_conf->Avatar(iShown); }
    void PupillaryDistance(double iDist) override { m_conf->PupillaryDistance(iDist); }
    void NavigationSpeed(double iSpeed) override { m_conf->NavigationSpeed(iSpeed); }
    void AutoScale() override { m_conf->AutoScale(); }
    void ManualScale(double iScale) override { m_conf->ManualScale(iScale); }
    QoISUIScenarioMultipipe_var BuildScenario() const override;

    /// @{
    /// As a dictionary gives them, under its keys.
    void PupillaryDistance(double iDist, const char* iKey) { m_conf->PupillaryDistance(iDist, iKey); }
    void NavigationSpeed(double iSpeed, const char* iKey) { m_conf->NavigationSpeed(iSpeed, iKey); }
    void ManualScale(double iScale, const char* iKey) { m_conf->ManualScale(iScale, iKey); }
    /// @}

    QoUnknownPtr<QoSUIScenarioMultipipe> Build() const;

private:
    QoSUIGenericMultipipeScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer,
                                         QoUnknownPtr<QoSUICaveScenarioConfiguration> iConf);

    QoUnknownPtr<QoSUICaveScenarioConfiguration> m_conf;
    QoUnknownPtr<KryVuzViewer> m_viewer;
};
