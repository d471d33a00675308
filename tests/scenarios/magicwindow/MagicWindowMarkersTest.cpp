/*
 * Checks how a magic window names, places, sizes and releases its marker. The simulated tracker
 * reports a pose in metres, a frame turns it into millimetres with y and z reversed, and scale,
 * mirror and model offset act on that result. PoseAt(0.1, 0.2, 0.5) therefore puts the marker at
 * {100, -200, -500} at scale 1. Results show only after a frame, so the tests change a setting or
 * the tracker first and then run one.
 */
#include "MagicWindowFixture.h"
#include "support/UpdateCounter.h"

using namespace QoMagicWindowSetting;

namespace {

using MagicWindowMarkers = MagicWindowFixture;

std::pair<double, double> SizeOf(const QoISUIMarker_var& iMarker) {
    std::pair<double, double> size;
    iMarker->GetSize(size.first, size.second);
    return size;
}

TEST_F(MagicWindowMarkers, AreNamedAfterTheirPattern) {
    const std::string existing = WriteTestFile("logo.png", "").string();
    // A file that exists keeps its whole path as the name. Otherwise the directory and the last
    // extension go, so "gone/logo.v2.png" gives "logo.v2", while ".hidden" counts as a name
    // without an extension.
    const std::pair<std::string, std::string> cases[] = {{"DefaultMarker", "ARMarker_LittleGirl"},
                                                         {existing, existing},
                                                         {"gone/logo.v2.png", "logo.v2"},
                                                         {".hidden", ".hidden"}};
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(window->CreateMarker(given)->GetName(), expected.c_str());
        EXPECT_EQ(Get(kMarkerName), expected.c_str());
    }
}

TEST_F(MagicWindowMarkers, FollowTheModelScaleAndTheMirror) {
    StartTracking();
    const UpdateCounter updates(qoCast<QoSUIMarker>(marker));
    Set(kModelScale, 2.0);
    Frame();
    // The scale divides the distances: 100 / 2 = 50, -200 / 2 = -100 and -500 / 2 = -250. Changing
    // the scale and running the frame make one update together.
    EXPECT_TRUE(IsNear(MarkerPosition(), {50, -100, -250}));
    EXPECT_EQ(updates.Count(), 1);

    window->SetMirrorMode(1);
    tracker.SeeMarker(PoseAt(0.1, 0.2, 0.5) * KryMathTransformation::Rotation(KryPI / 2, kAxisZ));
    Frame();
    // The mirror turns x from 50 to -50. The axes stay right-handed, as Y x X = -Z.
    const auto mirrored = KryMathTransformation::Frame({-50, -100, -250}, kAxisY, kAxisX, -kAxisZ);
    EXPECT_TRUE(IsNear(marker->GetPhysicalLocalMatrix(), mirrored));

    // A scale that cannot work is refused, and the marker goes on following at the scale before.
    EXPECT_EQ(Write(kModelScale, 0.0), E_INVALIDARG);
    Frame();
    EXPECT_EQ(Get(kModelScale), 2.0);
    EXPECT_TRUE(IsNear(marker->GetPhysicalLocalMatrix(), mirrored));
}

TEST_F(MagicWindowMarkers, DoNotDriftByTheOffsetWhilePausedOrOutOfSight) {
    Set(kVideoBackgroundFlag, 0);
    Set(kModelPosX, 10.0);
    StartTracking();
    Frame();
    EXPECT_TRUE(IsNear(MarkerPosition(), {110, -200, -500}));

    Set(kPlayFlag, 0);
    // The marker moves while the scenario is paused, so a frame that still followed it would show.
    // An offset added again in each frame would give x = 120, 130 and 140 instead of 110.
    tracker.SeeMarker(PoseAt(0, 0, 1));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Frame(), S_OK);
    EXPECT_TRUE(IsNear(MarkerPosition(), {110, -200, -500}));

    Set(kPlayFlag, 1);
    tracker.SeeNothing();
    EXPECT_EQ(Frame(), E_FAIL);
    EXPECT_FALSE(window->IsMarkerTracked(marker));
    EXPECT_TRUE(IsNear(MarkerPosition(), {110, -200, -500}));
}

TEST_F(MagicWindowMarkers, DoNotDriftByTheOffsetUnderAStoredCalibrationMode) {
    Set(kCameraCalibrationMode, 1);
    window->Deactivate();
    window = NewWindow();
    Set(kModelPosX, 10.0);
    StartTracking();
    // Comes before the first frame, so no frame has placed the marker yet and its position stays
    // at zero.
    tracker.SeeCalibrationPattern();

    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Frame(), S_OK);
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kTypicalAngle) << "the frames place, and do not calibrate";
    EXPECT_TRUE(IsNear(MarkerPosition(), {}));
}

TEST_F(MagicWindowMarkers, TurnTheModelAboutXThenYThenZBeforeShiftingIt) {
    Set(kEulerAngleX, 90.0);
    Set(kEulerAngleY, 30.0);
    Set(kEulerAngleZ, -45.0);
    Set(kModelPosY, 2.0);
    Set(kModelPosZ, 3.0);
    using T = KryMathTransformation;
    // The rightmost factor acts first, hence X, Y, Z from right to left. The shift stands
    // leftmost, so the rotations do not turn it.
    EXPECT_TRUE(IsNear(window->GetVirtualModelOffset(), PoseAt(0, 2, 3) * T::Rotation(-KryPI / 4, kAxisZ) *
                                                            T::Rotation(KryPI / 6, kAxisY) *
                                                            T::Rotation(KryPI / 2, kAxisX)));
}

