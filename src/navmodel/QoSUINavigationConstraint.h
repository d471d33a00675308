#pragma once

#include "core/Export.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

class QoSUIInteractionContext;

/// A limit on where the transforms of a navigation mode may take the interaction context.
class PELORN_EXPORT QoSUINavigationConstraint : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUINavigationConstraint, KryBaseUnknown)

public:
    explicit QoSUINavigationConstraint(const KryUnicodeString& iName) : m_name(iName) {}

    /// Corrects the context's matrix after a frame's motions. The model is told even when nothing had to change.
    virtual void Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) = 0;
    /// Lets a relative limit count from the context's present placement.
    virtual void Calibrate(const QoUnknownPtr<QoSUIInteractionContext>& /*iIC*/) {}

    KryUnicodeString GetName() const { return m_name; }
    void SetName(const KryUnicodeString& iName) { m_name = iName; }

private:
    KryUnicodeString m_name;
};
