/*
 * Feeds trigger and grip input to a headset and checks that the controls drawn in the avatar's
 * left hand follow it while the render model behaviour is active, and hold their last state once
 * it is not.
 */
#include "platform/visbase/VisStylusDevice.h"
#include "rendering/controllers/QoSUIRenderModelBehaviour.h"
#include "selection/stylus/QoSUIDeviceEventsToggle.h"
#include "support/RenderBundle.h"
#include "support/TestAvatar.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimatedControllers, KeysFollowTheFingersWhileTheRenderModelBehaviourIsActive) {
    const TestViewer viewer;
    const TestAvatar avatar;
    const auto bundle = MakeActiveBundle(viewer);
    const auto toggle = QoSUIDeviceEventsToggle::Create(avatar.room.ic, bundle, {avatar.headset.handle});
    toggle->Activate();
    const QoIStylusDevice& stylus = *viewer->GetStylusDevice()->GetQoStylusDevice();
    const QoControlsRenderRep& controls = *avatar.Rep(QoAvatar::HandLeft).Controls();
    const auto behaviour = QoSUIRenderModelBehaviour::Create(avatar.model, avatar.room.ic, avatar.headset.handle,
                                                             bundle, NULL_var, NULL_var);

    // The second round checks that the behaviour can be activated again, with another depth so
    // that a value left at 0.25 would be noticed.
    for (const double pull : {0.25, 0.75}) {
        behaviour->Activate();
        behaviour->Step(0.0);
        avatar.headset->SetAnalog(QoHeadsetIDs::kLeft.triggerValue, pull);
        avatar.headset->SetButton(QoHeadsetIDs::kLeft.gripButton, true);
        // The press shows at once, without another Step.
        EXPECT_TRUE(controls.State(kGripItem).pressed);
        avatar.headset->SetButton(QoHeadsetIDs::kLeft.gripButton, false);

        behaviour->Deactivate();
        // Sent after deactivation, so the control must keep the earlier pull and not fall to 0.
        avatar.headset->SetAnalog(QoHeadsetIDs::kLeft.triggerValue, 0.0);
        EXPECT_EQ(controls.State(kTriggerItem).value, pull);
        // Deactivating must leave no gesture recognizer behind on the stylus, in either round.
        EXPECT_EQ(stylus.GetGestureRecognizerCount(), 0);
    }
}

} // namespace
