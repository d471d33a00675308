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

    /// Every scenario of the process that is active, or that is starting and has been given its viewer, registered
    /// with the manager or not, in the order in which they were made. Host thread only.
    static std::vector<QoSUIScenario*> Running();
    /// Every scenario of the process that is active in that viewer, registered with the manager or not, in the order
    /// in which they were made. Host thread only.
    static std::vector<const QoSUIScenario*> ActiveIn(const KryVuzViewer* iViewer);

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

    /// Starts the frames, paced by this scenario's viewer, or by a timer when its drawing was paused before it started;
    /// frames that run already go on as they are, unless a timer paces them because all that run have paused their
    /// drawing and this one draws.
    void StartScheduler();
    /// Stops the scheduler unless other registered scenarios are active, which then keep it, paced by the viewer of one
    /// of them that draws when this one's paced it, or by a timer when none draws.
    void StopScheduler();
    /// Keeps the frames coming without a viewer.
    void RestartSchedulerOnTimer();
    void RestartSchedulerOnViewer();
    /// To be called once the active scenario has paused its drawing, or taken it up again: the frames stay paced by a
    /// viewer that is drawn, by a timer while none is.
    void DrawingPausedOrResumed();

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
    friend class QoSUIManager;
    friend class QoSUIScenarioEventSubscriber;

    virtual HRESULT GraphicWindowEndingDraw(KryGraphicWindow* /*iWindow*/) { return S_OK; }
    virtual HRESULT GraphicWindowSwap() { return S_OK; }
    virtual HRESULT ViewerPropertyChanged() { return S_OK; }
    virtual HRESULT ViewpointModified() { return S_OK; }
    virtual HRESULT ViewerDestroyed();
    /// Whether the scenario, though active, has stopped drawing its viewer, which then cannot pace the frames.
    virtual bool IsDrawPaused() const { return false; }

    HRESULT GetDeviceMappings(QoISUIDeviceMappings*& oMappings) const;
    HRESULT GetDeviceMappings(QoUnknownPtr<QoSUIDeviceMappings>& oMappings) const;
    /// For the manager, which has just registered the scenario while it runs: from now on the frames step it, and they
    /// are paced as its start paces them.
    void JoinTheFrames();
    /// For the manager, which has just unregistered the scenario while it runs: the frames no longer step it, and are
    /// left as its end leaves them.
    void LeaveTheFrames();
    /// Whether something steps the scenario, and so draws it: the manager, which knows it, or a host within the scope
    /// of the scenario's site. True as well once the manager is gone, when nothing can tell.
    bool IsStepped() const;
    /// Once: a scenario that the manager does not know, activated outside any site's scope, would never be stepped.
    void ReportIfNothingSteps();
    /// The one decision of who paces the frames once this scenario ends, pauses its drawing or draws again: a viewer
    /// that is drawn keeps them, this scenario's first when it draws; a timer serves while none is drawn; they stop
    /// when no registered scenario runs any more.
    /// @param iGoesOn whether this scenario still runs, and so still needs its frames
    void HandOverThePacing(bool iGoesOn);
    /// The viewers that the scenarios that run draw, this one's first while it goes on and draws.
    std::vector<KryVuzViewer*> DrawnViewers(const std::vector<QoSUIScenario*>& iOthers, bool iGoesOn) const;

    KryBexEventHandlersSupport m_eventHandlers;
    bool m_isUnsteppedReported = false;
};
