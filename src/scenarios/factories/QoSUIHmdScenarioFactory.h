/*
 * Collects the options of a headset scenario and hands them to one configuration object, m_conf.
 * The inline setters keep no option here and check nothing themselves, so whatever becomes of a
 * bad value is settled in the configuration. Five numeric options also have an overload with a
 * key, which travels on with the value. Once the options are set, Build gives the concrete
 * scenario type and BuildScenario the one the interface declares.
 */
#pragma once

#include "configuration/QoSUIHmdScenarioConfiguration.h"
#include "core/Export.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"

// A forward declaration is enough because the class is only named in the return type of Build.
// Code that uses the result needs the full definition.
class QoSUIScenarioMultipipe;

/// Builds headset scenarios for one viewer. Every option lives in its configuration.
class PELORN_EXPORT QoSUIHmdScenarioFactory final : public QoISUIHmdScenarioFactory {
    QO_DECLARE_CLASS(QoSUIHmdScenarioFactory, QoISUIHmdScenarioFactory)

public:
    // The constructor is private, so outside code gets a factory from here, already tied to its
    // viewer.
    static QoUnknownPtr<QoSUIHmdScenarioFactory> Create(KryVuzViewer* iViewer);

    void ScenarioFlavor(HmdScenarioFlavor iFlavor) override { m_conf->ScenarioFlavor(iFlavor); }
    void Device(HmdDevice iDevice) override { m_conf->Device(iDevice); }
    void PupillaryDistance(double iDist) override { m_conf->PupillaryDistance(iDist); }
    void DefaultNavigation(HmdNavMode iMode) override { m_conf->DefaultNavigation(iMode); }
    void NavigationSpeed(double iSpeed) override { m_conf->NavigationSpeed(iSpeed); }
    void ProductExplore(bool iOn) override { m_conf->ProductExplore(iOn); }
    void GICapture(bool iOn) override { m_conf->GICapture(iOn); }
    void GIImmersiveMode(bool iOn) override { m_conf->GIImmersiveMode(iOn); }
    void Scale(double iScale) override { m_conf->Scale(iScale); }
    void InteractionContextScale(double iScale) override { m_conf->InteractionContextScale(iScale); }
    void GroundMode(HmdGroundMode iMode) override { m_conf->GroundMode(iMode); }
    // Unlike its neighbours, this goes through the keyed overload of this class instead of
    // straight to m_conf. A size set through the interface and one read from a dictionary
    // therefore take the same path, here with the option's own name as the key.
    void UserSize(double iSize) override { UserSize(iSize, "UserSize"); }
    void AutomaticGroundHeight() override { m_conf->AutomaticGroundHeight(); }
    void ManualGroundHeight(double iHeight) override { m_conf->ManualGroundHeight(iHeight); }
    void VRCollaboration(bool iOn) override { m_conf->VRCollaboration(iOn); }
    void CommandsMenu(bool iOn) override { m_conf->CommandsMenu(iOn); }
    void NavigationNext(bool iOn) override { m_conf->NavigationNext(iOn); }
    void AnimatedComponents(bool iOn) override { m_conf->AnimatedComponents(iOn); }
    // The names are passed on even when iEnabled is false, so the configuration receives the
    // switch and the list in one call.
    void CameraNavigation(bool iEnabled, const KryListValKryUnicodeString& iCameraNames) override {
        m_conf->CameraNavigation(iEnabled, iCameraNames);
    }
    void HumanAvatar(bool iOn) override { m_conf->HumanAvatar(iOn); }
    void HumanAvatarGender(bool iWoman) override { m_conf->HumanAvatarGender(iWoman); }
    void HumanAvatarHeight(double iHeight) override { m_conf->HumanAvatarHeight(iHeight); }
    void GroundLock(bool iOn) override { m_conf->GroundLock(iOn); }
    void MasterRendering(bool iOn) override { m_conf->MasterRendering(iOn); }
    void Highlight(bool iOn) override { m_conf->Highlight(iOn); }
    void PreHighlight(bool iOn) override { m_conf->PreHighlight(iOn); }
    void MirrorWindow(bool iOn) override { m_conf->MirrorWindow(iOn); }
    void AsynchronousRendering(bool iOn) override { m_conf->AsynchronousRendering(iOn); }
    void DisplayGenericTrackers(bool iOn) override { m_conf->DisplayGenericTrackers(iOn); }
    void DisplayAnalogFeedback(bool iOn) override { m_conf->DisplayAnalogFeedback(iOn); }
    QoISUIScenarioMultipipe_var BuildScenario() const override;

    /// @{
    /// As the options of the same names, but a refused value is recorded for the user under iKey, the key of the
    /// dictionary that gave it.
    void PupillaryDistance(double iDist, const char* iKey) { m_conf->PupillaryDistance(iDist, iKey); }
    void NavigationSpeed(double iSpeed, const char* iKey) { m_conf->NavigationSpeed(iSpeed, iKey); }
    void Scale(double iScale, const char* iKey) { m_conf->Scale(iScale, iKey); }
    // The one-argument UserSize ends up here too, so a change to this overload affects both.
    void UserSize(double iSize, const char* iKey);
    void HumanAvatarHeight(double iHeight, const char* iKey) { m_conf->HumanAvatarHeight(iHeight, iKey); }
    /// @}

    QoUnknownPtr<QoSUIScenarioMultipipe> Build() const;

private:
    explicit QoSUIHmdScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer);

    // Must be set from construction on, since the inline setters dereference it without a test.
    // Those inline calls are also why the configuration's header is included above instead of a
    // forward declaration.
    QoUnknownPtr<QoSUIHmdScenarioConfiguration> m_conf;
    QoUnknownPtr<KryVuzViewer> m_viewer;
};
