/*
 * Makes the parts of a skeleton reachable through their interfaces: a call on an interface goes to
 * a tie, which passes it on to the same-named method of the implementing class. The ties here add
 * getters alone, so a skeleton is put together through the setters of the classes. The lookup of a
 * part happens in those classes, and the ties store nothing.
 */
#include "core/entities/QoSUISkeleton.h"

#include "core/entities/QoSUIElementTies.h"

namespace {

// A toe has no part below it, so the common tie for positioned elements is enough.
template <class Impl>
using QoISUIToeTie = QoISUIPositionedElementTie<Impl, QoISUIToe>;

// Sets the pattern for the ties below: the target's getter is virtual, so an override in a
// subclass is reached through the interface too.
template <class Impl>
class QoISUIFootTie : public QoISUIPositionedElementTie<Impl, QoISUIFoot> {
    HRESULT GetToe(QoISUIToe*& oToe) const override { return this->Target().GetToe(oToe); }
};

template <class Impl>
class QoISUILowerLegTie : public QoISUIPositionedElementTie<Impl, QoISUILowerLeg> {
    HRESULT GetFoot(QoISUIFoot*& oFoot) const override { return this->Target().GetFoot(oFoot); }
};

template <class Impl>
class QoISUIUpperLegTie : public QoISUIPositionedElementTie<Impl, QoISUIUpperLeg> {
    HRESULT GetLowerLeg(QoISUILowerLeg*& oLeg) const override { return this->Target().GetLowerLeg(oLeg); }
};

template <class Impl>
class QoISUILowerArmTie : public QoISUIPositionedElementTie<Impl, QoISUILowerArm> {
    HRESULT GetHand(QoISUIHand*& oHand) const override { return this->Target().GetHand(oHand); }
};

template <class Impl>
class QoISUIUpperArmTie : public QoISUIPositionedElementTie<Impl, QoISUIUpperArm> {
    HRESULT GetLowerArm(QoISUILowerArm*& oArm) const override { return this->Target().GetLowerArm(oArm); }
};

template <class Impl>
class QoISUIShoulderTie : public QoISUIPositionedElementTie<Impl, QoISUIShoulder> {
    HRESULT GetUpperArm(QoISUIUpperArm*& oArm) const override { return this->Target().GetUpperArm(oArm); }
};

template <class Impl>
class QoISUINeckTie : public QoISUIPositionedElementTie<Impl, QoISUINeck> {
    HRESULT GetHead(QoISUIHead*& oHead) const override { return this->Target().GetHead(oHead); }
};

// The spine branches here into the neck and two arms, and the method name, not an argument, tells
// the side of a shoulder.
template <class Impl>
class QoISUIUpperSpineTie : public QoISUIPositionedElementTie<Impl, QoISUIUpperSpine> {
    HRESULT GetNeck(QoISUINeck*& oNeck) const override { return this->Target().GetNeck(oNeck); }
    HRESULT GetLeftShoulder(QoISUIShoulder*& oShoulder) const override {
        return this->Target().GetLeftShoulder(oShoulder);
    }
    HRESULT GetRightShoulder(QoISUIShoulder*& oShoulder) const override {
        return this->Target().GetRightShoulder(oShoulder);
    }
};

// Offers both possible successors, because a segment is followed either by another segment or by
// the upper spine.
template <class Impl>
class QoISUISpineTie : public QoISUIPositionedElementTie<Impl, QoISUISpine> {
    HRESULT GetSpine(QoISUISpine*& oSpine) const override { return this->Target().GetSpine(oSpine); }
    HRESULT GetUpperSpine(QoISUIUpperSpine*& oSpine) const override { return this->Target().GetUpperSpine(oSpine); }
};

template <class Impl>
class QoISUIPelvisTie : public QoISUIPositionedElementTie<Impl, QoISUIPelvis> {
    HRESULT GetSpine(QoISUISpine*& oSpine) const override { return this->Target().GetSpine(oSpine); }
    HRESULT GetLeftUpperLeg(QoISUIUpperLeg*& oLeg) const override { return this->Target().GetLeftUpperLeg(oLeg); }
    HRESULT GetRightUpperLeg(QoISUIUpperLeg*& oLeg) const override { return this->Target().GetRightUpperLeg(oLeg); }
};

} // namespace

// Each line pairs an interface with its class. A new kind of part needs a tie above and a line
// here.
QO_BIND_TIE(QoISUIToe, QoSUIToe);
QO_BIND_TIE(QoISUIFoot, QoSUIFoot);
QO_BIND_TIE(QoISUILowerLeg, QoSUILowerLeg);
QO_BIND_TIE(QoISUIUpperLeg, QoSUIUpperLeg);
QO_BIND_TIE(QoISUILowerArm, QoSUILowerArm);
QO_BIND_TIE(QoISUIUpperArm, QoSUIUpperArm);
QO_BIND_TIE(QoISUIShoulder, QoSUIShoulder);
QO_BIND_TIE(QoISUINeck, QoSUINeck);
QO_BIND_TIE(QoISUIUpperSpine, QoSUIUpperSpine);
QO_BIND_TIE(QoISUISpine, QoSUISpine);
QO_BIND_TIE(QoISUIPelvis, QoSUIPelvis);
