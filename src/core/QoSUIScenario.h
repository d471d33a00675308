#pragma once

#include "core/Export.h"
#include "core/QoSUICollections.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"
#include "platform/ifacekit/scenarios/QoScenarioEvents.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

#include <vector>

class KryGraphicWindow;
class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIScenarioEventSubscriber;

/// Base of every kind of scenario: what drives one display set-up in one viewer. It answers QoISUIScenario, where the
/// shared operations are described.
///
/// In every frame the manager calls UpdateSUIModel on all active scenarios, then CallDirector on all of them.
class PELORN_EXPORT QoSUIScenario : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIScenario, KryBaseUnknown)

public:
    QoSUIScenario();
    /// Neither deactivates the scenario nor stops the scheduler.
    ~QoSUIScenario() override;

    virtual HRESULT Activate(KryVuzViewer* iViewer) = 0;
    virtual HRESULT Deactivate() = 0;
    /// Steps the behaviours for the current frame.
    virtual HRESULT CallDirector() = 0;
    /// Updates the model from the devices for the current frame.
    virtual HRESULT UpdateSUIModel() = 0;
    virtual HRESULT Validate() { return S_OK; }

    unsigned int IsActive() const { return m_isActive; }
    /// Scenarios have no names: this is always empty.
    const KryUnicodeString& GetName() const;
    KryVuzViewer* GetVuzViewer() const { return _pVuzViewer; }

    QoISUIInteractionContext_var GetInteractionContext() const;
    HRESULT GetInteractionContext(QoISUIInteractionContext*& oContext) const;
    /// Stores an added reference, or null (a success too) when there is no model.
    HRESULT GetInteractionContext(QoSUIInteractionContext*& oContext) const;

    unsigned int GetDeviceCount() const;
    QoIDeviceHandle_var GetDevice(unsigned int iIndex) const;
    void GetListDevices(KryListPtrQoIDeviceHandle& oDevices) const;
    void GetListInteractions(KryListPtrQoISUIInteraction& oInteractions) const;
    void GetDeviceMappings(QoISUIDeviceMappings_var& oMappings) const;

    void GetApplicativeCommandsBehaviours(KryListPtrQoISUIBehaviour& oBehaviours) const;
    void GetApplicativeCommandsBehaviour(QoISUIBehaviour_var& oBehaviour, const KryUnicodeString& iClassName) const;

    /// The last argument has no effect.
    int AddScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iPropagation = 1);
    int RemoveScenarioEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler);

protected:
    /// Calls the scenario's handlers. The arguments stay the caller's.
    void Dispatch(KryBexEventArgs* iEvt);
    void DispatchScenarioChanged(QoScenarioEvtArgs::QoScenarioChange iChange);

    /// Moves to another viewer, or to none, and watches for its destruction.
    void SetVuzViewer(KryVuzViewer* iViewer);

    void StartScheduler();
    /// Stops the scheduler unless other registered scenarios are active, which then keep it, paced by the viewer of one
    /// of them when this one's paced it.
    void StopScheduler();
    /// Keeps the frames coming without a viewer.
    void RestartSchedulerOnTimer();
    void RestartSchedulerOnViewer();

    unsigned int m_isActive = 0;
    KryVuzViewer* _pVuzViewer = nullptr; ///< not owned
    QoUnknownPtr<QoSUIInteractionContext> _pSUIInteractionContext;
    QoDeviceHandles m_devices;
    QoUnknownPtr<QoSUIDeviceMappings> m_deviceMappings;
    QoSUIInteractionModes m_interactions;
    QoSUINavigationModes m_navigationModes;
    QoSUIBehaviours m_behaviours;
    std::vector<QoISUIBehaviour_var> m_externalBehaviours;
    QoUnknownPtr<QoSUIScenarioEventSubscriber> m_pEventSubscriber; ///< exists from the first viewer on

private:
    friend class QoSUIScenarioEventSubscriber;

    virtual HRESULT GraphicWindowEndingDraw(KryGraphicWindow* /*iWindow*/) { return S_OK; }
    virtual HRESULT GraphicWindowSwap() { return S_OK; }
    virtual HRESULT ViewerPropertyChanged() { return S_OK; }
    virtual HRESULT ViewpointModified() { return S_OK; }
    virtual HRESULT ViewerDestroyed();

    HRESULT GetDeviceMappings(QoISUIDeviceMappings*& oMappings) const;
    HRESULT GetDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings) const;
    /// Once: a scenario that the manager does not know, activated outside any site's scope, would never be stepped.
    void ReportIfNothingSteps();
    /// Whether the scheduler is paced by this scenario's viewer, in which none of those that stay runs.
    bool PacesTheFramesAlone(const std::vector<QoSUIScenario*>& iStaying) const;

    KryBexEventHandlersSupport m_eventHandlers;
    bool m_isUnsteppedReported = false;
};
