#pragma once

#include "core/QoSUIScenario.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipeExtension.h"
#include "platform/runcore/QoClock.h"
#include "scenarios/QoSUIExternalBehaviours.h"

class QoSUIDeviceWatch;
class QoSUIRenderTargetBundle;
class QoSUIScenarioConfiguration;
class QoSessionServer;
class QoTrackerSentinel;

/// Runs a CAVE or a headset, each screen or eye on a display of its own. It answers QoISUIScenarioMultipipeExtension,
/// where its operations are described.
///
/// QoSUIScenarioMultipipeFactory composes it, and deactivation releases the composition. So a scenario that holds a
/// configuration is composed anew at every activation, and one that a factory built serves once.
class QoSUIScenarioMultipipe final : public QoSUIScenario {
    QO_DECLARE_CLASS(QoSUIScenarioMultipipe, QoSUIScenario)

public:
    using Mode = QoISUIScenarioMultipipe::Mode;
    using ScaleMode = QoISUIScenarioMultipipe::ScaleMode;
    using ICInitializationMode = QoISUIScenarioMultipipe::ICInitializationMode;

    /// Whether QO_NAVIGATION_NEXT is set, as of now.
    static bool IsNavigationNextAllowed();

    explicit QoSUIScenarioMultipipe(QoUnknownPtr<QoSUIScenarioConfiguration> iConfiguration);
    ~QoSUIScenarioMultipipe() override;

    HRESULT Activate(KryVuzViewer* iViewer) override;
    HRESULT Deactivate() override;
    HRESULT CallDirector() override;
    HRESULT UpdateSUIModel() override { return S_OK; }

    /// Whether the composite navigation runs from the start. It does only if it is allowed as well.
    void NavigationNext(bool iOn) { m_navigationNext = iOn; }

    bool GetComponentPosition(QoAtomicType::Type iType, const unsigned int& iComponentId, KryMathTransformation& oLocal,
                              KryMathTransformation& oWorld, float& oExtent1, float& oExtent2) const;
    void SetRenderModelVisibility(bool iVisible);
    HRESULT SetMode(Mode iMode);
    HRESULT SetModelScale(double iScale);
    void SetMasterRenderingUpdate(bool iOn);
    unsigned int GetViewpointsCount() const;
    KryViewpoint* GetViewpoint(unsigned int iIndex) const;
    void DisplaySceneInVR(bool iShown);
    Kry3DBagRep* GetVRAmbianceBagRep() const;
    void PauseDrawInVR(bool iPaused);

    HRESULT GetMode(Mode& /*oMode*/) const { return ReportDeprecated(); }
    HRESULT GetModelScale(double& /*oScale*/) const { return ReportDeprecated(); }
    HRESULT GetScaleMode(ScaleMode& /*oMode*/) const { return ReportDeprecated(); }
    HRESULT SetScaleMode(ScaleMode /*iMode*/) { return ReportDeprecated(); }
    void SetInteractionContextInitMode(ICInitializationMode /*iMode*/) { ReportDeprecated(); }
    void Set3DAmbianceMode(bool /*iOn*/) { ReportDeprecated(); }

private:
    friend class QoSUIScenarioMultipipeFactory;
    friend class QoSUIBasicHmdScenarioFactory;

    /// Without a configuration.
    static QoUnknownPtr<QoSUIScenarioMultipipe> Create();
    static HRESULT ReportDeprecated();
    /// Null unless the headset is of the kind that goes to sleep when it lies still.
    static QoUnknownPtr<QoTrackerSentinel> CreateTrackerSentinel(const QoUnknownPtr<QoDeviceHandle>& iHMD);

    bool IsDrawPaused() const override;

    void Devices(QoDeviceHandles iDevices) { m_devices = std::move(iDevices); }
    void DeviceMappings(QoUnknownPtr<QoSUIDeviceMappings> iMappings) { m_deviceMappings = std::move(iMappings); }
    void InteractionContext(QoUnknownPtr<QoSUIInteractionContext> iContext);
    void InteractionModes(QoSUIInteractionModes iModes) { m_interactions = std::move(iModes); }
    void NavigationModes(QoSUINavigationModes iModes) { m_navigationModes = std::move(iModes); }
    void RenderTarget(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderBundle);
    void Toggles(QoSUIBehaviours iToggles) { m_toggles = std::move(iToggles); }
    void SessionServer(QoUnknownPtr<QoSessionServer> iSessionServer);
    void Behaviours(QoSUIBehaviours iBehaviours) { m_behaviours = std::move(iBehaviours); }
    void AddExternalBehaviours(const QoSUIExternalBehaviours& iBehaviours);

    bool ComposeFromConfiguration(KryVuzViewer* iViewer);
    void ToggleNavigationNext();
    bool HasHeadsetGoneToSleep();
    void ReleaseComposition();

    QoUnknownPtr<QoSUIScenarioConfiguration> m_configuration; ///< null when a factory built the scenario
    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderBundle;
    QoSUIBehaviours m_toggles; ///< they place the model and the room, and so come before the behaviours
    QoUnknownPtr<QoSessionServer> m_sessionServer;
    QoUnknownPtr<QoTrackerSentinel> m_trackerSentinel;
    QoUnknownPtr<QoSUIDeviceWatch> m_deviceWatch; ///< while active
    bool m_navigationNext = false;
    bool m_isDeactivating = false; ///< keeps a listener from starting what is about to be taken apart
    /// Once deactivated, a scenario without a configuration has lost the composition that its factory gave it.
    bool m_hasBeenDeactivated = false;
    QoTicks m_lastTicks = 0;
};
