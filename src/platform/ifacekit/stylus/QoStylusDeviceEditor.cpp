#include "platform/ifacekit/stylus/QoStylusDeviceEditor.h"

#include "platform/objkit/KryModeler.h"

#include <algorithm>

QO_BIND_BOA(QoIStylusDeviceEditor, QoStylusDeviceEditor);

template <class Gesture, class Predicate>
Gesture* QoStylusDeviceEditor::Find(Predicate iMatches) const {
    for (const auto& recognizer : m_recognizers) {
        auto* const gesture = dynamic_cast<Gesture*>(recognizer.Get());
        if (gesture && iMatches(*gesture))
            return gesture;
    }
    return nullptr;
}

template <class Gesture, class... Inputs>
void QoStylusDeviceEditor::Add(const Inputs&... iInputs) {
    if (Find<Gesture>([&](const Gesture& iGesture) { return iGesture.Follows(iInputs...); }))
        return;
    m_recognizers.emplace_back(qoMake<Gesture>(iInputs...));
    if (QoIStylusDevice* const device = StylusDevice())
        device->AddGestureRecognizer(m_recognizers.back().Get());
}

template <class Gesture, class... Inputs>
void QoStylusDeviceEditor::Remove(const Inputs&... iInputs) {
    QoGestureRecognizer* const recognizer =
        Find<Gesture>([&](const Gesture& iGesture) { return iGesture.Follows(iInputs...); });
    if (!recognizer)
        return;
    Unregister(*recognizer);
    std::erase(m_recognizers, recognizer);
}

void QoStylusDeviceEditor::Unregister(QoGestureRecognizer& ioRecognizer) const {
    ioRecognizer.Deactivate();
    if (QoIStylusDevice* const device = StylusDevice())
        device->RemoveGestureRecognizer(&ioRecognizer);
}

QoStylusDeviceEditor::~QoStylusDeviceEditor() {
    for (const auto& recognizer : m_recognizers)
        Unregister(*recognizer);
}

QoEditorAction QoStylusDeviceEditor::GetActionForInteraction(KryNotification* /*iEvent*/, KryManipulator* /*iFirst*/,
                                                             KryManipulator* /*iSecond*/,
                                                             QoGestureRecognizerState& oState) {
    for (const bool triggered : {true, false}) {
        for (const auto& recognizer : m_recognizers) {
            if (recognizer->IsTriggered() != triggered)
                continue;
            if (const QoEditorAction action = recognizer->ActionOf(*this)) {
                oState = recognizer->RecognizerState();
                return action;
            }
        }
    }
    return nullptr;
}

bool QoStylusDeviceEditor::IsInTransaction() const {
    return std::ranges::any_of(m_recognizers, [](const auto& iRecognizer) { return iRecognizer->IsInProgress(); });
}

void QoStylusDeviceEditor::AddMoveOverGestureRecognizer(const QoISUIEntity_var& iEntity) {
    Add<QoMoveOverGesture>(iEntity);
}

void QoStylusDeviceEditor::RemoveMoveOverGestureRecognizer(const QoISUIEntity_var& iEntity) {
    Remove<QoMoveOverGesture>(iEntity);
}

void QoStylusDeviceEditor::AddButtonGestureRecognizer(QoAtomicID iButton) {
    Add<QoButtonGesture>(iButton);
}

void QoStylusDeviceEditor::RemoveButtonGestureRecognizer(QoAtomicID iButton) {
    Remove<QoButtonGesture>(iButton);
}

void QoStylusDeviceEditor::AddDragGestureRecognizer(const QoISUIEntity_var& iEntity, QoAtomicID iButton) {
    Add<QoDragGesture>(iEntity, iButton);
}

void QoStylusDeviceEditor::RemoveDragGestureRecognizer(const QoISUIEntity_var& iEntity, QoAtomicID iButton) {
    Remove<QoDragGesture>(iEntity, iButton);
}

void QoStylusDeviceEditor::AddAnalogGestureRecognizer(QoAtomicID iAnalog) {
    Add<QoAnalogGesture>(iAnalog);
}

void QoStylusDeviceEditor::RemoveAnalogGestureRecognizer(QoAtomicID iAnalog) {
    Remove<QoAnalogGesture>(iAnalog);
}

const QoButtonGesture* QoStylusDeviceEditor::CurrentButtonGesture() const {
    return Find<QoButtonGesture>([](const QoButtonGesture& iGesture) { return iGesture.IsTriggered(); });
}

const QoDragGesture* QoStylusDeviceEditor::DragGesture() const {
    return Find<QoDragGesture>([](const QoDragGesture&) { return true; });
}

const QoAnalogGesture* QoStylusDeviceEditor::AnalogGesture() const {
    return Find<QoAnalogGesture>([](const QoAnalogGesture&) { return true; });
}
