/*
 * Answers calls on the cyclops interface by forwarding them to QoSUICyclops. The distance is a
 * plain stored number, while the eyes are children in the inherited list, so every eye getter ends
 * in a search for the n-th child that answers the eye interface. SetEyes fills those slots left
 * first, which makes the side number and the slot number the same.
 */
#include "core/entities/QoSUICyclops.h"

#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIEye.h"

namespace {

template <class Impl>
class QoISUICyclopsTie : public QoISUIPositionedElementTie<Impl, QoISUICyclops> {
    HRESULT GetPupillaryDistance(double& oDistance) const override {
        return this->Target().GetPupillaryDistance(oDistance);
    }
    HRESULT SetPupillaryDistance(const double& iDistance) override {
        return this->Target().SetPupillaryDistance(iDistance);
    }
    HRESULT GetLeftEye(QoISUIEye*& oEye) const override { return this->Target().GetLeftEye(oEye); }
    HRESULT GetRightEye(QoISUIEye*& oEye) const override { return this->Target().GetRightEye(oEye); }
};

} // namespace

QO_BIND_TIE(QoISUICyclops, QoSUICyclops);

HRESULT QoSUICyclops::GetPupillaryDistance(double& oDistance) const {
    oDistance = m_pupillaryDistance;
    return S_OK;
}

HRESULT QoSUICyclops::SetPupillaryDistance(const double& iDistance) {
    m_pupillaryDistance = iDistance;
    return S_OK;
}

HRESULT QoSUICyclops::GetLeftEye(QoISUIEye*& oEye) const {
    return GetEye(QoSUISide::Left, oEye);
}

HRESULT QoSUICyclops::GetLeftEye(QoSUIEye*& oEye) const {
    return GetEye(QoSUISide::Left, oEye);
}

HRESULT QoSUICyclops::GetRightEye(QoISUIEye*& oEye) const {
    return GetEye(QoSUISide::Right, oEye);
}

HRESULT QoSUICyclops::GetRightEye(QoSUIEye*& oEye) const {
    return GetEye(QoSUISide::Right, oEye);
}

// The out pointer's type picks the overload, but both look up the same slot. A side without an eye
// gives E_FAIL, and an out pointer that is not null gives E_INVALIDARG.
HRESULT QoSUICyclops::GetEye(unsigned int iSide, QoISUIEye*& oEye) const {
    return GetPart<QoSUIEye>(iSide, oEye);
}

HRESULT QoSUICyclops::GetEye(unsigned int iSide, QoSUIEye*& oEye) const {
    return GetPart<QoSUIEye>(iSide, oEye);
}

QoUnknownPtr<QoSUIEye> QoSUICyclops::Eye(unsigned int iSide) const {
    return PartAt<QoSUIEye>(iSide);
}

// Works from no eyes or from two. With a single eye present SetPair answers E_UNEXPECTED and
// changes nothing.
HRESULT QoSUICyclops::SetEyes(QoSUIEye* iLeft, QoSUIEye* iRight) {
    return SetPair(iLeft, iRight, QoISUIEye::kIID);
}
