#pragma once

#include "platform/ifacekit/entities/QoISUICyclops.h"
#include "platform/ifacekit/entities/QoISUIScreen.h"

/// A head, which looks along -Z. It has screens when it wears a headset.
class QoISUIHead : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIHead, QoISUIPositionedElement)

public:
    virtual QoISUICyclops_var GetCyclops() const = 0;
    virtual HRESULT GetCyclops(QoISUICyclops*& oCyclops) const = 0;

    virtual unsigned int GetScreenCount() const = 0;
    virtual HRESULT GetScreenCount(unsigned int& oCount) const = 0;
    virtual QoISUIScreen_var GetScreen(unsigned int iIndex) const = 0;
    virtual HRESULT GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const = 0;
};

using QoISUIHead_var = KryVar<QoISUIHead>;
