/*
 * Drives the magic window scenario with simulated cameras, a tracker and a test viewer, and checks
 * what reaches the viewer: the camera picture, the marker's pose and the viewing angle. Both suite
 * names are aliases of one fixture, which supplies the window, viewer, tracker and marker. A test
 * usually sets its image source and settings, calls StartTracking, then Frame, and reads the
 * result from Background or from the viewer. Other tests end the scenario in different ways and
 * check that the viewer, the scheduler and the tablet's orientation are given back.
 */
#include "MagicWindowFixture.h"
#include "platform/devcore/simulation/QoSimulatedOrientation.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "scenarios/master/QoSUIScenarioMaster.h"
#include "support/OwnProcess.h"
#include "support/RecordedErrors.h"
#include "support/RegisteredScenario.h"

#include <gmock/gmock.h>
#include <optional>

using namespace QoMagicWindowSetting;

namespace {

using MagicWindow = MagicWindowFixture;
using MagicWindowVideo = MagicWindowFixture;

TEST_F(MagicWindow, ShowsTheCameraImageAndStandsTheMarkerInIt) {
    StartTracking();
    EXPECT_EQ(Frame(), S_OK);

    // The expected frame keeps the X axis and negates Y and Z, which is a half turn about X.
    // Negating just one of them would give a mirrored frame.
    EXPECT_TRUE(IsNear(marker->GetPhysicalLocalMatrix(),
                       KryMathTransformation::Frame({100, -200, -500}, kAxisX, -kAxisY, -kAxisZ)));
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kTypicalAngle);
    EXPECT_TRUE(viewer->ViewMode(KryVuzViewer::kViewModeMaterial));
    const auto screenshot =
        KryTexturePixelImage::ReadImage((SourceDirectory() / "resources/graphic/textures/Screenshot.png").string());
    // Ends the test here when there is no background, because the next line dereferences it.
    ASSERT_TRUE(Background());
    EXPECT_TRUE(std::ranges::equal(Background()->GetPixels(), screenshot->GetPixels()));
}

TEST_F(MagicWindow, GivesEverythingBackAndKeepsItsModelForTheNextActivation) {
    const QoSimulatedOrientation tablet;
    StartTracking();
    Frame();
    // A second activation on the same viewer succeeds without opening the tracker again.
    EXPECT_EQ(window->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(tracker.OpeningCount(), 1);
    EXPECT_TRUE(tablet.IsLocked());

    EXPECT_EQ(window->Deactivate(), S_OK);
    EXPECT_FALSE(tablet.IsLocked());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_FALSE(window->GetVuzViewer());
    // The picture's overload and the resize callback both have to go, or the viewer would keep
    // drawing and calling on behalf of a scenario that has ended.
    EXPECT_EQ(viewer.Window().GetOverloadCount(), 0);
    EXPECT_EQ(viewer.Window().GetCallbackCount(KryGraphicWindow::GRAPHICWINDOW_RESIZE), 0);

    EXPECT_EQ(window->Activate(viewer.Get()), S_OK);
    EXPECT_EQ(Room()->GetMarker(0), marker);
    EXPECT_EQ(Room()->GetScreenCount(), 1U);
    EXPECT_EQ(window->GetInteractionContext()->GetUserCount(), 1U);
    {
        // The room and its marker outlive the deactivation, but the tracking of the marker does
        // not: until AddMarker is called again, a frame fails on m_hMarker. AddMarker then answers
        // S_FALSE, because the room already holds this marker, and still makes the next frame
        // succeed.
        const ExpectedChecks checks{"m_hMarker"};
        EXPECT_EQ(Frame(), E_UNEXPECTED);
    }
    EXPECT_EQ(window->AddMarker(marker), S_FALSE);
    EXPECT_EQ(Frame(), S_OK);
}

TEST_F(MagicWindow, StartsNothingOnAViewerWithoutAViewpoint) {
    const QoSimulatedOrientation tablet;
    // Keeps the viewer object alive past Destroy, so that Activate gets a valid pointer to a
    // viewer that has lost its viewpoint.
    const QoUnknownPtr<KryVuzViewer> emptied = qoRetain(viewer.Get());
    viewer.Destroy();

    // The null viewer fails the first check and the emptied one the second. Afterwards the
    // orientation is unlocked, the scheduler is idle and the tracker was not opened, so a refused
    // activation leaves nothing to undo.
    const ExpectedChecks checks{"iViewer", "m_pMain3DViewpoint"};
    EXPECT_EQ(window->Activate(nullptr), E_UNEXPECTED);
    EXPECT_EQ(window->Activate(emptied.Get()), E_UNEXPECTED);
    EXPECT_FALSE(tablet.IsLocked());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());
    EXPECT_EQ(tracker.OpeningCount(), 0);
}

