#pragma once

#include "core/Export.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

/// One unit of a scenario's per-frame work: a navigation, a selection, a tracker, a render toggle. It answers
/// QoISUIBehaviour.
///
/// Its owner steps it in every frame, activated or not: each kind decides what that means while it is not.
class PELORN_EXPORT QoSUIBehaviour : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIBehaviour, KryBaseUnknown)

public:
    ~QoSUIBehaviour() override;

    virtual HRESULT Activate() = 0;
    virtual HRESULT Deactivate() = 0;
    /// @param iDeltaTime scheduler ticks since the previous frame
    virtual void Step(double iDeltaTime) = 0;
    virtual KryUnicodeString GetName() const { return {}; }
    virtual bool IsActivated() const { return m_activated; }

    int AddEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler);
    int RemoveEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler);

protected:
    QoSUIBehaviour();

    /// Calls this behaviour's handlers. The arguments stay the caller's.
    void DispatchEvent(KryBexEventArgs* iEventArgs);

    /// Each kind sets it in Activate and clears it in Deactivate.
    bool m_activated = false;

private:
    KryBexEventHandlersSupport m_eventHandlers;
};
