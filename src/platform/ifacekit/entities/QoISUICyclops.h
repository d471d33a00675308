/*
 * Declares the midpoint of a head's two eyes, which hands out each eye and reads or sets the
 * distance between them.
 */
#pragma once

#include "platform/ifacekit/entities/QoISUIEye.h"

/// The point between the eyes.
class QoISUICyclops : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUICyclops, QoISUIPositionedElement)

public:
    /// In millimetres.
    virtual HRESULT GetPupillaryDistance(double& oDistance) const = 0;
    virtual HRESULT SetPupillaryDistance(const double& iDistance) = 0;

    // The caller must release the eye it receives.
    virtual HRESULT GetLeftEye(QoISUIEye*& oEye) const = 0;
    virtual HRESULT GetRightEye(QoISUIEye*& oEye) const = 0;
};

using QoISUICyclops_var = KryVar<QoISUICyclops>;
