/*
 * Declares a marker as a positioned element that adds a width and a height.
 */
#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIMarker.h"

/// A flat tracked target of known size.
class PELORN_EXPORT QoSUIMarker : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIMarker, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIMarker;

    virtual HRESULT GetSize(double& oWidth, double& oHeight) const;
    virtual HRESULT SetSize(const double& iWidth, const double& iHeight);

private:
    // Both sizes are 0 until SetSize is called.
    double m_width = 0.0;
    double m_height = 0.0;
};
