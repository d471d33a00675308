#pragma once

#include "configuration/QoSUIScenarioMultipipeParams.h"
#include "core/QoSUIScenarioConfiguration.h"
#include "platform/devcore/QoDeviceFamily.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"

class QoDictionary;

/// The built-in headset set-up. It holds settings only, and builds new parts from them at every request. Lengths are in
/// millimetres.
class PELORN_EXPORT QoSUIHmdScenarioConfiguration final : public QoSUIScenarioConfiguration {
    QO_DECLARE_CLASS(QoSUIHmdScenarioConfiguration, QoSUIScenarioConfiguration)

public:
    using Flavor = QoISUIHmdScenarioFactory::HmdScenarioFlavor;

    /// An OpenVR headset of the standard flavour, which starts in "Examine".
    static QoUnknownPtr<QoSUIHmdScenarioConfiguration> Create();
    /// The same, then the keys of QoSUIHmdScenarioKey that the dictionary holds, stored unchecked and unmapped. The
    /// factory's options go through the setters instead.
    static QoUnknownPtr<QoSUIHmdScenarioConfiguration> Create(const QoDictionary& iDictionary);

    /// The flavour that the keys HMDREALITYTYPE and AMBIANCEMODE ask for.
    static Flavor FlavorOf(const QoDictionary& iDictionary);

    /// Reports and records each key of the dictionary that is none of QoSUIHmdScenarioKey, which would otherwise be
    /// ignored unseen, with the key that it most resembles in any case of letters.
    static void ReportUnknownSettings(const QoDictionary& iDictionary);
    /// The name of the navigation mode that a NAVMODE value numbers; empty for a number that numbers none.
    static KryUnicodeString NavigationModeName(int iNumber);

    void ScenarioFlavor(Flavor iFlavor) { m_flavor = iFlavor; }

    /// @{
    /// An unknown enumerator changes nothing, and is recorded for the user.
    void Device(QoISUIHmdScenarioFactory::HmdDevice iDevice);
    void DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode iMode);
    void GroundMode(QoISUIHmdScenarioFactory::HmdGroundMode iMode);
    /// @}

    /// @{
    /// A value that is not above 0 is refused, and recorded for the user under iName: the operation's own name, or the
    /// key of the dictionary that gave the value. Only the zSight takes a pupillary distance: the others measure it.
    /// One above 0 that is no person's eye distance is kept, and recorded for the user too.
    void PupillaryDistance(double iDist, const char* iName = "PupillaryDistance");
    void NavigationSpeed(double iSpeed, const char* iName = "NavigationSpeed");
    void Scale(double iScale, const char* iName = "Scale");
    void InteractionContextScale(double iScale, const char* iName = "InteractionContextScale");
    /// @}

    void UserSize(double iSize) { m_userSize = iSize; }
    void AutomaticGroundHeight() { m_groundHeightMode = GroundHeightMode::Automatic; }
    void ManualGroundHeight(double iHeight);

    /// Gives the scenario a camera navigation, enabled or not.
    void CameraNavigation(bool iEnabled, const KryListValKryUnicodeString& iCameraNames);
    void ProductExplore(bool iOn) { m_productExplore = iOn; }
    void CommandsMenu(bool iOn) { m_commandsMenu = iOn; }
    void NavigationNext(bool iOn) { m_navigationNext = iOn; }
    void AnimatedComponents(bool iOn) { m_animatedComponents = iOn; }
    void GICapture(bool iOn) { m_capture = iOn; }
    void GIImmersiveMode(bool iOn) { m_immersiveCapture = iOn; }
    void VRCollaboration(bool iOn) { m_vrCollaboration = iOn; }

    void HumanAvatar(bool iOn) { m_humanAvatar = iOn; }
    void HumanAvatarGender(bool iWoman) { m_humanAvatarWoman = iWoman; }
    /// A height that is not above 0 is recorded for the user under iName, and kept all the same: the host's human
    /// avatar is asked for at that height.
    void HumanAvatarHeight(double iHeight, const char* iName = "HumanAvatarHeight");

    void GroundLock(bool iOn) { m_groundLock = iOn; }
    void MasterRendering(bool iOn) { m_masterRenderingOff = !iOn; }
    void Highlight(bool iOn) { m_highlightOff = !iOn; }
    void PreHighlight(bool iOn) { m_prehighlightOff = !iOn; }
    void MirrorWindow(bool iOn) { m_mirrorWindowOff = !iOn; }
    void AsynchronousRendering(bool iOn) { m_asynchronousRendering = iOn; }
    void DisplayGenericTrackers(bool iOn) { m_displayGenericTrackers = iOn; }
    void DisplayAnalogFeedback(bool iOn) { m_displayAnalogFeedback = iOn; }

    QoSUIScenarioMultipipeParams MultipipeScenarioParams() const;

    HRESULT SpecifyScenario(QoSUIScenario* ipScenario) const override;
    HRESULT ConstructInputDeviceConfigurations(QoDeviceHandleConfigurations& ioConfigurations,
                                               QoMessageLog& oLog) const override;
    HRESULT ConstructSUIScenario(QoUnknownPtr<QoSUIInteractionContext>& oContext,
                                 const KryUnicodeString& iScenarioType) const override;
    HRESULT ConstructNavigation(QoSUIInteractionContext* ipContext, QoSUINavigationModes& ioModes) const override;
    HRESULT ConstructDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings,
                                    const QoDeviceHandles& iDevices) const override;
    HRESULT ConstructRenderingOptions(bool& oMasterRenderingOff, bool& oMirrorWindowOff, bool& oPrehighlightOff,
                                      bool& oHighlightOff, bool& oGroundLockOn, bool& oAsynchronousRenderingOn,
                                      bool& oControllersHidden, bool& oGenericTrackersHidden,
                                      bool& oAnalogFeedbackShown) const override;
    HRESULT ConstructInteractions(QoSUIInteractionContext* ipContext,
                                  QoSUIInteractionModes& ioInteractions) const override;

