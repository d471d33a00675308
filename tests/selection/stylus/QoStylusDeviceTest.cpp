/*
 * Checks how a stylus device hands window events and steps to its editors and recognizers, and how
 * the events toggle feeds such a device from a headset and a wand. The first fixture sends events
 * straight to the window and makes its own device; the second goes through test devices and the
 * toggle, whose activation supplies one. The helper classes append letters or words to one shared
 * text, so a single string shows who was called, how often and in which order. Take empties that
 * text, which limits a comparison to the calls since the last one.
 */
#include "selection/stylus/QoStylusDevice.h"

#include "platform/ifacekit/stylus/QoStylusDeviceEditor.h"
#include "platform/visbase/VisStylusDevice.h"
#include "platform/visbase/input/KryManipulator.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/Geometry.h"
#include "support/RenderBundle.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

namespace {

/// Answers every event and step, by adding its letter to a text.
class LetterEditor final : public QoStylusDeviceEditor {
public:
    // The base gets no device, so this editor takes part only through AddDeviceEditor. The state
    // is fixed here and decides the editor's place in an event's run.
    LetterEditor(char iLetter, std::string& ioText, QoGestureRecognizerState iState)
        : QoStylusDeviceEditor(nullptr), m_letter(iLetter), m_text(ioText), m_state(iState) {}

    QoEditorAction GetActionForInteraction(KryNotification*, KryManipulator*, KryManipulator*,
                                           QoGestureRecognizerState& oState) override {
        oState = m_state;
        return qoEditorAction(&LetterEditor::Act);
    }
    QoEditorAction GetActionForBehaviorStep(KryManipulator*, KryManipulator*) override {
        return qoEditorAction(&LetterEditor::Act);
    }

    int result = kContinueActions;
    std::function<void()> once;
    KryManipulator* lastActive = nullptr;

private:
    int Act(KryNotification*, KryManipulator*, KryManipulator* iSecond) {
        m_text += m_letter;
        lastActive = iSecond;
        // The action is taken out before it runs, so an event that it sends can come back to this
        // editor without starting it again.
        if (once)
            std::exchange(once, nullptr)();
        return result;
    }

    char m_letter;
    std::string& m_text;
    QoGestureRecognizerState m_state;
};

/// Writes down the calls that it gets: brackets for an event, a letter for its kind.
class CallRecognizer final : public QoGestureRecognizer {
public:
    explicit CallRecognizer(std::string& ioText) : m_text(ioText) {}