TEST_F(MagicWindow, EndsWithItsViewerOrItsLastReference) {
    StartTracking();
    Frame();
    // Besides the fixture, the manager and this variable refer to the scenario, so unregistering
    // and both resets are needed before it can end. Deactivate is not called: the release alone
    // has to take the picture away and stop the scheduler.
    QoISUIScenario_var registered = window;
    QoISUIManager::GetManager()->UnregisterScenario(registered);
    registered.Reset();
    window.Reset();
    EXPECT_FALSE(Background());
    EXPECT_FALSE(QoScheduler::GetInstance()->IsRunning());

    // Now the other ending: the window is still referenced, and destroying its viewer has to
    // deactivate it.
    window = NewWindow();
    StartTracking();
    Frame();
    viewer.Destroy();
    EXPECT_FALSE(window->IsActive());
}

TEST_F(MagicWindow, StoresItsSettingsWhenTheProcessEndsWhileItIsActive) {
    // Runs in the child process of the death test. std::exit destroys static objects but not the
    // fixture, so the scenario is still active when the static teardown begins, and its settings
    // have to be stored from there.
    const auto runAndExit = [this] {
        Set(kModelScale, 2.5);
        StartTracking();
        Frame();
        window.Reset();
        std::exit(EXIT_SUCCESS);
    };
    // The fast style forks without starting the test program afresh, so the child goes straight on
    // with this fixture. The pattern "^$" demands that it writes nothing to standard error.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "^$");

    // The child's memory is gone with it, so the 2.5 can reach this process only through the
    // stored preferences. Reloading has to come before the new window reads them.
    KrySysPreferenceRepository::ReloadAll();
    window = NewWindow();
    EXPECT_EQ(Get(kModelScale), 2.5);
}

TEST_F(MagicWindow, ValidatesThatItsSourceOpens) {
    EXPECT_EQ(window->Validate(), S_OK);
    EXPECT_EQ(window->GetCameraFocalLength(), -1.0) << "the devices are closed again";
    // A known type with a missing folder and a type that does not exist fail alike.
    for (const char* type : {QoImageSourceType::kDirectory, "Telescope"}) {
        window->SetImageSource(type, "missing");
        EXPECT_EQ(window->Validate(), E_FAIL) << type;
    }
    // Not where it is named, nor among the installation's textures: told by the name that it was given.
    window->SetImageSource(QoImageSourceType::kFile, "missing");
    EXPECT_EQ(window->Validate(), E_FAIL);
    EXPECT_THAT(RecordedErrors(), testing::Contains(testing::Field(&RecordedError::diagnostic,
                                                                   "missing: there is no such file: check the name and "
                                                                   "the folder, or put the picture there.")));

    // The source is still the missing file. Validate refuses because the scenario is active, and
    // the frame fails because that source gives no device.
    StartTracking();
    const ExpectedChecks checks{"!IsActive()", "Cannot validate an active Scenario.", "m_hARDevice", "m_hARDevice"};
    EXPECT_EQ(window->Validate(), E_UNEXPECTED);
    EXPECT_EQ(Frame(), E_FAIL);
}

