#pragma once

#include "core/QoSUIScenarioConfiguration.h"
#include "platform/ifacekit/factories/QoISUIDesktopWallScenarioFactory.h"

/// The built-in desktop wall: one screen in front of the user, and a gamepad. It holds settings, which its factory
/// checks, and builds new parts from them at every request.
class PELORN_EXPORT QoSUIDesktopWallScenarioConfiguration final : public QoSUIScenarioConfiguration {
    QO_DECLARE_CLASS(QoSUIDesktopWallScenarioConfiguration, QoSUIScenarioConfiguration)

public:
    using NavMode = QoISUIDesktopWallScenarioFactory::DesktopWallNavMode;

    static QoUnknownPtr<QoSUIDesktopWallScenarioConfiguration> Create();

    /// In millimetres.
    void ScreenSize(int iWidth, int iHeight);
    void ActiveStereoscopy(bool iOn) { m_activeStereoscopy = iOn; }
    /// In millimetres.
    void PupillaryDistance(int iDistance) { m_pupillaryDistance = iDistance; }
    /// In centimetres.
    void ScreenEyeDistance(int iDistance) { m_screenEyeDistance = iDistance; }
    void NavigationSpeed(double iSpeed) { m_navigationSpeed = iSpeed; }
    /// With Examine no gamepad is opened. An unknown enumerator changes nothing, and is told.
    void DefaultNavigation(NavMode iMode);
    void AutoScale() { m_scaleMode = QoISUIScenarioWall::ScaleMode::Automatic; }
    void ManualScale(float iScale);

    HRESULT SpecifyScenario(QoSUIScenario* ipScenario) const override;
    HRESULT ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& ioConfigurations,
                                               QoMessageLog& oLog) const override;
    HRESULT ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                 const KryUnicodeString& iScenarioType) const override;
    HRESULT ConstructNavigation(QoSUIInteractionContext* ipContext, QoSUINavigationModes& ioModes) const override;
    HRESULT ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                    const QoDeviceHandles& iDevices) const override;

private:
    static constexpr int kDefaultScreenWidth = 640;
    static constexpr int kDefaultScreenHeight = 512;
    static constexpr int kDefaultPupillaryDistance = 65;
    static constexpr int kDefaultScreenEyeDistance = 50;

    QoSUIDesktopWallScenarioConfiguration() = default;

    int m_screenWidth = kDefaultScreenWidth;
    int m_screenHeight = kDefaultScreenHeight;
    bool m_activeStereoscopy = false;
    int m_pupillaryDistance = kDefaultPupillaryDistance;
    int m_screenEyeDistance = kDefaultScreenEyeDistance;
    double m_navigationSpeed = 1.0;
    NavMode m_defaultNavigation = NavMode::Examine;
    double m_manualScale = 1.0;
    QoISUIScenarioWall::ScaleMode m_scaleMode = QoISUIScenarioWall::ScaleMode::Automatic;
};
