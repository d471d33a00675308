/*
 * Checks how the avatar engines turn a device's trackers into roles, names, system types and
 * lasers. The fixture's factory methods plug a new simulated headset through Replace and create an
 * engine on its handle; a test then moves trackers through the shared device and reads the outcome
 * from the engine. The engines also take room.ic, whose matrix shifts the poses they answer, so
 * tests that compare positions depend on where it stands.
 */
#include "avatars/engines/QoAvatarEngineDevice.h"
#include "avatars/engines/QoAvatarEngineHololens.h"
#include "avatars/engines/QoAvatarEngineMaster.h"
#include "avatars/engines/QoAvatarEngineOpenVR.h"
#include "avatars/engines/QoAvatarEngineOpenXR.h"
#include "platform/devcore/headsets/QoHololensHandle.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoOpenXRHandle.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestAvatar.h"

namespace {

using namespace QoAvatar;

class AvatarEngine : public testing::Test {
protected:
    // A second call unplugs the headset of the first, so trackers set through device afterwards go
    // to the latest headset only.
    auto OpenVR(QoHeadsetSpec iSpec = QoHeadsetSpec::Opaque()) {
        Replace([&] { return ReadyHeadset(iSpec); });
        return QoAvatarEngineOpenVR::Create(qoCast<QoOpenVRHandle>(device.handle), room.ic);
    }

    auto OpenXR(QoHeadsetSpec iSpec = QoHeadsetSpec::Opaque()) {
        Replace([&] { return ReadyHeadset(iSpec, QoDeviceFamily::OPENXRDEVICE); });
        return QoAvatarEngineOpenXR::Create(qoCast<QoOpenXRHandle>(device.handle), room.ic);
    }

    auto Hololens() {
        Replace([] { return ReadyHololens(); });
        return QoAvatarEngineHololens::Create(qoCast<QoHololensHandle>(device.handle), room.ic);
    }

    /// The tracker that each role follows, -1 for none, when every tracker is connected.
    std::vector<int> TrackersOfRoles(const QoAvatarEngine& iEngine) const {
        // Each tracker's x is its own id, so the x of a role's pose names the tracker behind it: a
        // left hand at x = 2 follows tracker 2. This holds only while room.ic leaves x unchanged.
        for (QoAtomicID id = 0; id <= 5; ++id)
            device->SetTracker(id, PoseAt(id, 0, 0));
        std::vector<int> trackers;
        for (const Role role : {HMD, HandLeft, HandRight, Stylus}) {
            const auto pose = iEngine.TrackedObject(role);
            trackers.push_back(pose ? static_cast<int>(pose->GetOrigin().x) : -1);
        }
        return trackers;
    }