TEST_F(MagicWindowMarkers, MoveTheViewpointWhenOneIsTheOrigin) {
    viewer.Viewpoint().SetProjectionType(KryProjectionType::Parallel);
    window->SetVirtualWorldOrigin(window->CreateMarker("Pattern"));
    Set(kModelPosX, 10.0);
    StartTracking();
    EXPECT_EQ(viewer.Viewpoint().GetProjectionType(), KryProjectionType::Perspective);
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(), KryMathTransformation()));
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kTypicalAngle);

    EXPECT_EQ(Frame(), S_OK);
    // With a marker as the origin the viewpoint gets the inverse pose, and the offset goes there:
    // x = -(100 + 10) = -110. The marker itself stays at 100.
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetPose(),
                       KryMathTransformation::Frame({-110, -200, -500}, kAxisX, -kAxisY, -kAxisZ)));
    EXPECT_TRUE(IsNear(MarkerPosition(), {100, -200, -500}));

    window->SetVirtualWorldOrigin(Room());
    const ExpectedChecks checks{"hMarker"};
    EXPECT_EQ(Frame(), E_UNEXPECTED);
}

TEST_F(MagicWindowMarkers, AreTrackedOneAtATime) {
    const QoISUIMarker_var stranger = window->CreateMarker("Stranger");
    // The conditions are listed in the order in which they fail. "pMarker" stands twice because
    // both AddMarker and RemoveMarker get a null marker.
    const ExpectedChecks checks{"_pSUIInteractionContext", "m_hMarker == iMarker", "pMarker", "pMarker", "m_hMarker"};
    EXPECT_EQ(window->RemoveMarker(stranger), E_UNEXPECTED);
    EXPECT_EQ(window->GetMarkerEfficiency(stranger), -1.0);
    StartTracking();
    tracker.SeeMarker(PoseAt(0, 0, 1), 0.75);
    EXPECT_EQ(window->GetMarkerEfficiency(marker), 0.75);
    EXPECT_EQ(window->GetMarkerEfficiency(stranger), -1.0);

    EXPECT_EQ(window->AddMarker(QoISUIMarker_var()), E_UNEXPECTED);
    EXPECT_EQ(window->RemoveMarker(QoISUIMarker_var()), E_UNEXPECTED);
    EXPECT_EQ(Frame(), S_OK);
    EXPECT_EQ(window->RemoveMarker(stranger), S_FALSE);
    EXPECT_EQ(Frame(), E_UNEXPECTED);
}

TEST_F(MagicWindowMarkers, LoseOneReferenceToEachCallWithARawPointer) {
    QoISUIMarker* raw = nullptr;
    ASSERT_EQ(window->CreateMarker("Pattern", raw), S_OK);
    const QoWeakPtr<QoISUIMarker> life = raw;
    // Each call below uses up one reference, so it gets an extra one and the reference from
    // CreateMarker stays for the last call.
    const auto anotherReference = [raw] { return qoRetain(raw).Detach(); };

    EXPECT_EQ(window->AddMarker(anotherReference()), S_OK);
    EXPECT_EQ(window->SetVirtualWorldOrigin(anotherReference()), S_OK);
    double efficiency = 0.0;
    EXPECT_EQ(window->GetMarkerEfficiency(anotherReference(), efficiency), S_OK);
    EXPECT_EQ(efficiency, -1.0);
    // The window must let go of its origin too, or the marker would outlive the removal and the
    // weak pointer would not be empty.
    window->SetVirtualWorldOrigin(nullptr);
    EXPECT_EQ(window->RemoveMarker(raw), S_OK);
    EXPECT_FALSE(life);
}

TEST_F(MagicWindowMarkers, AreResizedOnlyByWholeUnitsOfTheShorterSide) {
    const QoISUIMarker_var stranger = window->CreateMarker("Stranger");
    StartTracking();
    // In order: the marker has no size yet, the marker is null, it is not the tracked one, and 0.5
    // has no whole unit.
    const ExpectedChecks checks{"prevMarkerSize > 0", "iMarker", "m_hMarker == iMarker", "markerSize > 0"};
    window->SetMarkerSize(marker, 120, 200);
    marker->SetSize(100, 150);
    window->SetMarkerSize(NULL_var, 120, 200);
    window->SetMarkerSize(stranger, 120, 200);
    window->SetMarkerSize(marker, 0.5, 200);
    // The whole part of 100.7 is 100, the same as the present shorter side, so nothing changes and
    // no check fails.
    window->SetMarkerSize(marker, 100.7, 200);
    EXPECT_EQ(SizeOf(marker), std::pair(100.0, 150.0));
    EXPECT_EQ(Get(kMarkerSize), 134);

    window->SetMarkerSize(marker, 120.5, 200);
    EXPECT_EQ(SizeOf(marker), std::pair(120.5, 200.0));
    // The setting takes the whole part of the shorter side, 120 of 120.5, while the marker keeps
    // the fraction.
    EXPECT_EQ(Get(kMarkerSize), 120);

    KryBexProperties both;
    both.SetProperty("MarkerSize", KryBoxingOfint::Box(50));
    both.SetProperty("ModelPosX", KryBoxingOfdouble::Box(10.0));
    Settings()->SetProperties(both);
    EXPECT_EQ(SizeOf(marker), std::pair(50.0, 50.0));
    EXPECT_EQ(window->GetVirtualModelOffset(), KryMathTransformation()) << "the size ends the handling";
}

} // namespace
