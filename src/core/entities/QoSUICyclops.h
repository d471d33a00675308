#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUICyclops.h"

class QoSUIEye;

/// The point between the eyes. It holds both, and the distance between their pupils.
class PELORN_EXPORT QoSUICyclops : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUICyclops, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUICyclops;

    static constexpr double kDefaultPupillaryDistance = 65.0;

    /// In millimetres. Setting it does not move the eyes.
    virtual HRESULT GetPupillaryDistance(double& oDistance) const;
    HRESULT SetPupillaryDistance(const double& iDistance);
    double PupillaryDistance() const { return m_pupillaryDistance; }

    virtual HRESULT GetLeftEye(QoISUIEye*& oEye) const;
    HRESULT GetLeftEye(QoSUIEye*& oEye) const;
    virtual HRESULT GetRightEye(QoISUIEye*& oEye) const;
    HRESULT GetRightEye(QoSUIEye*& oEye) const;
    HRESULT GetEye(unsigned int iSide, QoISUIEye*& oEye) const;
    HRESULT GetEye(unsigned int iSide, QoSUIEye*& oEye) const;
    QoUnknownPtr<QoSUIEye> Eye(unsigned int iSide) const;
    HRESULT SetEyes(QoSUIEye* iLeft, QoSUIEye* iRight);

private:
    double m_pupillaryDistance = kDefaultPupillaryDistance;
};
