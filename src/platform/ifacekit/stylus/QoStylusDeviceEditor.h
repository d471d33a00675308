#pragma once

#include "platform/ifacekit/stylus/QoIStylusDevice.h"
#include "platform/ifacekit/stylus/QoIStylusDeviceEditor.h"
#include "platform/ifacekit/stylus/QoStylusGestures.h"

#include <vector>

/// Base of stylus editors: it keeps their gestures and offers no action. A subclass overrides the operations of the
/// gestures that it answers, with `qoEditorAction(&Editor::OnSomething)`.
class QoStylusDeviceEditor : public QoIStylusDeviceEditor {
    KRY_DECLARE_CLASS(QoStylusDeviceEditor, QoIStylusDeviceEditor)

public:
    /// Takes the remaining recognizers off the stylus device.
    ~QoStylusDeviceEditor() override;

    /// Asks the operation for each gesture's state, first for the gestures that the event is part of.
    QoEditorAction GetActionForInteraction(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond,
                                           QoGestureRecognizerState& oState) override;
    QoEditorAction GetActionForBehaviorStep(KryManipulator* /*iFirst*/, KryManipulator* /*iSecond*/) override {
        return nullptr;
    }
    QoEditorPriority GetPriority() const override { return {}; }
    bool IsInTransaction() const override;

    QoEditorAction GetActionForMoveOverInteraction() override { return nullptr; }
    QoEditorAction GetActionForButtonPossibleInteraction() override { return nullptr; }
    QoEditorAction GetActionForButtonBeganInteraction() override { return nullptr; }
    QoEditorAction GetActionForButtonChangedInteraction() override { return nullptr; }
    QoEditorAction GetActionForButtonEndedInteraction() override { return nullptr; }
    QoEditorAction GetActionForDragPossibleInteraction() override { return nullptr; }
    QoEditorAction GetActionForDragBeganInteraction() override { return nullptr; }
    QoEditorAction GetActionForDragChangedInteraction() override { return nullptr; }
    QoEditorAction GetActionForDragEndedInteraction() override { return nullptr; }
    QoEditorAction GetActionForAnalogPossibleInteraction() override { return nullptr; }
    QoEditorAction GetActionForAnalogBeganInteraction() override { return nullptr; }
    QoEditorAction GetActionForAnalogChangedInteraction() override { return nullptr; }
    QoEditorAction GetActionForAnalogEndedInteraction() override { return nullptr; }

    /// @{
    /// Adding a gesture that the editor has, or removing one that it lacks, does nothing.
    void AddMoveOverGestureRecognizer(const QoISUIEntity_var& iEntity);
    void RemoveMoveOverGestureRecognizer(const QoISUIEntity_var& iEntity);
    void AddButtonGestureRecognizer(QoAtomicID iButton);
    void RemoveButtonGestureRecognizer(QoAtomicID iButton);
    void AddDragGestureRecognizer(const QoISUIEntity_var& iEntity, QoAtomicID iButton);
    void RemoveDragGestureRecognizer(const QoISUIEntity_var& iEntity, QoAtomicID iButton);
    void AddAnalogGestureRecognizer(QoAtomicID iAnalog);
    void RemoveAnalogGestureRecognizer(QoAtomicID iAnalog);
    /// @}

protected:
    /// @param iStylusDevice held weakly; without one the gestures never see an event
    explicit QoStylusDeviceEditor(QoIStylusDevice* iStylusDevice) : m_stylusDevice(iStylusDevice) {}

    /// Null when there was none, or it has died.
    QoIStylusDevice* StylusDevice() const { return m_stylusDevice.Get(); }

    /// The gesture of the button whose event is being dispatched, or null.
    const QoButtonGesture* CurrentButtonGesture() const;
    /// @{
    /// The first of its kind, or null.
    const QoDragGesture* DragGesture() const;
    const QoAnalogGesture* AnalogGesture() const;
    /// @}

private:
    template <class Gesture, class Predicate>
    Gesture* Find(Predicate iMatches) const;
    template <class Gesture, class... Inputs>
    void Add(const Inputs&... iInputs);
    template <class Gesture, class... Inputs>
    void Remove(const Inputs&... iInputs);
    void Unregister(QoGestureRecognizer& ioRecognizer) const;

    QoWeakPtr<QoIStylusDevice> m_stylusDevice;
    std::vector<QoUnknownPtr<QoGestureRecognizer>> m_recognizers;
};
