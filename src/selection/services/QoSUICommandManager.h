#pragma once

#include "platform/ifacekit/QoIApplicativeCommandManager.h"

/// The component that carries the library's own command manager.
class QoSUICommandManager final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUICommandManager, KryBaseUnknown)
};

/// The data extension through which a QoSUICommandManager answers QoIApplicativeCommandManager. It claims the selection
/// behaviour without creating it: that takes more than a scenario, and is done by QoSUIInteractionSwitchBehaviour.
class QoESUICommandManager final : public QoIApplicativeCommandManager {
    QO_DECLARE_CLASS(QoESUICommandManager, QoIApplicativeCommandManager)

public:
    QoISUIBehaviour_var CreateCommand(const KryUnicodeString& iName, QoISUIScenario* ipScenario) override;
    bool IsCommandManaged(const KryUnicodeString& iName) override;
};
