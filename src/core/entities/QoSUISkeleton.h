/*
 * Defines the body parts as a chain of typed parent and child elements. A part keeps no pointers
 * of its own: its setters and getters go through methods of the base class, which pick a child by
 * class and index. A limb is reached by one getter after another, such as GetLeftUpperLeg,
 * GetLowerLeg, GetFoot and GetToe. The classes stand in bottom-up order because the inline methods
 * of each use the part below it as a complete type.
 */
#pragma once

#include "core/entities/QoSUIHand.h"
#include "core/entities/QoSUIHead.h"
#include "platform/ifacekit/entities/QoISUISkeleton.h"

// The parts of a body skeleton, from the extremities to the pelvis. They hold nothing but the parts that hang from
// them. QoSUIBuilder puts a whole skeleton together.

class PELORN_EXPORT QoSUIToe : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIToe, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIToe;
};

class PELORN_EXPORT QoSUIFoot : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIFoot, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIFoot;

    // The template argument names the class to look for, while the output has the interface type.
    virtual HRESULT GetToe(QoISUIToe*& oToe) const { return GetPart<QoSUIToe>(0, oToe); }
    // Takes the class, not the interface, so a toe known only by its interface has to be cast
    // first.
    HRESULT SetToe(QoSUIToe* iToe) { return SetSingleChild(iToe, QoISUIToe::kIID); }
};

// Serves both legs and does not know its side, which comes from the index of the upper leg under
// the pelvis.
class PELORN_EXPORT QoSUILowerLeg : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUILowerLeg, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUILowerLeg;

    virtual HRESULT GetFoot(QoISUIFoot*& oFoot) const { return GetPart<QoSUIFoot>(0, oFoot); }
    HRESULT SetFoot(QoSUIFoot* iFoot) { return SetSingleChild(iFoot, QoISUIFoot::kIID); }
};

class PELORN_EXPORT QoSUIUpperLeg : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIUpperLeg, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIUpperLeg;

    virtual HRESULT GetLowerLeg(QoISUILowerLeg*& oLeg) const { return GetPart<QoSUILowerLeg>(0, oLeg); }
    HRESULT SetLowerLeg(QoSUILowerLeg* iLeg) { return SetSingleChild(iLeg, QoISUILowerLeg::kIID); }
};

// Serves both arms; the side comes from the index of the shoulder under the upper spine.
class PELORN_EXPORT QoSUILowerArm : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUILowerArm, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUILowerArm;

    virtual HRESULT GetHand(QoISUIHand*& oHand) const { return GetPart<QoSUIHand>(0, oHand); }
    HRESULT SetHand(QoSUIHand* iHand) { return SetSingleChild(iHand, QoISUIHand::kIID); }
};

class PELORN_EXPORT QoSUIUpperArm : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIUpperArm, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIUpperArm;

    virtual HRESULT GetLowerArm(QoISUILowerArm*& oArm) const { return GetPart<QoSUILowerArm>(0, oArm); }
    HRESULT SetLowerArm(QoSUILowerArm* iArm) { return SetSingleChild(iArm, QoISUILowerArm::kIID); }
};

class PELORN_EXPORT QoSUIShoulder : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIShoulder, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIShoulder;

    virtual HRESULT GetUpperArm(QoISUIUpperArm*& oArm) const { return GetPart<QoSUIUpperArm>(0, oArm); }
    HRESULT SetUpperArm(QoSUIUpperArm* iArm) { return SetSingleChild(iArm, QoISUIUpperArm::kIID); }
};

class PELORN_EXPORT QoSUINeck : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUINeck, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUINeck;

    virtual HRESULT GetHead(QoISUIHead*& oHead) const { return GetPart<QoSUIHead>(0, oHead); }
    HRESULT SetHead(QoSUIHead* iHead) { return SetSingleChild(iHead, QoISUIHead::kIID); }
};

// Joins the neck and both arms to the spine. Indexes count within a class, so the neck at 0 and
// the left shoulder at its side index do not clash.
class PELORN_EXPORT QoSUIUpperSpine : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIUpperSpine, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIUpperSpine;

    virtual HRESULT GetNeck(QoISUINeck*& oNeck) const { return GetPart<QoSUINeck>(0, oNeck); }
    virtual HRESULT GetLeftShoulder(QoISUIShoulder*& oShoulder) const {
        return GetPart<QoSUIShoulder>(QoSUISide::Left, oShoulder);
    }
    virtual HRESULT GetRightShoulder(QoISUIShoulder*& oShoulder) const {
        return GetPart<QoSUIShoulder>(QoSUISide::Right, oShoulder);
    }
    HRESULT SetNeck(QoSUINeck* iNeck) { return SetChild(iNeck, QoISUINeck::kIID, 0); }
    // Takes both shoulders in one call, left first. Swapping the arguments would swap what
    // GetLeftShoulder and GetRightShoulder give.
    HRESULT SetShoulders(QoSUIShoulder* iLeft, QoSUIShoulder* iRight) {
        return SetPair(iLeft, iRight, QoISUIShoulder::kIID);
    }
};

/// One segment of the spine, followed by another or by the upper spine.
class PELORN_EXPORT QoSUISpine : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUISpine, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUISpine;

    // A member body is compiled as if it stood after the class, so QoSUISpine can look for its own
    // type here.
    virtual HRESULT GetSpine(QoISUISpine*& oSpine) const { return GetPart<QoSUISpine>(0, oSpine); }
    // A walk up the back asks for GetSpine until no segment follows, then for GetUpperSpine. With
    // two segments the path is pelvis, spine, spine, upper spine, neck, head.
    virtual HRESULT GetUpperSpine(QoISUIUpperSpine*& oSpine) const { return GetPart<QoSUIUpperSpine>(0, oSpine); }
    HRESULT SetSpine(QoSUISpine* iSpine) { return SetSingleChild(iSpine, QoISUISpine::kIID); }
    HRESULT SetUpperSpine(QoSUIUpperSpine* iSpine) { return SetSingleChild(iSpine, QoISUIUpperSpine::kIID); }
};

/// The root of a skeleton.
class PELORN_EXPORT QoSUIPelvis : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIPelvis, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIPelvis;

    // Gives the lowest segment only; the further ones hang from it.
    virtual HRESULT GetSpine(QoISUISpine*& oSpine) const { return GetPart<QoSUISpine>(0, oSpine); }
    virtual HRESULT GetLeftUpperLeg(QoISUIUpperLeg*& oLeg) const {
        return GetPart<QoSUIUpperLeg>(QoSUISide::Left, oLeg);
    }
    virtual HRESULT GetRightUpperLeg(QoISUIUpperLeg*& oLeg) const {
        return GetPart<QoSUIUpperLeg>(QoSUISide::Right, oLeg);
    }
    // Uses the same index 0 that GetSpine reads, so the two must stay in step.
    HRESULT SetSpine(QoSUISpine* iSpine) { return SetChild(iSpine, QoISUISpine::kIID, 0); }
    HRESULT SetUpperLegs(QoSUIUpperLeg* iLeft, QoSUIUpperLeg* iRight) {
        return SetPair(iLeft, iRight, QoISUIUpperLeg::kIID);
    }
};
