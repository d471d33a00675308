/*
 * Declares the body as a chain of positioned elements that a caller walks one part at a time from
 * the pelvis: up the spine segments to the upper spine, which branches to the neck and both
 * shoulders, and down each upper leg to the toe. Every getter hands over an added reference, so a
 * walk must release each part once it has the next. The extremities are declared first because
 * each getter names the type of the part that follows.
 */
#pragma once

#include "platform/ifacekit/entities/QoISUIHand.h"
#include "platform/ifacekit/entities/QoISUIHead.h"

// The parts of a body skeleton, from the extremities to the pelvis. Each hands out the parts that hang from it.

class QoISUIToe : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIToe, QoISUIPositionedElement)
};

class QoISUIFoot : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIFoot, QoISUIPositionedElement)

public:
    virtual HRESULT GetToe(QoISUIToe*& oToe) const = 0;
};

class QoISUILowerLeg : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUILowerLeg, QoISUIPositionedElement)

public:
    virtual HRESULT GetFoot(QoISUIFoot*& oFoot) const = 0;
};

class QoISUIUpperLeg : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIUpperLeg, QoISUIPositionedElement)

public:
    virtual HRESULT GetLowerLeg(QoISUILowerLeg*& oLeg) const = 0;
};

class QoISUILowerArm : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUILowerArm, QoISUIPositionedElement)

public:
    virtual HRESULT GetHand(QoISUIHand*& oHand) const = 0;
};

class QoISUIUpperArm : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIUpperArm, QoISUIPositionedElement)

public:
    virtual HRESULT GetLowerArm(QoISUILowerArm*& oArm) const = 0;
};

class QoISUIShoulder : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIShoulder, QoISUIPositionedElement)

public:
    virtual HRESULT GetUpperArm(QoISUIUpperArm*& oArm) const = 0;
};

class QoISUINeck : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUINeck, QoISUIPositionedElement)

public:
    virtual HRESULT GetHead(QoISUIHead*& oHead) const = 0;
};

class QoISUIUpperSpine : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIUpperSpine, QoISUIPositionedElement)

public:
    virtual HRESULT GetNeck(QoISUINeck*& oNeck) const = 0;
    // Both sides share the same types down to the hand, so the type of a part does not tell left
    // from right; a caller has to remember which getter it started from.
    virtual HRESULT GetLeftShoulder(QoISUIShoulder*& oShoulder) const = 0;
    virtual HRESULT GetRightShoulder(QoISUIShoulder*& oShoulder) const = 0;
};

/// One segment of the spine, followed by another or by the upper spine.
class QoISUISpine : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUISpine, QoISUIPositionedElement)

public:
    // With three segments, the pelvis gives the first, two calls here reach the third, and
    // GetUpperSpine leads on from there. Each step needs a fresh null pointer, because the one
    // that holds the current segment is not null.
    virtual HRESULT GetSpine(QoISUISpine*& oSpine) const = 0;
    virtual HRESULT GetUpperSpine(QoISUIUpperSpine*& oSpine) const = 0;
};

/// The root of a skeleton.
class QoISUIPelvis : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIPelvis, QoISUIPositionedElement)

public:
    virtual HRESULT GetSpine(QoISUISpine*& oSpine) const = 0;
    virtual HRESULT GetLeftUpperLeg(QoISUIUpperLeg*& oLeg) const = 0;
    virtual HRESULT GetRightUpperLeg(QoISUIUpperLeg*& oLeg) const = 0;
};

using QoISUIToe_var = KryVar<QoISUIToe>;
using QoISUIFoot_var = KryVar<QoISUIFoot>;
using QoISUILowerLeg_var = KryVar<QoISUILowerLeg>;
using QoISUIUpperLeg_var = KryVar<QoISUIUpperLeg>;
using QoISUILowerArm_var = KryVar<QoISUILowerArm>;
using QoISUIUpperArm_var = KryVar<QoISUIUpperArm>;
using QoISUIShoulder_var = KryVar<QoISUIShoulder>;
using QoISUINeck_var = KryVar<QoISUINeck>;
using QoISUIUpperSpine_var = KryVar<QoISUIUpperSpine>;
using QoISUISpine_var = KryVar<QoISUISpine>;
using QoISUIPelvis_var = KryVar<QoISUIPelvis>;