TEST_F(MagicWindowVideo, FollowsALiveCameraUntilPaused) {
    // Plugged in first, this camera comes before Webcam, so the source name "1", counted from 0,
    // means Webcam. Declaring the two the other way round would select the wrong one.
    const QoSimulatedCamera other("Other");
    QoSimulatedCamera camera("Webcam", {.isTopRowFirst = true});
    EXPECT_EQ(window->SetImageSource(QoImageSourceType::kVideo, "1"), S_OK);
    // S_FALSE tells that the source already had this value.
    EXPECT_EQ(window->SetImageSource(QoImageSourceType::kVideo, "1"), S_FALSE);
    StartTracking();
    // The camera has delivered no image yet, which is no error: the frame succeeds and there is
    // simply no background.
    EXPECT_EQ(Frame(), S_OK);
    EXPECT_FALSE(Background());

    for (const std::uint8_t grey : {std::uint8_t{10}, std::uint8_t{20}}) {
        camera.SetImage(Picture(4, 3, grey));
        Frame();
        EXPECT_EQ(Background()->GetPixels()[0], grey);
    }
    const auto shown =
        std::get<KryVisShaderBackgroundEnvData>(viewer.Window().ComputeResultEnvironment().backgrounds.at(0));
    // The rows arrive top first, so the picture is flipped vertically (y is 1) and not
    // horizontally (x is 0).
    EXPECT_EQ(std::get<KryVisShader::Pair>(shown.shader.parameters.at("u_Flip")), (KryVisShader::Pair{0, 1}));

    // While paused, the new image of grey 30 is left alone and the last one shown, 20, stays.
    Set(kPlayFlag, 0);
    camera.SetImage(Picture(4, 3, 30));
    tracker.SeeNothing();
    EXPECT_EQ(Frame(), S_OK);
    EXPECT_EQ(Background()->GetPixels()[0], 20);

    // With the picture paused and no marker seen, the frame leaves no redraw pending, so the one
    // found after Resize comes from the change of size.
    EXPECT_FALSE(viewer->IsRedrawPending());
    viewer.Window().Resize(400, 300);
    EXPECT_TRUE(viewer->IsRedrawPending());
}

TEST_F(MagicWindowVideo, TellsByItsNameOnceThatTheCameraIsUnpluggedAndOnceThatItIsBack) {
    EXPECT_EQ(window->SetImageSource(QoImageSourceType::kVideo, "Webcam"), S_OK);
    StartTracking();
    // Three frames at a time, so that a message repeated per frame would be recorded more than
    // once.
    const auto frames = [this] {
        for (int frame = 0; frame < 3; ++frame)
            Frame();
    };
    // One that was not there at first was never unplugged.
    frames();
    // The optional lets the test plug the camera in and pull it out by building and destroying it.
    std::optional<QoSimulatedCamera> camera(std::in_place, "Webcam");
    frames();
    EXPECT_TRUE(RecordedErrors().empty());

    camera.reset();
    frames();
    camera.emplace("Webcam");
    frames();
    const std::vector<RecordedError> errors = RecordedErrors();
    EXPECT_THAT(KeysOf(errors), testing::ElementsAre(QoSUIErrorKey::kDeviceLost, QoSUIErrorKey::kDeviceBack));
    for (const RecordedError& error : errors)
        EXPECT_THAT(error.diagnostic, testing::HasSubstr(R"("Webcam")"));
}