    TestRoom room;
    TestDevice device;

private:
    // Takes a function rather than a finished device so that the old headset is unplugged before
    // the new one is plugged. With a device as the argument, both would be plugged in at once. On
    // the first call there is no hardware to unplug.
    void Replace(const std::function<TestDevice()>& iPlug) {
        if (device.hardware)
            device->Unplug();
        device = iPlug();
    }
};

TEST_F(AvatarEngine, EachHeadsetMapsRolesToItsOwnTrackers) {
    // The numbers stand in the order of roles in TrackersOfRoles: the head follows 0, the left
    // hand 2, the right hand 1 and the stylus 5.
    EXPECT_EQ(TrackersOfRoles(*OpenVR()), (std::vector{0, 2, 1, 5}));
    EXPECT_EQ(TrackersOfRoles(*OpenXR()), (std::vector{0, 2, 1, 3}));
    EXPECT_EQ(TrackersOfRoles(*Hololens()), (std::vector{0, 2, 1, -1}));
}

TEST_F(AvatarEngine, AHandAloneCountsAsTrackingExceptOnAHololens) {
    const auto openVR = OpenVR();
    EXPECT_FALSE(openVR->IsTracking());
    // Nothing but this hand's tracker changes between the two answers, so it alone turns tracking
    // on.
    device->SetTracker(QoHeadsetIDs::kLeft.tracker, {});
    EXPECT_TRUE(openVR->IsTracking());

    const auto hololens = Hololens();
    device->SetTracker(QoHeadsetIDs::kLeft.tracker, {});
    EXPECT_FALSE(hololens->IsTracking());
}

TEST_F(AvatarEngine, TheSystemTypeFollowsTheTrackingSystemsName) {
    // One tracking system name with the number of the system type that each engine must answer.
    // The engines may disagree: "meta" gives 2 through OpenVR and 0 through OpenXR.
    struct Case {
        const char* name;
        unsigned openVR;
        unsigned openXR;
    };
    for (const Case& row : {Case{"lighthouse", 0, 0},
                            {"vrg", 0, 0},
                            {"holographic", 1, 1},
                            {"meta", 2, 0},
                            {"vive_eyes", 4, 0},
                            {"logitech_stylus", 6, 0}}) {
        EXPECT_EQ(OpenVR(QoHeadsetSpec::Opaque(row.name))->SystemType(HandLeft), SystemType{row.openVR}) << row.name;
        EXPECT_EQ(OpenXR(QoHeadsetSpec::Opaque(row.name))->SystemType(HandLeft), SystemType{row.openXR}) << row.name;
    }
    EXPECT_EQ(OpenXR(QoHeadsetSpec::Opaque("oculus"))->SystemType(HMD), SystemType::Oculus);
    EXPECT_EQ(OpenVR()->SystemType(RoleUndef), SystemType::Invalid);

    // Declared only here, so that the lookups above must pass without this check. OpenXR knows
    // "oculus", while OpenVR reports it as unknown and falls back to Lighthouse.
    const ExpectedChecks checks{"Unknown system type"};
    EXPECT_EQ(OpenVR(QoHeadsetSpec::Opaque("oculus"))->SystemType(HMD), SystemType::Lighthouse);
}

TEST_F(AvatarEngine, ExtraTrackersRunFrom100To163) {
    // The ids lie on both sides of each bound: 99 and 164 must be left out although they are named
    // and have poses, while 100 and 163 must appear.
    QoDeviceDefinition definition;
    for (const QoAtomicID id : {99u, 100u, 163u, 164u})
        definition.AddNamedTracker(id, KryUnicodeString::BuildFromNum(id));
    const auto hardware = QoSimulatedDevice::PlugHeadset();
    const auto engine = QoAvatarEngineOpenVR::Create(qoMake<QoOpenVRHandle>(hardware, "Vive", definition), room.ic);
    for (const QoAtomicID id : {99u, 100u, 163u, 164u})
        hardware->SetTracker(id, PoseAt(id, 0, 0));
    // Moved after the trackers are set, this matrix still applies to the answer: tracker 100 at
    // (100, 0, 0) comes out at (100, 0, 7).
    room.ic->SetMatrix(PoseAt(0, 0, 7));

    EXPECT_EQ(engine->GenericTrackedObjects(), (QoTrackerPoses{{100, PoseAt(100, 0, 7)}, {163, PoseAt(163, 0, 7)}}));
}

TEST_F(AvatarEngine, ARoleKeepsItsFirstName) {
    const auto engine = OpenXR();
    // As the avatar factory names them.
    QoAvatarEngineDevice& named = *engine;
    EXPECT_TRUE(named.SetHeadSUI("Shared"));
    EXPECT_FALSE(named.SetHeadSUI("Second"));
    EXPECT_EQ(engine->FindSUI("Shared"), HMD);
    // Different roles may share a name. As each one takes it, the search answers the newcomer:
    // HMD, then HandRight, then HandLeft.
    EXPECT_TRUE(named.SetHandSUI(HandRight, "Shared"));
    EXPECT_EQ(engine->FindSUI("Shared"), HandRight);
    EXPECT_TRUE(named.SetHandSUI(HandLeft, "Shared"));
    EXPECT_EQ(engine->FindSUI("Shared"), HandLeft);
    EXPECT_EQ(engine->FindSUI("Second"), RoleUndef);

    // One check for each misuse below, in the same order: a role that is not a hand, the undefined
    // role, and a search for an empty name.
    const ExpectedChecks checks{"Unknown role", "iHand != QoAvatar::RoleUndef", R"(iSUIName!="")"};
    EXPECT_FALSE(named.SetHandSUI(HMD, "Hand"));
    EXPECT_FALSE(named.SetHandSUI(RoleUndef, "Hand"));
    EXPECT_EQ(engine->FindSUI(""), RoleUndef);
}

TEST_F(AvatarEngine, EachEngineWordsAnUndefinedHandItsOwnWayWhoeverNamesIt) {
    const auto openVR = OpenVR();
    const auto openXR = OpenXR();
    // The two texts differ only in the spaces around the operator. Both engines are held by their
    // base type, so the text that comes up shows that the call reached the engine's own code.
    const struct {
        QoAvatarEngineDevice& engine;
        const char* check;
    } engines[] = {{*openVR, "iHand!=QoAvatar::RoleUndef"}, {*openXR, "iHand != QoAvatar::RoleUndef"}};
    for (const auto& [engine, check] : engines) {
        // Lives for one pass of the loop, so each engine is matched against its own wording.
        const ExpectedChecks checks{check};
        EXPECT_FALSE(engine.SetHandSUI(RoleUndef, "Hand")) << check;
    }
}

TEST_F(AvatarEngine, AVRPNRoleIsTrackedOnlyThroughTheTrackerOfItsFirstName) {
    device = ReadyVRPNTracker();
    const auto engine = QoAvatarEngineVRPN::Create(device.handle, room.ic);
    EXPECT_TRUE(engine->SetHandSUI(HandLeft, "Wand", 1));
    // Refused as a second name, so its tracker 0 must not replace tracker 1. The left hand
    // therefore answers 1 below and all other roles answer -1.
    EXPECT_FALSE(engine->SetHandSUI(HandLeft, "Other", 0));
    EXPECT_EQ(TrackersOfRoles(*engine), (std::vector{-1, 1, -1, -1}));
}

TEST_F(AvatarEngine, TheMasterIsItsFirstElement) {
    const auto engine = QoAvatarEngineMaster::Create();
    EXPECT_FALSE(engine->IsTracking());
    EXPECT_FALSE(engine->TrackedObject(HMD));

    EXPECT_TRUE(engine->SetSUI(room.head));
    EXPECT_FALSE(engine->SetSUI(room.leftHand));
    // The head's own height and the moved context add up in the answer: (0, 1700, 0) shifted by 5
    // along x gives (5, 1700, 0).
    room.ic->SetMatrix(PoseAt(5, 0, 0));
    EXPECT_TRUE(IsNear(*engine->TrackedObject(HMD), PoseAt(5, 1700, 0)));
    EXPECT_FALSE(engine->TrackedObject(HandRight));
    EXPECT_EQ(engine->FindSUI("Head"), HMD);
    EXPECT_EQ(engine->FindSUI("LeftHand"), RoleUndef);
}

TEST_F(AvatarEngine, ALaserStaysInTheSceneOrFollowsTheHand) {
    const auto engine = OpenVR();
    const QoAtomicID hand = QoHeadsetIDs::kRight.tracker;
    device->SetTracker(hand, PoseAt(10, 0, 0));
    engine->SetLaserLocal(HandRight, PoseAt(10, 0, -100));
    // The laser was given in scene coordinates but is kept relative to the hand, as (10, 0, -100)
    // - (10, 0, 0) = (0, 0, -100). The new pose puts the hand at the origin with a quarter turn
    // about Y, which takes -Z to -X, hence (-100, 0, 0).
    device->SetTracker(hand, KryMathTransformation::Rotation(KryPI / 2, kAxisY));
    EXPECT_TRUE(IsNear(engine->Laser(HandRight)->GetOrigin(), {-100, 0, 0}));

    engine->SetLaser(HandRight, PoseAt(1, 2, 3));
    device->LoseTracker(hand);
    // Set while the hand is lost, this pose is not kept: once the tracker is back, the laser is
    // still at (1, 2, 3). The hand's new place at x = 50 does not move it either, because SetLaser
    // holds a scene pose.
    engine->SetLaser(HandRight, PoseAt(9, 9, 9));
    engine->SetLaserProp(HandRight, {});
    EXPECT_FALSE(engine->Laser(HandRight));
    EXPECT_FALSE(engine->LaserProp(HandRight));

    device->SetTracker(hand, PoseAt(50, 0, 0));
    EXPECT_EQ(*engine->Laser(HandRight), PoseAt(1, 2, 3));
    EXPECT_TRUE(engine->LaserProp(HandRight));

    // The hand is still tracked here, so it is the reset and not a lost tracker that empties both
    // answers.
    engine->ResetLaser(HandRight);
    EXPECT_FALSE(engine->Laser(HandRight));
    EXPECT_FALSE(engine->LaserProp(HandRight));
}

} // namespace
