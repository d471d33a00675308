/*
 * Shows named pictures as overlays in a headset, where they fade out over two seconds and a new
 * one takes the place of the current one. The tests go through an avatar or straight to the
 * overlay manager, move the clock by hand, and read the overlays back from the simulated headset.
 * They also cover a headset family that gets a text label on the right hand instead, and fades of
 * the whole display.
 */
#include "avatars/QoOverlayManager.h"

#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "support/Checks.h"
#include "support/Pictures.h"
#include "support/RecordedErrors.h"
#include "support/TestAvatar.h"

#include <gtest/gtest.h>

namespace {

TEST(Overlay, FadesAndIsGoneAfterTwoSeconds) {
    InstallPicture("textures/overlays/Fly.png");
    TestAvatar avatar;
    const std::vector<QoHMDOverlay>& overlays = avatar.headset->Overlays();
    // Until overlays are enabled, a request leaves no trace, neither in the headset nor as a label
    // on the hand.
    avatar->Overlay("Fly", 2000);
    EXPECT_TRUE(overlays.empty());
    EXPECT_EQ(avatar.Rep(QoAvatar::HandRight).Info(), "");

    avatar->EnableOverlays();
    avatar->Overlay("Fly", 500);
    ASSERT_EQ(overlays.size(), 1u);
    // Counts a hidden overlay as alpha 0, so that fading out and being hidden can be checked
    // alike.
    const auto alphaAfter = [&](QoTicks iTicks) {
        QoClock::Advance(iTicks);
        avatar->Step();
        return overlays[0].visible ? overlays[0].alpha : 0.0F;
    };
    // Alpha follows 1 - t / 2000 from the moment of showing, whatever the 500 passed above. A step
    // 50 ticks after the last change leaves it alone: it stays at 1 at t = 50 and at 0.5 at t =
    // 1050. At t = 1999 it is 0.0005, and the end at 2000 takes effect although just one tick has
    // passed.
    EXPECT_EQ(alphaAfter(50), 1.0F);
    EXPECT_FLOAT_EQ(alphaAfter(950), 0.5F);
    EXPECT_FLOAT_EQ(alphaAfter(50), 0.5F);
    EXPECT_NEAR(alphaAfter(949), 0.0005F, 1e-6);
    EXPECT_EQ(alphaAfter(1), 0.0F);

    avatar.model.Reset();
    EXPECT_TRUE(overlays.empty());
}

TEST(Overlay, ANewOneReplacesTheCurrentUnlessItHasNoPicture) {
    InstallPicture("textures/overlays/Walk.png");
    InstallPicture("textures/overlays/Fly.png");
    const std::string broken = WriteTestFile("resources/graphic/textures/overlays/Broken.png", "no picture").string();
    const TestDevice headset = ReadyHeadset();
    const auto manager = QoOverlayManager::Create(qoCast<QoOpenVRHandle>(headset.handle));
    const std::vector<QoHMDOverlay>& overlays = headset->Overlays();

    manager->Show("Walk");
    // Lets Walk fade halfway, so that the full alpha checked further down shows a restart and not
    // a leftover.
    QoClock::Advance(1000);
    manager->Step();
    manager->Show("Missing");
    EXPECT_TRUE(overlays.at(0).visible);

    manager->Show("Fly");
    EXPECT_FALSE(overlays.at(0).visible);
    EXPECT_TRUE(overlays.at(1).visible);

    // Walk was hidden, not removed, so showing it again uses its old place at index 0.
    manager->Show("Walk");
    EXPECT_TRUE(overlays.at(0).visible);
    EXPECT_EQ(overlays.at(0).alpha, 1.0F);

    {
        const ExpectedChecks checks{"newCurrentOverlay!=m_overlays.end()"};
        manager->Show("Broken");
    }
    EXPECT_EQ(manager->OverlayNames(), (std::vector<KryUnicodeString>{"Fly", "Walk"}));
    // A single error, from the broken file. The name without a file was passed over without a
    // record.
    ASSERT_EQ(RecordedErrors().size(), 1U);
    EXPECT_EQ(RecordedErrors()[0].key, QoSUIErrorKey::kPictureFile);
    EXPECT_THAT(RecordedErrors()[0].diagnostic,
                testing::AllOf(testing::HasSubstr(broken), testing::HasSubstr("it is no PNG, JPEG or BMP picture; save "
                                                                              "it again as a PNG, a JPEG or an "
                                                                              "uncompressed bitmap, or replace it")));
}

TEST(Overlay, OpenXRLabelsTheRightHandInstead) {
    const TestAvatar avatar(ReadyHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE));
    avatar->EnableOverlays();
    avatar->Overlay("Fly", 2000);
    EXPECT_EQ(avatar.Rep(QoAvatar::HandRight).Info(), "Fly");
}

TEST(Overlay, DisplayFadesReachAnOpenVRHeadset) {
    const TestAvatar avatar;
    avatar->FadeDisplay(true, 0);
    avatar->FadeDisplay(false, 1000);
    EXPECT_EQ(avatar.headset->Fades(), (std::vector<QoDisplayFade>{{true, 0}, {false, 1000}}));
}

} // namespace
