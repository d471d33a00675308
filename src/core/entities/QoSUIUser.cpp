/*
 * Finds a user's body parts and controllers among its child elements and resolves dominant and
 * secondary to left or right. A call through the interface passes from the tie to a QoSUIUser
 * method; for hands and controllers this picks a side and leads to GetHand or GetController, which
 * ask GetPartOfPair for the child. The head and the pelvis skip the pair lookup and are read at
 * index 0. Handedness is read afresh at each call, so a change shows in the next one.
 */
#include "core/entities/QoSUIUser.h"

#include "core/entities/QoSUIController.h"
#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIHand.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUISkeleton.h"

namespace {

// Of the controllers, this tie forwards the dominant and secondary ones as smart pointers; the
// left and right getters are called on the class itself.
template <class Impl>
class QoISUIUserTie : public QoISUIPositionedElementTie<Impl, QoISUIUser> {
    QoISUIHead_var GetHead() const override { return this->Target().GetHead(); }
    HRESULT GetHead(QoISUIHead*& oHead) const override { return this->Target().GetHead(oHead); }
    QoISUIHand_var GetLeftHand() const override { return this->Target().GetLeftHand(); }
    HRESULT GetLeftHand(QoISUIHand*& oHand) const override { return this->Target().GetLeftHand(oHand); }
    QoISUIHand_var GetRightHand() const override { return this->Target().GetRightHand(); }
    HRESULT GetRightHand(QoISUIHand*& oHand) const override { return this->Target().GetRightHand(oHand); }
    QoISUIHand_var GetDominantHand() const override { return this->Target().GetDominantHand(); }
    HRESULT GetDominantHand(QoISUIHand*& oHand) const override { return this->Target().GetDominantHand(oHand); }
    QoISUIHand_var GetSecondaryHand() const override { return this->Target().GetSecondaryHand(); }
    HRESULT GetSecondaryHand(QoISUIHand*& oHand) const override { return this->Target().GetSecondaryHand(oHand); }
    int IsRightHanded() const override { return this->Target().IsRightHanded(); }
    HRESULT IsRightHanded(int& oRightHanded) const override { return this->Target().IsRightHanded(oRightHanded); }
    HRESULT SetRightHanded(int iRightHanded) override { return this->Target().SetRightHanded(iRightHanded); }
    QoISUIController_var GetDominantController() const override { return this->Target().GetDominantController(); }
    QoISUIController_var GetSecondaryController() const override { return this->Target().GetSecondaryController(); }
    QoISUIPelvis_var GetPelvis() const override { return this->Target().GetPelvis(); }
    HRESULT GetPelvis(QoISUIPelvis*& oPelvis) const override { return this->Target().GetPelvis(oPelvis); }
};

} // namespace

QO_BIND_TIE(QoISUIUser, QoSUIUser);

// The result is 1 or 0 whatever non-zero value was set: after SetRightHanded(5) it is 1.
int QoSUIUser::IsRightHanded() const {
    return m_rightHanded ? 1 : 0;
}

HRESULT QoSUIUser::IsRightHanded(int& oRightHanded) const {
    // Goes through the virtual overload, so a subclass that overrides that one changes both.
    oRightHanded = IsRightHanded();
    return S_OK;
}

HRESULT QoSUIUser::SetRightHanded(int iRightHanded) {
    // Swaps the roles of hands and controllers without touching the children. After
    // SetRightHanded(0), GetDominantHand gives the left hand and GetSecondaryHand the right.
    m_rightHanded = iRightHanded != 0;
    return S_OK;
}

QoISUIHead_var QoSUIUser::GetHead() const {
    return Head();
}

HRESULT QoSUIUser::GetHead(QoISUIHead*& oHead) const {
    return GetPart<QoSUIHead>(0, oHead);
}

// The type of the caller's pointer picks the overload; this one gives the class instead of the
// interface.
HRESULT QoSUIUser::GetHead(QoSUIHead*& oHead) const {
    return GetPart<QoSUIHead>(0, oHead);
}

// Needs no pair, unlike Hand, because a user has a single head.
QoUnknownPtr<QoSUIHead> QoSUIUser::Head() const {
    return PartAt<QoSUIHead>(0);
}

HRESULT QoSUIUser::SetHead(QoSUIHead* iHead) {
    return SetSingleChild(iHead, QoISUIHead::kIID);
}

QoISUIPelvis_var QoSUIUser::GetPelvis() const {
    // The head is read at index 0 as well; the two do not clash, because the index counts within
    // the class asked for.
    return PartAt<QoSUIPelvis>(0);
}

