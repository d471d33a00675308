/*
 * Adds a width and a height, set and read together, to an element whose pose comes from the base
 * interface.
 */
#pragma once

#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

/// A flat tracked target of known size.
class QoISUIMarker : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIMarker, QoISUIPositionedElement)

public:
    virtual HRESULT SetSize(double iWidth, double iHeight) = 0;
    virtual HRESULT GetSize(double& oWidth, double& oHeight) const = 0;
};

using QoISUIMarker_var = KryVar<QoISUIMarker>;
