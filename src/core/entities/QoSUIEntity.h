#pragma once

#include "core/Export.h"
#include "platform/ifacekit/entities/QoISUIEntity.h"

#include <memory>

class KryBexEventHandlersSupport;
class QoSUIEvtArgs;

/// Base of every object of the model: a name, and handlers for its events.
///
/// Changing the model raises no event by itself: whoever moves something sends the entity-updated event afterwards.
class PELORN_EXPORT QoSUIEntity : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIEntity, KryBaseUnknown)

public:
    QoSUIEntity();
    ~QoSUIEntity() override;

    virtual KryUnicodeString GetName() const;
    virtual HRESULT GetName(KryUnicodeString& oName) const;
    virtual HRESULT SetName(const KryUnicodeString& iName);

    /// @{
    /// These answer non-zero on success.
    virtual int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption);
    virtual int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler);
    virtual int Dispatch(KryBexEventArgs* iArgs);
    /// @}

    /// Raises QoSUIEvents::SUIEntityUpdated with the entity's pose in the scene.
    void DispatchSUIEntityUpdated();
    void DispatchSUIEvent(const QoUnknownPtr<QoSUIEvtArgs>& iEventArgs);

private:
    std::unique_ptr<KryBexEventHandlersSupport> m_handlers; ///< null until the first handler is added
    KryUnicodeString m_name;
};