private:
    /// @{
    /// Numbered as a dictionary gives them, which is not as the factory's interface does.
    enum class NavigationMode : std::uint32_t { Examine = 1, Fly = 2, Walk = 3, Teleport = 4 };
    enum class GroundReference : std::uint32_t { GroundHeight = 0, UserSize = 1 };
    enum class GroundHeightMode : std::uint32_t { Manual = 0, Automatic = 1 };
    /// @}

    static constexpr double kDefaultPupillaryDistance = 65.0;
    static constexpr double kDefaultBodyHeight = 1750.0;
    static constexpr const char* kUnsupportedParameters = "Unsupported scenario creation parameters";

    QoSUIHmdScenarioConfiguration() = default;

    void ReadSettings(const QoDictionary& iDictionary);

    bool IsZSight() const { return m_deviceFamily == QoDeviceFamily::SENSICSZSIGHT; }
    bool IsOpenXR() const { return m_deviceFamily == QoDeviceFamily::OPENXRDEVICE; }
    bool HasControllers() const { return m_deviceFamily == QoDeviceFamily::OPENVRDEVICE || IsOpenXR(); }
    /// Whether a zSight comes with its gamepad.
    bool OpensGamepad() const;
    /// Whether the flavour is one in which the user moves through the scene.
    bool Navigates() const { return m_flavor == Flavor::Standard || m_flavor == Flavor::SelectExamine; }
    /// Whether the trigger selects, which the environment may ask of the standard flavour.
    bool Selects() const;
    /// Whether the device has navigation modes and interactions in this flavour.
    bool SupportsFlavor() const;

    QoISUIScenarioMultipipe::ICInitializationMode InitialPlacement() const;

    HRESULT AppendZSightDevices(QoDeviceHandleConfigurations& ioConfigurations) const;
    QoUnknownPtr<QoSUIDeviceMappings> ZSightMappings() const;
    QoUnknownPtr<QoSUIDeviceMappings> ControllerMappings() const;

    Flavor m_flavor = Flavor::Standard;
    KryUnicodeString m_deviceFamily = QoDeviceFamily::OPENVRDEVICE;
    double m_pupillaryDistance = kDefaultPupillaryDistance;
    NavigationMode m_defaultNavigation = NavigationMode::Examine;
    double m_navigationSpeed = 1.0;

    bool m_cameraNavigationSet = false;
    bool m_cameraNavigationEnabled = false;
    KryListValKryUnicodeString m_cameraNames;
    bool m_commandsMenu = false;
    bool m_navigationNext = false;
    bool m_productExplore = false;
    bool m_animatedComponents = false;
    bool m_capture = false;
    bool m_immersiveCapture = false;

    double m_modelScale = 1.0;
    double m_interactionContextScale = 1.0;
    GroundReference m_groundMode = GroundReference::GroundHeight;
    double m_userSize = kDefaultBodyHeight;
    GroundHeightMode m_groundHeightMode = GroundHeightMode::Automatic;
    double m_groundHeight = 0.0;

    bool m_vrCollaboration = true;
    bool m_humanAvatar = false;
    bool m_humanAvatarWoman = true;
    double m_humanAvatarHeight = kDefaultBodyHeight;

    bool m_groundLock = true;
    bool m_masterRenderingOff = false;
    bool m_highlightOff = true;
    bool m_prehighlightOff = true;
    bool m_mirrorWindowOff = false;
    bool m_asynchronousRendering = false;
    bool m_displayGenericTrackers = true;
    bool m_displayAnalogFeedback = true;

    KryMathVector m_groundAxis = kAxisZ;
};
