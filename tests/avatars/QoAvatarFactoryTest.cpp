/*
 * Checks how the factory turns device handles and tracker mappings into an avatar: which tracker
 * plays which role, which device is asked, and which input is refused. The fixture holds the room,
 * render target and mappings that Create() passes on, so a test first fills the mappings and
 * device, then creates the avatar and reads roles and poses from it.
 */
#include "avatars/QoAvatarFactory.h"

#include "platform/devcore/headsets/QoHololensHandle.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestAvatar.h"

namespace {

using namespace QoAvatar;

// Each test gets fresh mappings. They must be filled before Create(), which hands them to the
// factory.
class AvatarFactory : public testing::Test {
protected:
    void Track(const KryUnicodeString& iTracker, const KryUnicodeString& iTarget) const {
        mappings->AddTrackerMapping({iTracker, iTarget, "Track"});
    }

    // The four trailing flags are the drawing options, all on here; the test of single options
    // calls the factory itself.
    QoUnknownPtr<QoAvatarRenderModel> Create(const QoDeviceHandles& iDevices, bool iWithRep = true) const {
        return QoAvatarFactory::Create(room.ic, target, iDevices, mappings, iWithRep, true, true, true, true);
    }

    TestRoom room;
    QoUnknownPtr<QoRenderTarget> target = QoRenderTargetBundle::Create();
    QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>();
};

TEST_F(AvatarFactory, AHeadsetsAvatarAnswersScenePosesWithOrWithoutARep) {
    const TestDevice headset = ReadyHeadset();
    Track("Vive.controllerTracker_1", "RightHand");
    headset->SetTracker(1, PoseAt(0, 1200, 0));
    // The room is moved by 1000 along X, so a tracker at (0, 1200, 0) in the room must be reported
    // at (1000, 1200, 0) in the scene.
    room.ic->SetMatrix(PoseAt(1000, 0, 0));

    for (const bool withRep : {true, false}) {
        const auto avatar = Create({headset.handle}, withRep);
        avatar->Step();
        EXPECT_TRUE(IsNear(*avatar->TrackedPose(HandRight), PoseAt(1000, 1200, 0)));
        EXPECT_EQ(avatar->FindSUI("RightHand"), HandRight);
        EXPECT_EQ(avatar->FindSUI("LeftHand"), RoleUndef);
        // Poses and names are answered in both rounds; the role's own entry and its aim exist only
        // with a rep.
        EXPECT_EQ(avatar->Role(HandRight), withRep);
        EXPECT_EQ(avatar->Aim(HandRight).has_value(), withRep);
    }
}

TEST_F(AvatarFactory, EachDrawingOptionSwitchesOnItsOwnFeature) {
    const TestDevice headset = ReadyHeadset();
    // The right hand, an extra tracker and a touched pad are all present, so a feature that stays
    // off does so because of its option and not for want of input.
    headset->SetTracker(QoHeadsetIDs::kRight.tracker, {});
    headset->SetTracker(QoHeadsetIDs::kFirstGenericTracker, {});
    headset.TouchPad(QoHandId::Right, 1, 1);

    for (std::size_t option = 0; option < 4; ++option) {
        std::array<bool, 4> on{};
        on[option] = true;
        const auto avatar =
            QoAvatarFactory::Create(room.ic, target, {headset.handle}, mappings, true, on[0], on[1], on[2], on[3]);
        avatar->Step();
        const QoTrackedObjectRenderRep& hand = *avatar->RenderRep()->TrackedObject(HandRight);
        // The array lists the features in the order of the factory's flags, so comparing it with
        // the flags also shows that no option switches on another's feature.
        EXPECT_EQ((std::array{hand.DisplayWVR(), !avatar->RenderRep()->GenericTrackedObjects().empty(),
                              hand.FeedbackMark().has_value(), avatar->AnimatedComponentActivated()}),
                  on);
    }
}

TEST_F(AvatarFactory, AHeadsetsTrackersTakeTheirRolesAndAFaultyMappingIsSkipped) {
    const TestDevice headset = ReadyHeadset();
    // The fault is the action "Follow". It must not use up the head tracker, which the next
    // mapping gives to "LeftHand".
    mappings->AddTrackerMapping({"Vive.headTracker", "Head", "Follow"});
    Track("Vive.headTracker", "LeftHand");
    // The head tracker already has a name by now, so this second one is dropped and "Head" stays
    // unknown.
    Track("Vive.headTracker", "Head");
    Track("Vive.controllerTracker_1", "");
    Track("Vive.controllerTracker_2", "Torch");
    Track("Vive.noSuchTracker", "RightHand");

    const ExpectedChecks checks{"Configuration error"};
    const auto avatar = Create({headset.handle});
    EXPECT_EQ(avatar->FindSUI("LeftHand"), HMD);
    // The role comes from the headset's tracker and not from the element's name:
    // controllerTracker_2 is the left hand even when called "Torch".
    EXPECT_EQ(avatar->FindSUI("Torch"), HandLeft);
    EXPECT_EQ(avatar->FindSUI("Head"), RoleUndef);
    EXPECT_EQ(avatar->FindSUI("RightHand"), RoleUndef);
}

TEST_F(AvatarFactory, PrefersOpenVRButLooksIdsUpOnTheFirstDevice) {
    const TestDevice openXR = ReadyHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE);
    const TestDevice openVR = ReadyHeadset();
    Track("Vive.headTracker", "Head");
    // Only the OpenVR device has a head pose, so a pose for HMD proves that it was chosen although
    // it comes second.
    openVR->SetTracker(0, {});

