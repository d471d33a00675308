#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoISUIManager.h"
#include "platform/uitools/KryBexEventFactory.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

#include <vector>

class KryVuzViewer;
class QoDictionary;
class QoIDeviceHandle;
class QoSUIInteractionContext;
class QoSUIScenario;
class QoSUIScenarioConfiguration;
template <class T>
class QoSUISingleton;

/// What a thing is known by when the set-up that it belongs to is looked for. What is left null tells nothing.
struct QoSUIHeldThing {
    /// The model of an entity. A model is one set-up's alone: an entity of a model that no set-up holds belongs to
    /// none of them.
    const QoSUIInteractionContext* model = nullptr;
    /// The viewer that shows a widget, or that a call names.
    const KryVuzViewer* viewer = nullptr;
    /// A device that the thing reads.
    const QoIDeviceHandle* device = nullptr;
};

/// Which registered set-up answers for a thing that names none: one that knows neither its viewer, nor its model, nor
/// its device.
enum class QoSUIUnheldOrder { FirstRegistered, LastRegistered };

/// The process-wide registry of scenarios, which the scheduler calls once a frame. Host thread only.
class PELORN_EXPORT QoSUIManager final : public QoISUIManager {
public:
    /// Makes a configuration from settings that hold the name of its file.
    using FileConfigurationCreator = QoUnknownPtr<QoSUIScenarioConfiguration> (*)(const QoDictionary& iSettings);

    /// Null once the singletons are dying.
    static QoSUIManager* GetInstance();
    ~QoSUIManager() override;

    /// Called by the configuration layer when the library loads.
    /// @return the creator that it replaces
    static FileConfigurationCreator SetFileConfigurationCreator(FileConfigurationCreator iCreator);

    HRESULT RegisterScenario(QoISUIScenario_var iScenario) override;
    QoISUIScenario_var RegisterScenario(const GUID& iIID, const KryUnicodeString& iFileName) override;
    /// A scenario that runs goes on, but the frames step it no more: they are left as its end leaves them.
    HRESULT UnregisterScenario(QoISUIScenario_var& ihSUIScenario) override;
    void AddScenarioListener(const GUID& iIID, KryBexEventHandler* iHandler) override;
    void RemoveScenarioListener(const GUID& iIID, KryBexEventHandler* iHandler) override;
    bool IsScenarioRegistered(const GUID& iIID) override;
    HRESULT GetScenarioCount(unsigned int& oCount) const override;
    unsigned int GetScenarioCount() const override;
    HRESULT GetScenario(unsigned int iIndex, QoISUIScenario*& oScenario) const override;
    using QoISUIManager::GetScenario;
    QoISUIScenario_var FindScenarioByIID(const GUID& iIID) override;
    /// @return what the last active scenario's CallDirector returned
    HRESULT RunTask() override;

    /// Creates and registers the kind of scenario that the interface id names.
    /// @param oScenario receives that interface, with an added reference
    HRESULT RegisterScenario(const GUID& iIID, const QoUnknownPtr<QoSUIScenarioConfiguration>& iConfiguration,
                             QoISUIScenario*& oScenario);
    /// Takes a reference on a scenario. S_FALSE when it is registered already.
    HRESULT StoreScenario(QoSUIScenario* iScenario);
    /// Whether the scenario is registered, and so stepped every frame while it is active.
    bool IsStored(const QoSUIScenario* iScenario) const;
    /// The registered scenarios that are active, but the one given, in registration order: those that the frames
    /// step beside it, whichever viewer they run in.
    std::vector<QoSUIScenario*> OtherActiveScenarios(const QoSUIScenario* iScenario) const;
    /// The scenario that a thing belongs to: the one whose model holds the entity, else the one that runs in the
    /// viewer, else one that reads the device. A registered scenario holds them active or not, any other only while
    /// it runs, or starts in its viewer, as a colleague's headset that its host steps itself does. Of several, an
    /// active one, and of several active ones the first that offers the behaviour asked for; the registered come first,
    /// in their order. A viewer or a device that no scenario holds names none, as a thing known by nothing does: then
    /// the first or last registered scenario answers. Only scenarios of the kind asked for answer; null when none does.
    /// @param iKind an interface that the scenario must answer; null for any
    /// @param iOffering the class of an applicative command behaviour that decides between several that run beside
    /// each other, as a master and a headset share a viewer; null for none
    QoSUIScenario* FindScenarioHolding(const QoSUIHeldThing& iThing, QoSUIUnheldOrder iUnheld,
                                       const GUID* iKind = nullptr, const char* iOffering = nullptr) const;
    HRESULT UnregisterAllScenario();

private:
    friend class QoSUISingleton<QoSUIManager>;

    struct Registration {
        QoUnknownPtr<QoSUIScenario> scenario;
        QoUnknownPtr<KryBexEventHandler> changeHandler; ///< on the scenario's own scenario-changed event
    };

    QoSUIManager();

    KryBexEventFactory* GetSUIEventFactory() override { return &m_eventFactory; }

    HRESULT RegisterScenario(const GUID& iIID, const KryUnicodeString& iFileName, QoISUIScenario*& oScenario);
    std::vector<Registration>::iterator FindRegistration(const QoSUIScenario* iScenario);
    /// Those that may hold a thing: the registered, in their order, then those that run unregistered.
    std::vector<QoSUIScenario*> PossibleHolders() const;
    static void StopListening(const Registration& iRegistration);
    void OnScenarioChanged(KryBaseUnknown* iSender, KryBexEventArgs* iArgs);

    HRESULT UpdateScenariiModel();
    HRESULT UpdateScenariiDirector();
    HRESULT CallActiveScenarios(HRESULT (QoSUIScenario::*iOperation)());

    std::vector<Registration> m_registrations;
    KryBexEventFactory m_eventFactory;
    KryBexEventHandlersSupport m_listeners;
};