TEST_F(MagicWindowVideo, DrawsAndPlacesByHowTheCameraDeliversItsImages) {
    using Orientation = QoSimulatedCamera::Orientation;
    using Pair = KryVisShader::Pair;
    // The horizontal flip is isMirrored exclusive-or mirrorMode, while the vertical flip follows
    // isTopRowFirst alone. The marker changes sides exactly when x is flipped, so that it stays in
    // place on the picture. In the last case the camera's mirroring and mode 1 cancel out: flip x
    // is 0 and the marker is back at 100.
    const struct {
        Orientation orientation;
        unsigned int mirrorMode;
        Pair flip; ///< x, then y
        double markerX;
    } cases[] = {
        {{}, 0, {0, 0}, 100},
        {{.isTopRowFirst = true}, 0, {0, 1}, 100},
        {{.isMirrored = true}, 0, {1, 0}, -100},
        {{}, 1, {1, 0}, -100},
        {{.isTopRowFirst = true, .isMirrored = true}, 1, {0, 1}, 100},
    };
    const auto shownFlip = [this] {
        const auto shown =
            std::get<KryVisShaderBackgroundEnvData>(viewer.Window().ComputeResultEnvironment().backgrounds.at(0));
        return std::get<Pair>(shown.shader.parameters.at("u_Flip"));
    };
    for (const auto& [orientation, mirrorMode, flip, markerX] : cases) {
        SCOPED_TRACE(testing::Message() << orientation.isTopRowFirst << orientation.isMirrored << mirrorMode);
        QoSimulatedCamera camera("Webcam", orientation);
        camera.SetImage(Picture(4, 3));
        // A new window per case, so that the scenario of the case before is not reused.
        window = NewWindow();
        window->SetImageSource(QoImageSourceType::kVideo, "Webcam");
        window->SetMirrorMode(mirrorMode);
        StartTracking();

        ASSERT_EQ(Frame(), S_OK);
        EXPECT_EQ(shownFlip(), flip) << "as created";
        EXPECT_DOUBLE_EQ(MarkerPosition().x, markerX);
        // The first image creates the background and the second updates it. Both ways have to
        // arrive at the same flip.
        camera.SetImage(Picture(4, 3, 1));
        Frame();
        EXPECT_EQ(shownFlip(), flip) << "as updated";
        EXPECT_EQ(window->Deactivate(), S_OK);
    }
}

TEST_F(MagicWindowVideo, RefusesAnImageWithoutPixels) {
    QoSimulatedCamera camera("Webcam");
    camera.SetImage(Picture(0, 3));
    window->SetImageSource(QoImageSourceType::kVideo, "Webcam");
    StartTracking();

    // The width of 0 fails this check. The image is dropped without failing the frame.
    const ExpectedChecks checks{"(xPix > 0) && (yPix > 0)"};
    EXPECT_EQ(Frame(), S_OK);
    EXPECT_FALSE(Background());
}

TEST_F(MagicWindowVideo, GoesRoundADirectoryAtTheRefreshRate) {
    window->SetImageSource(QoImageSourceType::kDirectory, WritePictures(2));
    StartTracking();
    // The pictures are told apart by their width. At 1500 per frame, the third frame still shows
    // the second picture, and the fourth has gone past the last one and begins again with the
    // first.
    for (const int width : {1, 2, 2, 1}) {
        Frame(1500);
        EXPECT_EQ(Background()->GetWidth(), width);
    }
}

TEST_F(MagicWindowVideo, RemovesAndRestoresTheBackground) {
    StartTracking();
    Frame();
    window->SetBackgroundRenderingMode(0);
    Frame();
    EXPECT_FALSE(Background());

    window->SetBackgroundRenderingMode(1);
    // Two frames, so that an overload or callback added anew per frame would be counted twice.
    Frame();
    Frame();
    EXPECT_EQ(viewer.Window().GetOverloadCount(), 1);
    EXPECT_EQ(viewer.Window().GetCallbackCount(KryGraphicWindow::GRAPHICWINDOW_RESIZE), 1);
}

TEST_F(MagicWindowVideo, TakesBackOnlyItsOwnPictureWhenItEndsBeforeAScenarioStartedAfterIt) {
    StartTracking();
    Frame();
    // The master's rendering puts a light of its own on the viewer.
    const auto master = MakeRegistered<QoSUIScenarioMaster>();
    EXPECT_EQ(master->Activate(viewer.Get()), S_OK);
    Frame();
    EXPECT_EQ(viewer.Window().GetOverloadCount(), 2);

    // The scenario that started first ends first, so its overload is not the latest one. It has to
    // find its own: the count falls from 2 to 1, and the one left belongs to the master.
    EXPECT_EQ(window->Deactivate(), S_OK);
    EXPECT_EQ(viewer.Window().GetOverloadCount(), 1);
    EXPECT_TRUE(viewer.Window().ComputeResultEnvironment().backgrounds.empty()) << "the camera's picture stays";
    EXPECT_EQ(master->Deactivate(), S_OK);
    EXPECT_EQ(viewer.Window().GetOverloadCount(), 0);
}