    void BeginEvent() override { m_text += '('; }
    void OnButtonEvent(KryBaseUnknown*, const QoButtonEvtArgs&) override { m_text += 'b'; }
    void OnAnalogEvent(KryBaseUnknown*, const QoAnalogEvtArgs&) override { m_text += 'a'; }
    void OnTrackerEvent(KryBaseUnknown*, const QoTrackerEvtArgs&) override { m_text += 't'; }
    void OnSUIEntityEvent(KryBaseUnknown*, const QoSUIEntityEvtArgs&) override { m_text += 'e'; }
    void EndEvent() override { m_text += ')'; }
    QoEditorAction ActionOf(QoIStylusDeviceEditor&) const override { return nullptr; }

private:
    std::string& m_text;
};

class StylusDevice : public testing::Test {
protected:
    // The caller must keep the pointer: the device doesn't keep an editor alive, and a dead one is
    // passed over.
    QoUnknownPtr<LetterEditor> AddEditor(char iLetter, QoGestureRecognizerState iState = {}) {
        auto editor = qoMake<LetterEditor>(iLetter, text, iState);
        EXPECT_EQ(stylus.AddDeviceEditor(editor.Get()), S_OK);
        return editor;
    }
    void SendAnalog() const { viewer.Window().HandleStylusAnalogEvent(nullptr, QoAnalogEvtArgs(1, 0, 1.0)); }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
    TestViewer viewer;
    VisStylusDevice& stylus = *viewer->GetStylusDevice();
    QoUnknownPtr<QoStylusDevice> device = qoMake<QoStylusDevice>(&stylus);
};

TEST_F(StylusDevice, RunsTheNewestEditorFirstAndChangingGesturesLast) {
    const auto a = AddEditor('A', QoGestureRecognizerState::Changed);
    const auto b = AddEditor('B', QoGestureRecognizerState::Began);
    const auto c = AddEditor('C', QoGestureRecognizerState::Changed);
    auto d = AddEditor('D', QoGestureRecognizerState::Ended);

    // On an event the newest comes first, D before B, and the two with a changing gesture follow,
    // oldest first: A, then C. A step asks for no gesture state and runs plainly from the newest,
    // DCBA.
    SendAnalog();
    EXPECT_EQ(Take(), "DBAC");
    EXPECT_EQ(device->BehaviorStep(), 1);
    EXPECT_EQ(Take(), "DCBA");

    // A stop by B ends the run, and the waiting A and C are dropped rather than kept for the next
    // event.
    b->result = kStopActions;
    SendAnalog();
    EXPECT_EQ(Take(), "DB");

    b->result = kContinueActions;
    d.Reset();
    SendAnalog();
    EXPECT_EQ(Take(), "BAC") << "neither a dead editor nor what the last run left over";
}

TEST_F(StylusDevice, RegistersEachEditorOnce) {
    const auto editor = AddEditor('A');
    // The repeat adds no second entry, as the single removal below is enough to silence the
    // editor.
    EXPECT_EQ(stylus.AddDeviceEditor(editor.Get()), S_FALSE);
    EXPECT_EQ(stylus.RemoveDeviceEditor(editor.Get()), S_OK);
    EXPECT_EQ(stylus.RemoveDeviceEditor(editor.Get()), E_FAIL);
    EXPECT_EQ(stylus.RemoveDeviceEditor(nullptr), S_OK);
    SendAnalog();
    EXPECT_EQ(Take(), "");

    const ExpectedChecks checks{"ipEditor", "ipIEditor", "ipEvent"};
    EXPECT_EQ(stylus.AddDeviceEditor(nullptr), E_FAIL);
    EXPECT_EQ(stylus.AddDeviceEditor(device.Get()), E_FAIL);
    EXPECT_EQ(device->HandleEvent(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(StylusDevice, FeedsActiveRecognizersBeforeTheEditorsAct) {
    const auto recognizer = qoMake<CallRecognizer>(text);
    const auto editor = AddEditor('A');
    EXPECT_EQ(device->AddGestureRecognizer(recognizer.Get()), S_OK);
    EXPECT_EQ(device->AddGestureRecognizer(recognizer.Get()), E_FAIL);
    EXPECT_EQ(device->AddGestureRecognizer(editor.Get()), E_FAIL);
    EXPECT_EQ(device->GetGestureRecognizer(0), recognizer.Get());
    EXPECT_EQ(device->GetGestureRecognizer(-1), nullptr);
    EXPECT_EQ(device->GetGestureRecognizer(1), nullptr);

    SendAnalog();
    viewer.Window().HandleStylusEvent({}, QO_MOVE);
    // The recognizer gets the analog before A acts and the closing bracket after. A plain move
    // carries no device input to pass on, so it gives just the brackets around A.
    EXPECT_EQ(Take(), "(aA)(A)");

    // An inactive recognizer gets no calls, not even the brackets, but stays registered: the
    // removal below still finds it.
    recognizer->Deactivate();
    SendAnalog();
    EXPECT_EQ(Take(), "A");
    EXPECT_EQ(device->RemoveGestureRecognizer(recognizer.Get()), S_OK);
    EXPECT_EQ(device->RemoveGestureRecognizer(recognizer.Get()), E_FAIL);
}

TEST_F(StylusDevice, FinishesADispatchWhateverAnActionDoes) {
    device->AddGestureRecognizer(qoMake<CallRecognizer>(text).Get());
    const auto a = AddEditor('A');
    const auto b = AddEditor('B');

    // An event sent from within an event waits until the running one has closed. Sent from within
    // a step, as in the next case, it runs at once, between B and A.
    b->once = [&] { viewer.Window().HandleStylusButtonEvent(nullptr, QoButtonEvtArgs(1, 0, true)); };
    SendAnalog();
    EXPECT_EQ(Take(), "(aBA)(bBA)");

    b->once = [&] { SendAnalog(); };
    device->BehaviorStep();
    EXPECT_EQ(Take(), "B(aBA)A");

    // B destroys its own device and viewer in the middle of the run, and the dispatch must still
    // reach A and close the bracket.
    b->once = [&] {
        device.Reset();
        viewer.Destroy();
    };
    SendAnalog();
    EXPECT_EQ(Take(), "(aBA)");
}

TEST_F(StylusDevice, GivesEditorsTheManipulatorThatIsBeingDragged) {
    const auto editor = AddEditor('A');
    const auto handle = qoMake<KryManipulator>();
    // From here until EndManipulation the editors get the handle as their second manipulator.
    // Afterwards they get null, while the stylus goes on naming the handle as preactivated.
    device->ActivationAndBeginManipulation(handle.Get(), nullptr, nullptr);
    device->BehaviorStep();
    EXPECT_EQ(editor->lastActive, handle.Get());

    device->EndManipulation(handle.Get(), nullptr, nullptr);
    SendAnalog();
    EXPECT_EQ(editor->lastActive, nullptr);
    EXPECT_EQ(stylus.GetPreactivatedManipulator(), handle.Get());
}

TEST_F(StylusDevice, ReleasesItsRecognizersAndOutlivesTheViewer) {
    auto recognizer = qoMake<CallRecognizer>(text);
    const QoWeakPtr<CallRecognizer> weakRecognizer = recognizer;
    device->AddGestureRecognizer(recognizer.Get());
    recognizer.Reset();
    // Losing the viewer leaves the recognizer alive, since the device owns it until the device
    // itself goes. Leave still succeeds, and a step reports 0 instead of 1.
    viewer.Destroy();

    const ExpectedChecks checks{"_pStylusDevice", "_pStylusDevice"};
    EXPECT_EQ(device->Leave(), S_OK);
    EXPECT_EQ(device->BehaviorStep(), 0);
    EXPECT_EQ(qoMake<QoStylusDevice>(nullptr)->BehaviorStep(), 0);
    EXPECT_TRUE(weakRecognizer);
    device.Reset();
    EXPECT_FALSE(weakRecognizer);
}

/// Writes down its gestures, each with its state.
class GestureEditor final : public QoStylusDeviceEditor {
public:
    // The recognizers that a test adds to this editor are registered on the device passed here, so
    // it has to be the one the stylus currently uses.
    GestureEditor(QoIStylusDevice* iDevice, std::string& ioText) : QoStylusDeviceEditor(iDevice), m_text(ioText) {}

    QoEditorAction GetActionForMoveOverInteraction() override { return Write("over"); }
    QoEditorAction GetActionForButtonBeganInteraction() override { return Write("down", *CurrentButtonGesture()); }
    QoEditorAction GetActionForButtonEndedInteraction() override { return Write("up", *CurrentButtonGesture()); }
    QoEditorAction GetActionForDragBeganInteraction() override { return Write("grab", *DragGesture()); }
    QoEditorAction GetActionForDragChangedInteraction() override { return Write("drag", *DragGesture()); }
    QoEditorAction GetActionForDragEndedInteraction() override { return Write("drop", *DragGesture()); }
    QoEditorAction GetActionForAnalogBeganInteraction() override { return Write("touch", *AnalogGesture()); }
    QoEditorAction GetActionForAnalogChangedInteraction() override { return Write("slide", *AnalogGesture()); }
    QoEditorAction GetActionForAnalogEndedInteraction() override { return Write("rest", *AnalogGesture()); }

private:
    QoEditorAction Write(const std::string& iWord) {
        m_text += iWord + ' ';
        return nullptr;
    }
    QoEditorAction Write(const std::string& iWord, const auto& iGesture) {
        return Write(iWord + std::to_string(static_cast<int>(iGesture.State())));
    }

    std::string& m_text;
};

class DeviceEventsToggle : public testing::Test {
protected:
    QoUnknownPtr<GestureEditor> AddEditor() {
        auto editor = qoMake<GestureEditor>(stylus.GetQoStylusDevice(), text);
        stylus.AddDeviceEditor(editor.Get());
        return editor;
    }
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
    TestRoom room;
    TestViewer viewer;
    VisStylusDevice& stylus = *viewer->GetStylusDevice();
    QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestDevice headset = ReadyHeadset(QoHeadsetSpec::Opaque("meta"));
    TestDevice wand = ReadyVRPNTracker();
    QoUnknownPtr<QoSUIDeviceEventsToggle> toggle =
        QoSUIDeviceEventsToggle::Create(room.ic, bundle, {headset.handle, nullptr, wand.handle});
};

TEST_F(DeviceEventsToggle, ForwardsTheEventsOfEveryDeviceAndOfHeadAndHandsOnlyWhileActive) {
    const auto play = [&] {
        for (const TestDevice& device : {headset, wand}) {
            device.Click(0);
            device->SetAnalog(0, 0.5);
            device->SetTracker(1, PoseAt(1, 2, 3));
        }
        room.ic->RecursiveDispatchSUIEntityUpdated();
        return Take();
    };
    const auto recognizer = qoMake<CallRecognizer>(text);

    // The second round shows that a toggle can be activated anew, and the repeated Activate in
    // each round that no event arrives twice.
    for (int activation = 0; activation < 2; ++activation) {
        ASSERT_EQ(toggle->Activate(), S_OK);
        ASSERT_EQ(toggle->Activate(), S_OK);
        // Deactivation takes the device away from the stylus, so each round has to add the
        // recognizer again.
        stylus.GetQoStylusDevice()->AddGestureRecognizer(recognizer.Get());
        // Each device gives two buttons for the click, an analog and a tracker; the three entities
        // at the end are the head and both hands.
        EXPECT_EQ(play(), "(b)(b)(a)(t)(b)(b)(a)(t)(e)(e)(e)");
        EXPECT_EQ(toggle->Deactivate(), S_OK);
        EXPECT_EQ(stylus.GetQoStylusDevice(), nullptr);
    }

    // With a device, a recognizer and an editor in place, silence shows that an inactive toggle
    // neither forwards nor steps.
    const auto another = qoMake<QoStylusDevice>(&stylus);
    another->AddGestureRecognizer(recognizer.Get());
    const auto editor = qoMake<LetterEditor>('A', text, QoGestureRecognizerState::Possible);
    another->AddDeviceEditor(editor.Get());
    toggle->Step(1.0);
    EXPECT_EQ(play(), "");
}

TEST_F(DeviceEventsToggle, NeedsDevicesAndStaysActiveWithoutAViewer) {
    const ExpectedChecks checks{"iIC.Get()", "iRenderTarget.Get()", "m_devices.size()", "vuzViewer"};
    EXPECT_FALSE(QoSUIDeviceEventsToggle::Create(nullptr, bundle, {}));
    EXPECT_FALSE(QoSUIDeviceEventsToggle::Create(room.ic, nullptr, {}));
    // An empty list of devices passes creation and fails on activation, whereas a null first or
    // second argument is refused at once.
    EXPECT_EQ(QoSUIDeviceEventsToggle::Create(room.ic, bundle, {})->Activate(), E_FAIL);

    viewer.Destroy();
    // The call fails yet leaves the toggle active, so the click and the step below run without a
    // viewer and must not trip another check.
    EXPECT_EQ(toggle->Activate(), E_FAIL);
    EXPECT_TRUE(toggle->IsActivated());
    wand.Click(0);
    toggle->Step(1.0);
}

TEST_F(DeviceEventsToggle, LetsEditorsFollowTheirOwnGestures) {
    toggle->Activate();
    auto editor = AddEditor();
    // With null the editor follows tracker events, with an entity the updates of that entity. The
    // tracker and the head below therefore give one word each, and the right hand none.
    editor->AddMoveOverGestureRecognizer(nullptr);
    editor->AddMoveOverGestureRecognizer(room.head);
    editor->AddButtonGestureRecognizer(1);
    editor->AddButtonGestureRecognizer(1);
    editor->AddDragGestureRecognizer(room.rightHand, 2);
    editor->AddAnalogGestureRecognizer(2);

    headset.Click(1);
    headset.Click(3);
    EXPECT_EQ(Take(), "down0 up2 ");

    // The first 0.0 starts nothing; 0.3 begins the gesture, 0.6 changes it and the return to 0.0
    // ends it. The digits of slide and rest still show the state left by the event before.
    for (const double value : {0.0, 0.3, 0.6, 0.0})
        headset->SetAnalog(2, value);
    headset->SetAnalog(1, 1.0);
    EXPECT_EQ(Take(), "touch0 slide0 rest1 ");

    headset->SetTracker(2, {});
    room.head->DispatchSUIEntityUpdated();
    room.rightHand->DispatchSUIEntityUpdated();
    EXPECT_EQ(Take(), "over over ");

    headset->SetButton(2, true);
    // The drag is tied to the right hand, so this update adds no word although the button is held.
    room.leftHand->DispatchSUIEntityUpdated();
    room.rightHand->DispatchSUIEntityUpdated();
    EXPECT_TRUE(editor->IsInTransaction());
    headset->SetButton(2, false);
    EXPECT_FALSE(editor->IsInTransaction());
    EXPECT_EQ(Take(), "grab0 drag1 drop2 ");

    editor->RemoveMoveOverGestureRecognizer(nullptr);
    editor->RemoveButtonGestureRecognizer(1);
    headset->SetTracker(2, {});
    headset.Click(1);
    EXPECT_EQ(Take(), "");
    // Left are the head's move-over, the drag and the analog, and they go when the editor does.
    EXPECT_EQ(stylus.GetQoStylusDevice()->GetGestureRecognizerCount(), 3);
    editor.Reset();
    EXPECT_EQ(stylus.GetQoStylusDevice()->GetGestureRecognizerCount(), 0);
}

TEST_F(DeviceEventsToggle, StartsNoGestureOnTheRepeatsOfAHeldPinch) {
    const QoAtomicID pinch = QoHeadsetIDs::kRight.triggerButton;
    toggle->Activate();
    headset->SetButton(pinch, true);
    // The editor arrives while the pinch is held and has seen no press, so the repeat from Feed
    // must not pass for one, and the release has nothing to end.
    const auto editor = AddEditor();
    editor->AddButtonGestureRecognizer(pinch);

    headset->Feed({});
    headset->SetButton(pinch, false);
    EXPECT_EQ(Take(), "");

    headset->SetButton(pinch, true);
    headset->Feed({});
    EXPECT_EQ(Take(), "down0 ");
}

} // namespace
