#pragma once

#include "platform/objkit/KryBaseUnknown.h"

/// Hands the library's singletons to the platform, which creates this class by its name. It answers
/// QoISingletonFactory.
class QoSUIManagerFactory final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUIManagerFactory, KryBaseUnknown)

public:
    /// Stores the manager or the error handler, without an added reference.
    HRESULT GetSingleton(unsigned int iId, void** oSingleton);
};