TEST_F(MagicWindowVideo, TakesNothingBackWithoutAPictureOfItsOwn) {
    const auto master = MakeRegistered<QoSUIScenarioMaster>();
    EXPECT_EQ(master->Activate(viewer.Get()), S_OK);
    // Without a background the window adds no overload, so the single one on the viewer is the
    // master's and has to survive this Deactivate.
    window->SetBackgroundRenderingMode(0);
    StartTracking();
    Frame();
    EXPECT_EQ(window->Deactivate(), S_OK);
    EXPECT_EQ(viewer.Window().GetOverloadCount(), 1);
    EXPECT_EQ(master->Deactivate(), S_OK);
}

TEST_F(MagicWindowVideo, DrawsEveryFrameWithOrWithoutABackground) {
    StartTracking();
    for (const unsigned int hasBackground : {1U, 0U}) {
        window->SetBackgroundRenderingMode(hasBackground);
        // Read anew for each mode, so that just the next two frames are counted.
        const int draws = viewer->GetDrawCount();
        Frame();
        Frame();
        EXPECT_EQ(viewer->GetDrawCount(), draws + 2) << hasBackground;
    }
}

TEST_F(MagicWindowVideo, TakesItsAngleFromTheCalibrationAndPrefersTheDevicesFocalLength) {
    StartTracking();
    tracker.SetFocalLength(480);
    EXPECT_FLOAT_EQ(window->GetCameraViewingAngle(), kTypicalAngle) << "a focal length alone gives no angle";

    // With 0 the device offers no focal length, so the calibration's 240 is used.
    tracker.SetFocalLength(0);
    Set(kCameraCalibrationParameters, kCalibration);
    EXPECT_EQ(window->GetCameraFocalLength(), 240);
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);

    // The device's 480 now wins over the calibration's 240. The expected 26.565051 degrees are the
    // arctangent of 0.5, as a half height of 240 over a focal length of 480 gives.
    tracker.SetFocalLength(480);
    Frame();
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), 26.565051F);
}

TEST_F(MagicWindowVideo, KeepsItsAngleWhenTheCalibrationHasNoHeight) {
    Set(kCameraCalibrationParameters, "640 0 500 240 320 240 0 0 0 0 0 0 0");
    StartTracking();
    viewer.Viewpoint().SetAngle(20);

    // The height in the calibration, its second number, is 0. The check fails once for the direct
    // query, which answers -1, and once in the frame, which still succeeds and leaves the 20
    // degrees alone.
    const ExpectedChecks checks{"ySize > 0", "ySize > 0"};
    EXPECT_EQ(window->GetCameraViewingAngle(), -1.0F);
    EXPECT_EQ(Frame(), S_OK);
    EXPECT_EQ(viewer.Viewpoint().GetAngle(), 20);
}

TEST_F(MagicWindowVideo, KeepsItsAngleWithAFixedFocalLength) {
    InOwnProcess("QO_AR_FIXED_FOCAL_LENGTH", "", [this] {
        StartTracking();
        // Set after StartTracking, so that a frame which wrote its own angle would be noticed.
        viewer.Viewpoint().SetAngle(20);
        EXPECT_EQ(Frame(), S_OK);
        EXPECT_EQ(viewer.Viewpoint().GetAngle(), 20);
    });
}

TEST_F(MagicWindowVideo, HasNoBackgroundInGpuMode) {
    InOwnProcess("QO_AR_USE_GPU_MODE", "1", [this] {
        StartTracking();
        // The refusal is expected twice, once for each frame. The frames themselves still succeed.
        const std::string refusal = "GPU Mode not implemented on this platform!";
        const ExpectedChecks checks{refusal, refusal};
        EXPECT_EQ(Frame(), S_OK);
        EXPECT_EQ(Frame(), S_OK);
        EXPECT_FALSE(Background());
    });
}

} // namespace
