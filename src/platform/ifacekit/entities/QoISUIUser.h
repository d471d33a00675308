/*
 * Declares a pure interface to one tracked person's body parts and controllers. Head, hands and
 * pelvis can each be fetched in two ways: as a returned handle, or through a pointer reference
 * with an HRESULT that reports failure. Handedness links the getters: it decides which side the
 * dominant and secondary ones stand for.
 */
#pragma once

#include "platform/ifacekit/entities/QoISUIController.h"
#include "platform/ifacekit/entities/QoISUIHand.h"
#include "platform/ifacekit/entities/QoISUIHead.h"
#include "platform/ifacekit/entities/QoISUISkeleton.h"

/// A tracked person. The dominant hand and controller are the right ones of a right-handed user.
class QoISUIUser : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIUser, QoISUIPositionedElement)

public:
    virtual QoISUIHead_var GetHead() const = 0;
    virtual HRESULT GetHead(QoISUIHead*& oHead) const = 0;

    /// @{
    /// E_UNEXPECTED unless the user has exactly two hands.
    virtual QoISUIHand_var GetLeftHand() const = 0;
    virtual HRESULT GetLeftHand(QoISUIHand*& oHand) const = 0;
    virtual QoISUIHand_var GetRightHand() const = 0;
    virtual HRESULT GetRightHand(QoISUIHand*& oHand) const = 0;
    virtual QoISUIHand_var GetDominantHand() const = 0;
    virtual HRESULT GetDominantHand(QoISUIHand*& oHand) const = 0;
    virtual QoISUIHand_var GetSecondaryHand() const = 0;
    virtual HRESULT GetSecondaryHand(QoISUIHand*& oHand) const = 0;
    /// @}

    virtual int IsRightHanded() const = 0;
    virtual HRESULT IsRightHanded(int& oRightHanded) const = 0;
    // Changes what the dominant and secondary getters mean: after 0, the left hand is the dominant
    // one.
    virtual HRESULT SetRightHanded(int iRightHanded) = 0;

    // Controllers come as handles only, with no HRESULT to explain a missing one.
    virtual QoISUIController_var GetDominantController() const = 0;
    virtual QoISUIController_var GetSecondaryController() const = 0;

    virtual QoISUIPelvis_var GetPelvis() const = 0;
    virtual HRESULT GetPelvis(QoISUIPelvis*& oPelvis) const = 0;
};

using QoISUIUser_var = KryVar<QoISUIUser>;
