/*
 * Gives typed access to the screens and markers that a room keeps as children. Calls through the
 * public interface pass from the tie to the element, whose methods hand them on to the child
 * helpers of the base class. Neither list is stored here, so counts and lookups reflect the
 * children present at the time of the call.
 */
#include "core/entities/QoSUIPhysicalEnvironment.h"

#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIMarker.h"
#include "core/entities/QoSUIScreen.h"

namespace {

// A pure forwarder: each override calls the method of the same name on Target(), so behaviour is
// changed in the element, not here.
template <class Impl>
class QoISUIPhysicalEnvironmentTie : public QoISUIPositionedElementTie<Impl, QoISUIPhysicalEnvironment> {
    unsigned int GetScreenCount() const override { return this->Target().GetScreenCount(); }
    HRESULT GetScreenCount(unsigned int& oCount) const override { return this->Target().GetScreenCount(oCount); }
    QoISUIScreen_var GetScreen(unsigned int iIndex) const override { return this->Target().GetScreen(iIndex); }
    HRESULT GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const override {
        return this->Target().GetScreen(iIndex, oScreen);
    }
    unsigned int GetMarkerCount() const override { return this->Target().GetMarkerCount(); }
    HRESULT GetMarkerCount(unsigned int& oCount) const override { return this->Target().GetMarkerCount(oCount); }
    QoISUIMarker_var GetMarker(unsigned int iIndex) const override { return this->Target().GetMarker(iIndex); }
    HRESULT GetMarker(unsigned int iIndex, QoISUIMarker*& oMarker) const override {
        return this->Target().GetMarker(iIndex, oMarker);
    }
};

} // namespace

QO_BIND_TIE(QoISUIPhysicalEnvironment, QoSUIPhysicalEnvironment);

unsigned int QoSUIPhysicalEnvironment::GetScreenCount() const {
    // Counts by class; the overload below counts by interface id and returns an error code beside
    // the number.
    return CountParts<QoSUIScreen>();
}

HRESULT QoSUIPhysicalEnvironment::GetScreenCount(unsigned int& oCount) const {
    return GetChildCount(QoISUIScreen::kIID, oCount);
}

QoISUIScreen_var QoSUIPhysicalEnvironment::GetScreen(unsigned int iIndex) const {
    // Converts the class pointer from Screen into the interface handle, so both ways of asking
    // share one lookup.
    return Screen(iIndex);
}

HRESULT QoSUIPhysicalEnvironment::GetScreen(unsigned int iIndex, QoSUIScreen*& oScreen) const {
    return GetPart<QoSUIScreen>(iIndex, oScreen);
}

HRESULT QoSUIPhysicalEnvironment::GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const {
    // Looks up the class QoSUIScreen even though the caller receives the interface pointer.
    return GetPart<QoSUIScreen>(iIndex, oScreen);
}

QoUnknownPtr<QoSUIScreen> QoSUIPhysicalEnvironment::Screen(unsigned int iIndex) const {
    // The index runs over the screens alone: with two screens and three markers, the screens are 0
    // and 1 and the markers 0 to 2.
    return PartAt<QoSUIScreen>(iIndex);
}

HRESULT QoSUIPhysicalEnvironment::AddScreen(QoSUIScreen* iScreen) {
    // A null screen gives E_INVALIDARG without a report, unlike a null marker in AddMarker, which
    // also fails a check.
    return iScreen ? AddChild(iScreen) : E_INVALIDARG;
}

unsigned int QoSUIPhysicalEnvironment::GetMarkerCount() const {
    return CountParts<QoSUIMarker>();
}

HRESULT QoSUIPhysicalEnvironment::GetMarkerCount(unsigned int& oCount) const {
    return GetChildCount(QoISUIMarker::kIID, oCount);
}

QoISUIMarker_var QoSUIPhysicalEnvironment::GetMarker(unsigned int iIndex) const {
    return Marker(iIndex);
}

HRESULT QoSUIPhysicalEnvironment::GetMarker(unsigned int iIndex, QoSUIMarker*& oMarker) const {
    return GetPart<QoSUIMarker>(iIndex, oMarker);
}

HRESULT QoSUIPhysicalEnvironment::GetMarker(unsigned int iIndex, QoISUIMarker*& oMarker) const {
    return GetPart<QoSUIMarker>(iIndex, oMarker);
}

QoUnknownPtr<QoSUIMarker> QoSUIPhysicalEnvironment::Marker(unsigned int iIndex) const {
    return PartAt<QoSUIMarker>(iIndex);
}

HRESULT QoSUIPhysicalEnvironment::AddMarker(QoSUIMarker* iMarker) {
    return QO_CHECK(iMarker) ? AddChild(iMarker) : E_INVALIDARG;
}

HRESULT QoSUIPhysicalEnvironment::RemoveMarker(QoSUIMarker* iMarker) {
    // Null is stopped before RemoveChild; otherwise the caller gets that call's own result.
    return QO_CHECK(iMarker) ? RemoveChild(iMarker) : E_INVALIDARG;
}
