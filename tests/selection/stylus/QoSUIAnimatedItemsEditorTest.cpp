/*
 * Feeds a headset's buttons and analogs to an animated-items editor and reads back which
 * controller items the avatar holds down. Input runs from the headset through the events toggle to
 * the viewer's stylus device and its editors, and ends as item states on the avatar's two hands.
 * The fixture activates the toggle before it creates the editor, since activation gives the stylus
 * its gesture device. The tests compare the whole list from Pressed, so a stray item fails them
 * too.
 */
#include "avatars/QoSUIAnimatedItemsEditor.h"

#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "support/Checks.h"
#include "support/RenderBundle.h"
#include "support/TestAvatar.h"

#include <gtest/gtest.h>

namespace {

class AnimatedItems : public testing::Test {
protected:
    AnimatedItems() {
        toggle->Activate();
        editor = QoSUIAnimatedItemsEditor::Create(viewer->GetStylusDevice());
        editor->SetAvatar(avatar.model);
        viewer->GetStylusDevice()->AddDeviceEditor(editor.Get());
        for (QoAtomicID id = 0; id < 32; ++id) {
            editor->AddButtonGestureRecognizer(id);
            editor->AddAnalogGestureRecognizer(id);
        }
    }

    using Items = std::vector<std::pair<QoAvatar::Role, int>>;

    Items Pressed() const {
        Items pressed;
        for (const QoAvatar::Role hand : {QoAvatar::HandLeft, QoAvatar::HandRight}) {
            for (int item = 0; item < kControllerItemCount; ++item) {
                if (avatar.Rep(hand).Controls()->State(static_cast<QoDeviceControllerItem>(item)).pressed)
                    pressed.emplace_back(hand, item);
            }
        }
        return pressed;
    }

    TestViewer viewer;
    TestAvatar avatar;
    QoUnknownPtr<QoSUIDeviceEventsToggle> toggle =
        QoSUIDeviceEventsToggle::Create(avatar.room.ic, MakeActiveBundle(viewer), {avatar.headset.handle});
    QoUnknownPtr<QoSUIAnimatedItemsEditor> editor;
};

TEST_F(AnimatedItems, EachButtonHoldsDownItsOwnItem) {
    std::map<QoAtomicID, Items> cases{{20, {{QoAvatar::HandRight, 0}}}, {21, {{QoAvatar::HandRight, 4}}}, {31, {}}};
    QoAtomicID id = 0;
    // Ids count on across both hands: 0 to 7 are the right hand's items and 8 to 15 the left's, so
    // id 3 holds item 8 on the right and id 12 item 3 on the left.
    for (const QoAvatar::Role hand : {QoAvatar::HandRight, QoAvatar::HandLeft}) {
        for (const int item : {0, 1, 2, 8, 3, 7, 5, 6})
            cases[id++] = {{hand, item}};
    }

    for (const auto& [button, items] : cases) {
        SCOPED_TRACE(button);
        avatar.headset->SetButton(button, true);
        EXPECT_EQ(Pressed(), items);
        avatar.headset->SetButton(button, false);
        EXPECT_EQ(Pressed(), Items());
    }
}

TEST_F(AnimatedItems, OnlyTheTriggersFollowAnAnalog) {
    // It stays at full for the whole test, so a lone trigger in the lists below also shows that
    // this analog presses nothing.
    avatar.headset->SetAnalog(1, 1.0);
    for (const auto& [analog, hand] : {std::pair(2U, QoAvatar::HandRight), std::pair(12U, QoAvatar::HandLeft)}) {
        for (const double value : {0.5, 0.75}) {
            avatar.headset->SetAnalog(analog, value);
            EXPECT_EQ(Pressed(), (Items{{hand, kTriggerItem}}));
            EXPECT_EQ(avatar.Rep(hand).Controls()->State(kTriggerItem).value, value);
        }
        avatar.headset->SetAnalog(analog, 0.0);
        EXPECT_EQ(Pressed(), Items());
    }
}

TEST_F(AnimatedItems, KeepsItsAvatarAgainstNullButNotAlive) {
    const ExpectedChecks checks{"iAvatar.Get()"};
    editor->SetAvatar(nullptr);
    avatar.headset->SetButton(1, true);
    EXPECT_EQ(Pressed().size(), 1U);

    // The reset drops the last strong pointer, which shows that the editor doesn't own the model.
    // The input that follows has no item to move and must not trip another check.
    const QoWeakPtr<QoAvatarRenderModel> model = avatar.model;
    avatar.model.Reset();
    EXPECT_FALSE(model);
    avatar.headset->SetButton(1, false);
    avatar.headset->SetAnalog(2, 0.5);
}

} // namespace
