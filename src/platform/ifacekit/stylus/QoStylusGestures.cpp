#include "platform/ifacekit/stylus/QoStylusGestures.h"

#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

#include <array>

namespace {

/// An editor's operations for one kind of gesture, in the order of QoGestureRecognizerState.
using Hooks = std::array<QoEditorAction (QoIStylusDeviceEditor::*)(), 4>;

constexpr Hooks kButtonHooks{&QoIStylusDeviceEditor::GetActionForButtonPossibleInteraction,
                             &QoIStylusDeviceEditor::GetActionForButtonBeganInteraction,
                             &QoIStylusDeviceEditor::GetActionForButtonChangedInteraction,
                             &QoIStylusDeviceEditor::GetActionForButtonEndedInteraction};

constexpr Hooks kDragHooks{&QoIStylusDeviceEditor::GetActionForDragPossibleInteraction,
                           &QoIStylusDeviceEditor::GetActionForDragBeganInteraction,
                           &QoIStylusDeviceEditor::GetActionForDragChangedInteraction,
                           &QoIStylusDeviceEditor::GetActionForDragEndedInteraction};

constexpr Hooks kAnalogHooks{&QoIStylusDeviceEditor::GetActionForAnalogPossibleInteraction,
                             &QoIStylusDeviceEditor::GetActionForAnalogBeganInteraction,
                             &QoIStylusDeviceEditor::GetActionForAnalogChangedInteraction,
                             &QoIStylusDeviceEditor::GetActionForAnalogEndedInteraction};

QoEditorAction Ask(QoIStylusDeviceEditor& ioEditor, const Hooks& iHooks, QoGestureRecognizerState iState) {
    return (ioEditor.*iHooks[static_cast<std::size_t>(iState)])();
}

bool IsSame(const QoISUIEntity_var& iFirst, const QoISUIEntity_var& iSecond) {
    return iFirst ? iFirst->IsEqual(iSecond.Get()) : !iSecond;
}

QoPressState PressStateOf(QoGestureRecognizerState iState, QoPressState iOtherwise) {
    if (iState == QoGestureRecognizerState::Began)
        return QoPressState::Press;
    return iState == QoGestureRecognizerState::Ended ? QoPressState::Release : iOtherwise;
}

} // namespace

bool QoMoveOverGesture::Follows(const QoISUIEntity_var& iEntity) const {
    return IsSame(m_entity, iEntity);
}

void QoMoveOverGesture::OnTrackerEvent(KryBaseUnknown* /*iSender*/, const QoTrackerEvtArgs& /*iArgs*/) {
    if (!m_entity)
        SetChanged();
}

void QoMoveOverGesture::OnSUIEntityEvent(KryBaseUnknown* iSender, const QoSUIEntityEvtArgs& /*iArgs*/) {
    if (m_entity && m_entity->IsEqual(iSender))
        SetChanged();
}

QoEditorAction QoMoveOverGesture::ActionOf(QoIStylusDeviceEditor& ioEditor) const {
    return IsTriggered() ? ioEditor.GetActionForMoveOverInteraction() : nullptr;
}

QoPressState QoButtonGesture::State() const {
    return PressStateOf(RecognizerState(), QoPressState::None);
}

void QoButtonGesture::OnButtonEvent(KryBaseUnknown* /*iSender*/, const QoButtonEvtArgs& iArgs) {
    if (iArgs.GetID() == m_button)
        SetInProgress(iArgs.IsPressed());
}

QoEditorAction QoButtonGesture::ActionOf(QoIStylusDeviceEditor& ioEditor) const {
    return Ask(ioEditor, kButtonHooks, RecognizerState());
}

bool QoDragGesture::Follows(const QoISUIEntity_var& iEntity, QoAtomicID iButton) const {
    return m_button == iButton && IsSame(m_entity, iEntity);
}

QoPressState QoDragGesture::State() const {
    return PressStateOf(RecognizerState(), IsInProgress() ? QoPressState::Held : QoPressState::None);
}

KryMathTransformation QoDragGesture::DragPose() const {
    const QoISUIPositionedElement_var element = m_entity;
    return element ? element->GetVirtualGlobalMatrix() : KryMathTransformation();
}

void QoDragGesture::OnButtonEvent(KryBaseUnknown* /*iSender*/, const QoButtonEvtArgs& iArgs) {
    if (iArgs.GetID() == m_button)
        SetInProgress(iArgs.IsPressed());
}

void QoDragGesture::OnSUIEntityEvent(KryBaseUnknown* iSender, const QoSUIEntityEvtArgs& /*iArgs*/) {
    if (IsInProgress() && m_entity && m_entity->IsEqual(iSender))
        SetChanged();
}

QoEditorAction QoDragGesture::ActionOf(QoIStylusDeviceEditor& ioEditor) const {
    return Ask(ioEditor, kDragHooks, RecognizerState());
}

void QoAnalogGesture::OnAnalogEvent(KryBaseUnknown* /*iSender*/, const QoAnalogEvtArgs& iArgs) {
    if (iArgs.GetID() != m_analog)
        return;
    const bool deflected = iArgs.GetValue() != 0.0;
    if (deflected && IsInProgress())
        SetChanged();
    else
        SetInProgress(deflected);
}

QoEditorAction QoAnalogGesture::ActionOf(QoIStylusDeviceEditor& ioEditor) const {
    return Ask(ioEditor, kAnalogHooks, RecognizerState());
}
