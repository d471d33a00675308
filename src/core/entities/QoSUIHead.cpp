/*
 * Gives a head typed access to its cyclops and screens, which are ordinary children told apart by
 * the interface they answer. The tie forwards interface calls to QoSUIHead, whose getters search
 * the inherited child list anew each time. The cyclops is set as a single part that replaces the
 * former one, while screens are added one after another.
 */
#include "core/entities/QoSUIHead.h"

#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIScreen.h"

namespace {

template <class Impl>
class QoISUIHeadTie : public QoISUIPositionedElementTie<Impl, QoISUIHead> {
    QoISUICyclops_var GetCyclops() const override { return this->Target().GetCyclops(); }
    HRESULT GetCyclops(QoISUICyclops*& oCyclops) const override { return this->Target().GetCyclops(oCyclops); }
    unsigned int GetScreenCount() const override { return this->Target().GetScreenCount(); }
    HRESULT GetScreenCount(unsigned int& oCount) const override { return this->Target().GetScreenCount(oCount); }
    QoISUIScreen_var GetScreen(unsigned int iIndex) const override { return this->Target().GetScreen(iIndex); }
    HRESULT GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const override {
        return this->Target().GetScreen(iIndex, oScreen);
    }
};

} // namespace

QO_BIND_TIE(QoISUIHead, QoSUIHead);

QoISUICyclops_var QoSUIHead::GetCyclops() const {
    return Cyclops();
}

// Slot 0 is the first child that answers the cyclops interface; without one the result is E_FAIL.
HRESULT QoSUIHead::GetCyclops(QoISUICyclops*& oCyclops) const {
    return GetPart<QoSUICyclops>(0, oCyclops);
}

HRESULT QoSUIHead::GetCyclops(QoSUICyclops*& oCyclops) const {
    return GetPart<QoSUICyclops>(0, oCyclops);
}

QoUnknownPtr<QoSUICyclops> QoSUIHead::Cyclops() const {
    return PartAt<QoSUICyclops>(0);
}

// Null gives E_INVALIDARG, so this cannot be used to take the cyclops away; RemoveChild does that.
HRESULT QoSUIHead::SetCyclops(QoSUICyclops* iCyclops) {
    return SetSingleChild(iCyclops, QoISUICyclops::kIID);
}

unsigned int QoSUIHead::GetScreenCount() const {
    return CountParts<QoSUIScreen>();
}

// Unlike the overload above, this one needs a count of 0 on entry.
HRESULT QoSUIHead::GetScreenCount(unsigned int& oCount) const {
    return GetChildCount(QoISUIScreen::kIID, oCount);
}

QoISUIScreen_var QoSUIHead::GetScreen(unsigned int iIndex) const {
    return Screen(iIndex);
}

// The index counts screens only. With the children cyclops, screen A and screen B in that order,
// GetScreen(1) gives B, whereas GetChild(1) gives A.
HRESULT QoSUIHead::GetScreen(unsigned int iIndex, QoSUIScreen*& oScreen) const {
    return GetPart<QoSUIScreen>(iIndex, oScreen);
}

HRESULT QoSUIHead::GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const {
    return GetPart<QoSUIScreen>(iIndex, oScreen);
}

QoUnknownPtr<QoSUIScreen> QoSUIHead::Screen(unsigned int iIndex) const {
    return PartAt<QoSUIScreen>(iIndex);
}

// Replaces no screen and sets no limit on their number.
HRESULT QoSUIHead::AddScreen(QoSUIScreen* iScreen) {
    return iScreen ? AddChild(iScreen) : E_INVALIDARG;
}
