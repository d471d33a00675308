#pragma once

#include "core/Export.h"
#include "platform/syskit/KryUnicodeString.h"
#include "platform/uitools/KryBexEventArgs.h"

/// The arguments of every widget event: the name of the widget concerned.
class PELORN_EXPORT QoManipulatorEventArgs final : public KryBexEventArgs {
    QO_DECLARE_CLASS(QoManipulatorEventArgs, KryBexEventArgs)

public:
    QoManipulatorEventArgs(KryBexEvent* iEvent, KryUnicodeString iName)
        : KryBexEventArgs(iEvent), m_name(std::move(iName)) {}

    const KryUnicodeString& Name() const { return m_name; }

private:
    KryUnicodeString m_name;
};