HRESULT QoSUIUser::GetPelvis(QoISUIPelvis*& oPelvis) const {
    return GetPart<QoSUIPelvis>(0, oPelvis);
}

HRESULT QoSUIUser::SetPelvis(QoSUIPelvis* iPelvis) {
    return SetSingleChild(iPelvis, QoISUIPelvis::kIID);
}

QoISUIHand_var QoSUIUser::GetLeftHand() const {
    return Hand(QoSUISide::Left);
}

HRESULT QoSUIUser::GetLeftHand(QoISUIHand*& oHand) const {
    return GetHand(QoSUISide::Left, oHand);
}

QoISUIHand_var QoSUIUser::GetRightHand() const {
    return Hand(QoSUISide::Right);
}

HRESULT QoSUIUser::GetRightHand(QoISUIHand*& oHand) const {
    return GetHand(QoSUISide::Right, oHand);
}

QoISUIHand_var QoSUIUser::GetDominantHand() const {
    // For a right-handed user this is the right hand. It is null if the user has only that one
    // hand, because the pair must be complete.
    return Hand(DominantSide());
}

HRESULT QoSUIUser::GetDominantHand(QoISUIHand*& oHand) const {
    return GetHand(DominantSide(), oHand);
}

QoISUIHand_var QoSUIUser::GetSecondaryHand() const {
    return Hand(SecondarySide());
}

HRESULT QoSUIUser::GetSecondaryHand(QoISUIHand*& oHand) const {
    return GetHand(SecondarySide(), oHand);
}

HRESULT QoSUIUser::GetHand(unsigned int iSide, QoISUIHand*& oHand) const {
    return GetPartOfPair<QoSUIHand>(iSide, oHand);
}

HRESULT QoSUIUser::GetHand(unsigned int iSide, QoSUIHand*& oHand) const {
    return GetPartOfPair<QoSUIHand>(iSide, oHand);
}

// The HRESULT is dropped, so a failed lookup shows only as a null pointer. A caller that needs the
// code uses GetHand.
QoUnknownPtr<QoSUIHand> QoSUIUser::Hand(unsigned int iSide) const {
    QoUnknownPtr<QoSUIHand> hand;
    // The pointer is to the class, so this calls the QoSUIHand overload.
    GetHand(iSide, hand.Out());
    return hand;
}

// Left comes first; swapped arguments would swap the sides for all the hand getters.
HRESULT QoSUIUser::SetHands(QoSUIHand* iLeft, QoSUIHand* iRight) {
    return SetPair(iLeft, iRight, QoISUIHand::kIID);
}

QoISUIController_var QoSUIUser::GetLeftController() const {
    return Controller(QoSUISide::Left);
}

HRESULT QoSUIUser::GetLeftController(QoISUIController*& oController) const {
    return GetController(QoSUISide::Left, oController);
}

QoISUIController_var QoSUIUser::GetRightController() const {
    return Controller(QoSUISide::Right);
}

HRESULT QoSUIUser::GetRightController(QoISUIController*& oController) const {
    return GetController(QoSUISide::Right, oController);
}

QoISUIController_var QoSUIUser::GetDominantController() const {
    return Controller(DominantSide());
}

HRESULT QoSUIUser::GetDominantController(QoISUIController*& oController) const {
    return GetController(DominantSide(), oController);
}

QoISUIController_var QoSUIUser::GetSecondaryController() const {
    return Controller(SecondarySide());
}

HRESULT QoSUIUser::GetSecondaryController(QoISUIController*& oController) const {
    return GetController(SecondarySide(), oController);
}

// Expects a side, not a role: DominantSide() or SecondarySide() has to turn a role into a side
// first.
HRESULT QoSUIUser::GetController(unsigned int iSide, QoISUIController*& oController) const {
    return GetPartOfPair<QoSUIController>(iSide, oController);
}

HRESULT QoSUIUser::GetController(unsigned int iSide, QoSUIController*& oController) const {
    return GetPartOfPair<QoSUIController>(iSide, oController);
}

// Works as Hand does, with null for an incomplete pair.
QoUnknownPtr<QoSUIController> QoSUIUser::Controller(unsigned int iSide) const {
    QoUnknownPtr<QoSUIController> controller;
    GetController(iSide, controller.Out());
    return controller;
}

HRESULT QoSUIUser::SetControllers(QoSUIController* iLeft, QoSUIController* iRight) {
    return SetPair(iLeft, iRight, QoISUIController::kIID);
}
