/*
 * Turns successive stylus states into window events and draws the stylus. SendStylusEvent
 * remembers each state, both to compare the next one with it and to give UpdateRepresentation its
 * pose, so the drawing follows only after an event was sent.
 */
#include "selection/stylus/QoSUI3DPointer.h"

#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoStylusRepresentation.h"

namespace {

constexpr float kStylusDiameter = 10.0F;
constexpr float kStylusLength = 80.0F;

// The event follows from two samples of the button: up then down is QO_PRESS, down twice
// QO_MOVE_PRESSED, down then up QO_RELEASE.
VisStylusButtonStatus CodeOf(bool iWasPressed, bool iIsPressed) {
    if (iWasPressed)
        return iIsPressed ? QO_MOVE_PRESSED : QO_RELEASE;
    return iIsPressed ? QO_PRESS : QO_MOVE;
}

} // namespace

QoSUI3DPointer::QoSUI3DPointer(KryVuzViewer* iViewer) : _VuzViewer(iViewer) {}

QoSUI3DPointer::~QoSUI3DPointer() = default;

HRESULT QoSUI3DPointer::SendStylusEvent(const QoSUI3DPointerState& iState) {
    if (!QO_CHECK(_VuzViewer))
        return E_FAIL;
    const VisStylusButtonStatus code = CodeOf(m_lastState.P_MIDDLE != 0, iState.P_MIDDLE != 0);
    // Stored first, since the host may end the scenario, and this pointer with it, when it hears of the event.
    m_lastState = iState;
    _VuzViewer.Get()->GetSupport()->HandleStylusEvent(iState.P_POSE, code);
    return S_OK;
}

HRESULT QoSUI3DPointer::UpdateRepresentation() {
    if (!QO_CHECK(_VuzViewer))
        return E_FAIL;
    KryVuzViewer* const viewer = _VuzViewer.Get();
    // Made on the first drawing and reused; after a failed creation the next call tries again.
    if (!_pStylusRepr)
        _pStylusRepr = QoStylusRepresentation::Create(viewer, m_lastState.P_POSE, kStylusDiameter, kStylusLength);
    if (QO_CHECK(_pStylusRepr))
        _pStylusRepr->Update(m_lastState.P_POSE, viewer->GetStylusDevice()->GetViewerEvent()->GetPointUnder());
    return S_OK;
}
