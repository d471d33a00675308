#pragma once

#include "platform/objkit/KryBaseUnknown.h"

struct KryVisInfiniteEnvironmentExtendedData;

/// Pushed on a viewer or a window, adjusts the surroundings that are drawn there without changing the environment.
class KryVisInfiniteEnvironmentOverload : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryVisInfiniteEnvironmentOverload, KryBaseUnknown)

public:
    virtual void Overload(KryVisInfiniteEnvironmentExtendedData& ioData) = 0;

    /// Grows with each change, so that a renderer that keeps the result knows when to ask again.
    unsigned GetRevision() const { return m_revision; }

protected:
    void SetModify() { ++m_revision; }

private:
    unsigned m_revision = 0;
};
