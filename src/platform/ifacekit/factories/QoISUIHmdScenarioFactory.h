#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/syskit/KryUnicodeString.h"

#include <cstdint>

/// Gathers the options of a headset scenario, in any order, and builds it. Lengths are in millimetres. A value out of
/// range fails a check and changes nothing.
class QoISUIHmdScenarioFactory : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIHmdScenarioFactory, KryBaseUnknown)

public:
    enum class HmdScenarioFlavor : std::uint32_t {
        Standard = 0,      ///< the user navigates through the scene
        SelectExamine = 1, ///< the model stands in a 3D ambiance, where a laser picks it up
        ExamineWithHands = 2
    };

    enum class HmdDevice : std::uint32_t {
        OpenVR = 0,
        SensicsZSight = 1, ///< has no controllers, and is steered with a gamepad
        OpenXR = 2
    };

    enum class HmdNavMode : std::uint32_t { Examine = 0, Fly = 1, Walk = 2, Teleport = 3 };

    /// Where the floor of the room lies when a scenario of the standard flavour starts.
    enum class HmdGroundMode : std::uint32_t {
        UserSize = 0,    ///< the user's size below the desktop camera
        GroundHeight = 1 ///< at the automatic or manual ground height
    };

    virtual void ScenarioFlavor(HmdScenarioFlavor iFlavor) = 0;
    virtual void Device(HmdDevice iDevice) = 0;
    virtual void PupillaryDistance(double iDist) = 0;
    virtual void DefaultNavigation(HmdNavMode iMode) = 0;
    virtual void NavigationSpeed(double iSpeed) = 0;
    virtual void ProductExplore(bool iOn) = 0;
    virtual void GICapture(bool iOn) = 0;
    virtual void GIImmersiveMode(bool iOn) = 0;
    /// Of the model.
    virtual void Scale(double iScale) = 0;
    virtual void InteractionContextScale(double iScale) = 0;
    virtual void GroundMode(HmdGroundMode iMode) = 0;
    virtual void UserSize(double iSize) = 0;
    /// The ground lies at the model's lowest point.
    virtual void AutomaticGroundHeight() = 0;
    virtual void ManualGroundHeight(double iHeight) = 0;
    virtual void VRCollaboration(bool iOn) = 0;
    virtual void CommandsMenu(bool iOn) = 0;
    virtual void NavigationNext(bool iOn) = 0;
    virtual void AnimatedComponents(bool iOn) = 0;
    virtual void CameraNavigation(bool iEnabled, const KryListValKryUnicodeString& iCameraNames) = 0;
    virtual void HumanAvatar(bool iOn) = 0;
    virtual void HumanAvatarGender(bool iWoman) = 0;
    virtual void HumanAvatarHeight(double iHeight) = 0;
    virtual void GroundLock(bool iOn) = 0;
    virtual void MasterRendering(bool iOn) = 0;
    virtual void Highlight(bool iOn) = 0;
    virtual void PreHighlight(bool iOn) = 0;
    virtual void MirrorWindow(bool iOn) = 0;
    virtual void AsynchronousRendering(bool iOn) = 0;
    virtual void DisplayGenericTrackers(bool iOn) = 0;
    virtual void DisplayAnalogFeedback(bool iOn) = 0;

    /// A new scenario from the options as they stand; null when it cannot be composed.
    virtual QoISUIScenarioMultipipe_var BuildScenario() const = 0;
};

using QoISUIHmdScenarioFactory_var = KryVar<QoISUIHmdScenarioFactory>;
