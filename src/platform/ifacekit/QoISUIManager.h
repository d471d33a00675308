#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenario.h"

class KryBexEventFactory;

/// The process-wide registry of scenarios, and the entry point of every frame.
class QoISUIManager : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIManager, KryBaseUnknown)

public:
    /// The manager, without an added reference. Null when no library offers one, and once the singletons are dying.
    static QoISUIManager* GetManager();

    /// Registers a scenario that was built elsewhere. S_FALSE when it is registered already.
    virtual HRESULT RegisterScenario(QoISUIScenario_var iScenario) = 0;
    /// Creates and registers the kind of scenario that the interface id names. Null on failure.
    /// @param iFileName its configuration file; empty for none
    virtual QoISUIScenario_var RegisterScenario(const GUID& iIID, const KryUnicodeString& iFileName) = 0;
    /// Lets go of a scenario, without deactivating it.
    virtual HRESULT UnregisterScenario(QoISUIScenario_var& ihSUIScenario) = 0;

    /// Listens to QoScenarioEvents::QoScenarioChanged of the multipipe scenarios, whatever the interface id.
    virtual void AddScenarioListener(const GUID& iIID, KryBexEventHandler* iHandler) = 0;
    virtual void RemoveScenarioListener(const GUID& iIID, KryBexEventHandler* iHandler) = 0;

    virtual bool IsScenarioRegistered(const GUID& iIID) = 0;
    /// @param oCount 0 on entry
    virtual HRESULT GetScenarioCount(unsigned int& oCount) const = 0;
    virtual unsigned int GetScenarioCount() const = 0;
    /// @param iIndex from 0, in the order of registration
    /// @param oScenario null on entry; receives an added reference
    virtual HRESULT GetScenario(unsigned int iIndex, QoISUIScenario*& oScenario) const = 0;
    /// Null past the end.
    QoISUIScenario_var GetScenario(unsigned int iIndex) const;
    /// The first registered scenario that answers the interface, or null.
    virtual QoISUIScenario_var FindScenarioByIID(const GUID& iIID) = 0;

    /// One frame: updates the model of every active scenario, then runs the behaviours of each.
    virtual HRESULT RunTask() = 0;

    virtual KryBexEventFactory* GetSUIEventFactory() = 0;
};