    EXPECT_TRUE(Create({openXR.handle, openVR.handle})->TrackedPose(HMD));
    // A null handle is passed over in the lookup, while a gamepad in first place is asked and
    // knows no such tracker.
    EXPECT_EQ(Create({nullptr, openVR.handle})->FindSUI("Head"), HMD);
    EXPECT_EQ(Create({ReadyGamepad().handle, openVR.handle})->FindSUI("Head"), RoleUndef);
}

TEST_F(AvatarFactory, WithoutAHeadsetTheElementsDecideAndTheLastNameWins) {
    QoDeviceDefinition definition;
    // Two trackers claim "Head". The one named "z" has the lower id and is added first, so its win
    // over "b" can only come from the order of the names.
    const std::pair<const char*, const char*> trackers[] = {
        {"a", "LeftHand"}, {"z", "Head"}, {"b", "Head"}, {"c", "RightHand"}};
    const TestDevice suit = [&] {
        QoAtomicID id = 0;
        for (const auto& [name, element] : trackers) {
            definition.AddNamedTracker(id++, name);
            Track(KryUnicodeString("VRPNDevice_Alias.") + name, element);
        }
        return ReadyVRPN("VRPNDevice_Alias", definition);
    }();
    // Each tracker stands at an X equal to its id, so the pose tells which one a role follows: X =
    // 1 for HMD means "z".
    for (QoAtomicID id = 0; id < std::size(trackers); ++id)
        suit->SetTracker(id, PoseAt(id, 0, 0));

    const auto avatar = Create({suit.handle});
    EXPECT_EQ(*avatar->TrackedPose(HandLeft), PoseAt(0, 0, 0));
    EXPECT_EQ(*avatar->TrackedPose(HMD), PoseAt(1, 0, 0));
    EXPECT_EQ(*avatar->TrackedPose(HandRight), PoseAt(3, 0, 0));
}

TEST_F(AvatarFactory, AHololensTakesItsNamesFromTheCaller) {
    const TestDevice hololens = ReadyHololens();
    const auto avatar = QoAvatarFactory::CreateHololens(qoCast<QoHololensHandle>(hololens.handle), room.ic, target,
                                                        true, "H", "R", "L");
    hololens->SetTracker(1, {});
    avatar->Step();
    EXPECT_EQ(avatar->FindSUI("R"), HandRight);
    EXPECT_EQ(avatar->FindSUI("L"), HandLeft);
    EXPECT_TRUE(avatar->RenderRep()->TrackedObject(HandRight)->DisplayWVR());
    EXPECT_FALSE(avatar->AnimatedComponentActivated());
}

TEST_F(AvatarFactory, RefusesWhatGivesNoAvatar) {
    // The texts stand in the order of the calls below.
    const ExpectedChecks checks{"iDevices.size()", "deviceHandle.Get()", R"(alias == "VRPNDevice_Alias")",
                                "iDevice.Get()", "iRenderTarget.Get()"};
    EXPECT_FALSE(Create({}));
    EXPECT_FALSE(Create(QoDeviceHandles(1)));
    EXPECT_FALSE(Create({ReadyVRPNTracker().handle}));
    EXPECT_FALSE(QoAvatarFactory::CreateHololens(nullptr, room.ic, target, true, "H", "R", "L"));
    // Comes last because the calls before it need the target to fail for their own reasons.
    target.Reset();
    EXPECT_FALSE(Create({ReadyHeadset().handle}, false));
}

} // namespace
