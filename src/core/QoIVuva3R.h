#pragma once

#include "core/Export.h"
#include "platform/objkit/KryBaseUnknown.h"

/// A stable interface for clients to give their own immersive components. The library neither implements nor calls it.
class PELORN_EXPORT QoIVuva3R : public KryBaseUnknown {
    // {7F60F0F3-A095-4FE0-90E4-62C6C70BBA28}
    QO_DECLARE_INTERFACE_WITH_ID(QoIVuva3R, KryBaseUnknown, 0x7F60F0F3A0954FE0, 0x90E462C6C70BBA28)

public:
    QoIVuva3R() = default;
    QoIVuva3R(const QoIVuva3R&) = default;
    QoIVuva3R& operator=(const QoIVuva3R&) = default;
    ~QoIVuva3R() override;

    virtual HRESULT Start() = 0;
    virtual HRESULT Update() = 0;
    virtual HRESULT Stop() = 0;
};

using QoIVuva3R_var = KryVar<QoIVuva3R>;
