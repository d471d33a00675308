/*
 * Declares a factory that gathers the measures, stereoscopy, navigation and scale of a desktop
 * wall, then builds walls from them. Create is the way in, since the constructor is private; the
 * setters come next and Build last.
 */
#pragma once

#include "core/Export.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"

class QoSUIDesktopWallScenarioConfiguration;
class QoSUIScenarioWall;

/// Builds walls over the built-in desktop-wall configuration. They all share the factory's configuration, and get
/// their viewer only when they are activated.
class PELORN_EXPORT QoSUIDesktopWallScenarioFactory final : public QoISUIDesktopWallScenarioFactory {
    QO_DECLARE_CLASS(QoSUIDesktopWallScenarioFactory, QoISUIDesktopWallScenarioFactory)

public:
    static QoUnknownPtr<QoSUIDesktopWallScenarioFactory> Create(KryVuzViewer* iViewer);

    void PupillaryDistance(int iDist) override;
    void ScreenEyeDistance(int iScreenEyeDistance) override;
    void ScreenSize(int iScreenWidth, int iScreenHeight) override;
    void ActiveStereoscopy(bool iOn) override;
    void DefaultNavigation(DesktopWallNavMode iMode) override;
    void NavigationSpeed(double iSpeed) override;
    void AutoScale() override;
    void ManualScale(float iScale) override;
    // Returns what Build makes, as the interface's type.
    QoISUIScenarioWall_var BuildScenario() const override;

    QoUnknownPtr<QoSUIScenarioWall> Build() const;

private:
    QoSUIDesktopWallScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer,
                                    QoUnknownPtr<QoSUIDesktopWallScenarioConfiguration> iConf)
        : m_conf(std::move(iConf)), m_viewer(std::move(iViewer)) {}

    // The const fixes the pointer, not what it points to: the setters go on changing this
    // configuration, and it cannot be swapped for another between two builds.
    const QoUnknownPtr<QoSUIDesktopWallScenarioConfiguration> m_conf;
    const QoUnknownPtr<KryVuzViewer> m_viewer;
};
