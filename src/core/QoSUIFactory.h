#pragma once

#include "core/Export.h"
#include "platform/objkit/KryBaseUnknown.h"

class QoSUIEntity;
class QoSUIScenario;
class QoSUIScenarioConfiguration;

/// Creates entities and scenarios from the ids of their interfaces.
///
/// The out pointer must be null on entry (else E_INVALIDARG) and receives the new object's one reference. An id that
/// names nothing gives E_FAIL.
class PELORN_EXPORT QoSUIFactory {
public:
    /// How the scenario kinds, which live in the highest layer, are made. Each function answers null to refuse an id.
    struct ScenarioCreators {
        QoUnknownPtr<QoSUIScenario> (*withoutConfiguration)(const GUID&) = nullptr;
        QoUnknownPtr<QoSUIScenario> (*withConfiguration)(const GUID&,
                                                         const QoUnknownPtr<QoSUIScenarioConfiguration>&) = nullptr;
    };

    QoSUIFactory() = delete;

    /// Any entity but a controller, whose constructor needs a side.
    static HRESULT CreateEntity(const GUID& iIID, QoSUIEntity*& oEntity);

    /// A host's way to a kind that takes no configuration, such as motion capture. It then registers the scenario.
    static HRESULT CreateScenario(const GUID& iIID, QoSUIScenario*& oScenario);
    static HRESULT CreateScenario(const GUID& iIID, const QoUnknownPtr<QoSUIScenarioConfiguration>& iConfiguration,
                                  QoSUIScenario*& oScenario);

    /// Called when the library loads. Answers the creators that it replaces.
    static ScenarioCreators RegisterScenarioCreators(ScenarioCreators iCreators);
};
