/*
 * Declares the user as a tree element whose only field of its own is the handedness. Each part can
 * be had in two ways, as a smart pointer that may be null or as an HRESULT with an output pointer.
 * The getters for dominant and secondary parts depend on SetRightHanded; those for left and right
 * do not.
 */
#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIUser.h"

// Declarations are enough here, as the header does not look inside these classes. Code that uses
// the objects includes their own headers.
class QoSUIController;
class QoSUIHand;
class QoSUIHead;
class QoSUIPelvis;

/// A tracked person: a head, a pair of hands, a pair of controllers, and the pelvis of a skeleton, each optional.
///
/// Asking for a hand or a controller gives E_UNEXPECTED, or null, unless the user has the whole pair.
class PELORN_EXPORT QoSUIUser : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIUser, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIUser;

    virtual int IsRightHanded() const;
    virtual HRESULT IsRightHanded(int& oRightHanded) const;
    HRESULT SetRightHanded(int iRightHanded);
    // Reads the field, not the virtual IsRightHanded, so overriding that method does not move the
    // dominant side.
    unsigned int DominantSide() const { return m_rightHanded ? QoSUISide::Right : QoSUISide::Left; }
    unsigned int SecondarySide() const { return m_rightHanded ? QoSUISide::Left : QoSUISide::Right; }

    // The GetHead overloads share one name, so a subclass that overrides one of them hides the
    // others unless it adds a using declaration.
    virtual QoISUIHead_var GetHead() const;
    virtual HRESULT GetHead(QoISUIHead*& oHead) const;
    HRESULT GetHead(QoSUIHead*& oHead) const;
    QoUnknownPtr<QoSUIHead> Head() const;
    HRESULT SetHead(QoSUIHead* iHead);

    virtual QoISUIPelvis_var GetPelvis() const;
    virtual HRESULT GetPelvis(QoISUIPelvis*& oPelvis) const;
    HRESULT SetPelvis(QoSUIPelvis* iPelvis);

    virtual QoISUIHand_var GetLeftHand() const;
    virtual HRESULT GetLeftHand(QoISUIHand*& oHand) const;
    virtual QoISUIHand_var GetRightHand() const;
    virtual HRESULT GetRightHand(QoISUIHand*& oHand) const;
    virtual QoISUIHand_var GetDominantHand() const;
    virtual HRESULT GetDominantHand(QoISUIHand*& oHand) const;
    virtual QoISUIHand_var GetSecondaryHand() const;
    virtual HRESULT GetSecondaryHand(QoISUIHand*& oHand) const;
    HRESULT GetHand(unsigned int iSide, QoISUIHand*& oHand) const;
    HRESULT GetHand(unsigned int iSide, QoSUIHand*& oHand) const;
    // Not virtual: the dominant and secondary getters come here directly and pass by any override
    // of GetLeftHand or GetRightHand.
    QoUnknownPtr<QoSUIHand> Hand(unsigned int iSide) const;
    HRESULT SetHands(QoSUIHand* iLeft, QoSUIHand* iRight);

    virtual QoISUIController_var GetLeftController() const;
    virtual HRESULT GetLeftController(QoISUIController*& oController) const;
    virtual QoISUIController_var GetRightController() const;
    virtual HRESULT GetRightController(QoISUIController*& oController) const;
    virtual QoISUIController_var GetDominantController() const;
    virtual HRESULT GetDominantController(QoISUIController*& oController) const;
    virtual QoISUIController_var GetSecondaryController() const;
    virtual HRESULT GetSecondaryController(QoISUIController*& oController) const;
    HRESULT GetController(unsigned int iSide, QoISUIController*& oController) const;
    HRESULT GetController(unsigned int iSide, QoSUIController*& oController) const;
    QoUnknownPtr<QoSUIController> Controller(unsigned int iSide) const;
    HRESULT SetControllers(QoSUIController* iLeft, QoSUIController* iRight);

private:
    // A new user counts as right-handed until SetRightHanded(0).
    bool m_rightHanded = true;
};
