/*
 * Runs the magic window's camera calibration: tests switch the mode setting on, let a simulated
 * tracker deliver a result, and check the settings, the message, the file on disk and the
 * viewpoint's angle. An accepted result passes through a frame of the window into the settings and
 * into a file named after the image source. A refused one must leave the previous calibration in
 * use, or the typical angle if there is none. Further tests cover the refresh rate that
 * calibration changes for a while, and a listener that ends the scenario midway.
 */
#include "MagicWindowFixture.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "platform/uitools/KryBexSubscription.h"

using namespace QoMagicWindowSetting;

namespace {

class MagicWindowCalibration : public MagicWindowFixture {
protected:
    // The mode must be back at 0 whether the result is accepted or refused, so tests also call
    // this with bad numbers. The 0.25 is what messages show as RMS.
    void Calibrate(const KryUnicodeString& iResult) {
        Set(kCameraCalibrationMode, 1);
        tracker.ConvergeOn(iResult, 0.25);
        EXPECT_EQ(Frame(), S_OK);
        EXPECT_EQ(Get(kCameraCalibrationMode), 0);
    }

    static std::filesystem::path FileOf(const std::string& iSource) {
        return TestDirectory() / "CameraCalibration" / ("CameraCalibration_" + iSource + ".cal");
    }

    // The list counts from 1: first the kind, "I" for progress, "S" for success or "E" for an
    // error, then the text. Both are empty when there is nothing to say.
    KryUnicodeString MessageKind() const { return Get(kInformationMessage)[1]; }
    KryUnicodeString MessageText() const { return Get(kInformationMessage)[2]; }
};

TEST_F(MagicWindowCalibration, HurriesThroughADirectoryAndReportsEachView) {
    window->SetImageSource(QoImageSourceType::kDirectory, WritePictures(7));
    StartTracking();
    std::vector<std::string> progress;
    // The listener hears of other property changes too, so it takes only progress texts and skips
    // repeats. It is needed because the message is empty again once the frame is over.
    const KryBexSubscription listener(Settings(), KryBexDataBlock::PropertiesChanged(), qoFunctionHandler([&] {
                                          if (MessageKind() == "I" &&
                                              (progress.empty() || progress.back() != MessageText().Utf8()))
                                              progress.push_back(MessageText().Utf8());
                                      }));
    Set(kCameraCalibrationMode, 1);
    EXPECT_EQ(Get(kImageRefreshRate), 500.0);
    EXPECT_EQ(Get(kCalibrationFramesToUse), 7);

    EXPECT_EQ(Frame(), S_OK);
    EXPECT_TRUE(progress.empty()) << "the marker is no calibration pattern";
    EXPECT_TRUE(IsNear(MarkerPosition(), {}));
    tracker.SeeCalibrationPattern();
    for (int view = 0; view < 3; ++view)
        Frame();
    ASSERT_EQ(progress.size(), 3U);
    EXPECT_EQ(progress[2], "Views of the calibration pattern:\n3 / 7");
    EXPECT_EQ(MessageKind(), "");

    const std::string result = "1280 720 900 360 640 360 0 0 0 0 0 0 0";
    Calibrate(result);
    EXPECT_EQ(ReadWholeFile(FileOf("views_1280x720")), result + "\n");
    // The rate of 500 holds only during calibration, and its end brings back the user's 3000.
    EXPECT_EQ(Get(kImageRefreshRate), 3000.0);
    EXPECT_EQ(MessageKind(), "S");
    EXPECT_TRUE(MessageText().Contains("calibrated.\nRMS: 0.25\nIts parameters are saved"));

    tracker.SeeMarker(PoseAt(0, 0, 1));
    EXPECT_EQ(Frame(), S_OK);
    // The angle is half the vertical field of view, the arc tangent of half the height over the
    // fourth number: 360 / 360 = 1 gives 45 degrees.
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);
}

TEST_F(MagicWindowCalibration, NeverLosesTheUsersRefreshRate) {
    window->SetImageSource(QoImageSourceType::kVideo, "0");
    Set(kCameraCalibrationMode, 1);
    Set(kCameraCalibrationMode, 0);
    EXPECT_EQ(Get(kImageRefreshRate), 3000.0);

    window->SetImageSource(QoImageSourceType::kDirectory, WritePictures(1));
    for (const double rate : {3000.0, 1200.0}) {
        Set(kImageRefreshRate, rate);
        Set(kCameraCalibrationMode, 1);
        // Going from mode 1 to 2 must not save the temporary 500 as the user's rate, or mode 0
        // would restore that.
        Set(kCameraCalibrationMode, 2);
        Set(kCameraCalibrationMode, 0);
        EXPECT_EQ(Get(kImageRefreshRate), rate);
    }

    // The scenario now ends in the middle of a calibration. A new window must read 1200, the last
    // rate set in the loop, and not 500.
    Set(kCameraCalibrationMode, 2);
    EXPECT_EQ(Get(kImageRefreshRate), 500.0);
    window->Deactivate();
    KrySysPreferenceRepository::ReloadAll();
    window = NewWindow();
    EXPECT_EQ(Get(kImageRefreshRate), 1200.0);
}

TEST_F(MagicWindowCalibration, NamesItsFileAfterTheCameraWithoutLeavingTheDirectory) {
    // Outer blanks are dropped, while inner blanks, slashes and backslashes become underscores.
    // The two dots may stay, as without a separator they are just part of a file name.
    const std::pair<const char*, const char*> cases[] = {
        {" Rear Camera ", "Rear_Camera"}, {"a/b", "a_b"}, {"..\\c", ".._c"}};
    for (const auto& [name, source] : cases) {
        window->SetImageSource(QoImageSourceType::kVideo, name);
        window->Activate(viewer.Get());
        Calibrate(kCalibration);
        EXPECT_TRUE(std::filesystem::exists(FileOf(source))) << name;
    }
}

TEST_F(MagicWindowCalibration, KeepsTheOldResultAndClaimsNoSuccessWhenTheNewOneIsRefused) {
    StartTracking();
    Calibrate(kCalibration);
    // The first has too few numbers. The others have thirteen words, but letters and nan do not
    // count as numbers, so the same check refuses them.
    for (const char* refused : {"640 480 500", "640 480 a b c d e f g h i j k", "640 480 nan 1 1 1 1 1 1 1 1 1 1"}) {
        const ExpectedChecks checks{"params.Size() == 13"};
        Calibrate(refused);
        EXPECT_EQ(Get(kCameraCalibrationParameters), kCalibration);
        EXPECT_EQ(Get(kInformationMessage), (KryListOfKryUnicodeString{"", ""}));
        EXPECT_EQ(ReadWholeFile(FileOf("Screenshot_640x480")), kCalibration + std::string("\n"));
    }
}

/// Thirteen numbers that would leave the camera without a viewing angle, with what the refusal says of them.
const std::pair<const char*, const char*> kCalibrationsWithoutAnAngle[] = {
    {"122807 0 900 360 640 360 0.1 -0.2 0 0 0 0 0", "its frame is 122807 x 0 pixels, not even one pixel high"},
    {"640 -480 500 240 320 240 0 0 0 0 0 0 0", "its frame is 640 x -480 pixels, not even one pixel high"},
    {"640 1e-300 500 240 320 240 0 0 0 0 0 0 0", "of 240 pixels would give the camera no field of view"},
    {"640 480 500 1e+300 320 240 0 0 0 0 0 0 0", "of 1e+300 pixels would give the camera no field of view"},
    {"640 1e+300 500 1e-30 320 240 0 0 0 0 0 0 0", "would give the camera a field of view of 180 degrees"},
};

TEST_F(MagicWindowCalibration, TakesNoStoredCalibrationThatLeavesTheCameraWithoutAnAngle) {
    // The reference is used again after each ReloadAll, which relies on the repository object
    // staying in place.
    KrySysPreferenceRepository& preferences =
        *KrySysPreferenceRepository::GetPreferenceRepository("QoMagicWindowConfiguration");
    // Stores a calibration and has a new window read it. A failed ASSERT_EQ leaves only this
    // lambda, so the calling loop would go on.
    const auto runWith = [&](const char* iStored) {
        window->Deactivate();
        preferences.WritePreference("QoMagicWindowConfig.cameraCalibrationParameters", KryUnicodeString(iStored));
        ASSERT_EQ(preferences.SaveRepository(), S_OK);
        KrySysPreferenceRepository::ReloadAll();
        window = NewWindow();
        StartTracking();
        EXPECT_EQ(Frame(), S_OK);
    };

    // The count of thirteen is right here, so the angle decides. Half of 1e+300 over 1e-30
    // overflows to infinity, which means 90 degrees to either side, while 240 / 1e+300 leaves
    // practically no angle.
    for (const auto& [stored, why] : kCalibrationsWithoutAnAngle) {
        const CapturedChecks checks;
        runWith(stored);
        // Just one report is allowed, although the window also runs a frame.
        ASSERT_EQ(checks.Texts().size(), 1U) << stored;
        EXPECT_TRUE(checks.Texts()[0].starts_with("The camera's calibration \"" + std::string(stored) + "\" in " +
                                                  preferences.GetFilePath().Utf8() +
                                                  " (QoMagicWindowConfig.cameraCalibrationParameters) is not used: "))
            << checks.Texts()[0];
        EXPECT_TRUE(
            checks.Texts()[0].ends_with(std::string(why) + ". Calibrate the camera again, or remove that line."))
            << checks.Texts()[0];
        EXPECT_FALSE(window->IsCameraCalibrated()) << stored;
        EXPECT_FLOAT_EQ(window->GetCameraViewingAngle(), kTypicalAngle) << stored;
        EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kTypicalAngle) << stored;
    }

    // Sound ones, those without a focal length of their own included, are read as ever.
    const std::pair<const char*, float> sound[] = {{kCalibration, kCalibratedAngle},
                                                   {"1280 720 900 360 640 360 0.1 -0.2 0 0 0 0 0", 45.0F},
                                                   {"640 480 500 0 320 240 0 0 0 0 0 0 0", kTypicalAngle}};
    // A fourth number of 0 is accepted: the camera counts as calibrated but keeps the typical
    // angle.
    for (const auto& [stored, angle] : sound) {
        const CapturedChecks checks;
        runWith(stored);
        EXPECT_TRUE(checks.Texts().empty()) << stored;
        EXPECT_EQ(Get(kCameraCalibrationParameters), stored);
        EXPECT_TRUE(window->IsCameraCalibrated()) << stored;
        EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), angle) << stored;
    }
}

TEST_F(MagicWindowCalibration, KeepsTheOldResultAndItsFileWhenTheNewOneLeavesTheCameraWithoutAnAngle) {
    StartTracking();
    Calibrate(kCalibration);
    for (const auto& [refused, why] : kCalibrationsWithoutAnAngle) {
        const CapturedChecks checks;
        Calibrate(refused);
        ASSERT_EQ(checks.Texts().size(), 1U) << refused;
        EXPECT_EQ(checks.Texts()[0].substr(0, 42), "The camera's new calibration is not kept: ");
        EXPECT_TRUE(checks.Texts()[0].ends_with(std::string(why) + ". Calibrate the camera again."))
            << checks.Texts()[0];
        EXPECT_EQ(Get(kCameraCalibrationParameters), kCalibration);
        EXPECT_EQ(Get(kInformationMessage), (KryListOfKryUnicodeString{"", ""}));
        EXPECT_EQ(ReadWholeFile(FileOf("Screenshot_640x480")), kCalibration + std::string("\n"));
        // A new marker pose and another frame show that tracking goes on with the old
        // calibration's angle.
        tracker.SeeMarker(PoseAt(0.1, 0.2, 0.5));
        EXPECT_EQ(Frame(), S_OK);
        EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);
    }
}

TEST_F(MagicWindowCalibration, DoesNotSayWhereAFileIsThatCouldNotBeWritten) {
    // A directory takes the place of the file, so opening it for writing fails.
    std::filesystem::create_directories(FileOf("Screenshot_640x480"));
    StartTracking();

    const ExpectedChecks checks{"calibrationFile.Open(camCalFilePath, \"w\")"};
    Calibrate(kCalibration);
    EXPECT_TRUE(window->IsCameraCalibrated());
    // The text stops after the RMS, without the sentence about saved parameters, but the
    // calibration itself counts.
    EXPECT_EQ(Get(kInformationMessage), (KryListOfKryUnicodeString{"S", "The camera is calibrated.\nRMS: 0.25\n"}));
}

TEST_F(MagicWindowCalibration, ComplainsOnlyOfAnImageSmallerThanItsFrame) {
    StartTracking();
    // The image is 640 x 480, so this smaller frame is accepted. The angle follows without a frame
    // being run: 240 / 2 / 120 = 1, again 45 degrees.
    Set(kCameraCalibrationParameters, "320 240 500 120 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(MessageKind(), "");
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);

    // One row more than the image has is enough for an error. The 999 would give a much narrower
    // angle, so the last check shows that the previous one stays.
    Set(kCameraCalibrationParameters, "640 481 500 999 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(MessageKind(), "E");
    EXPECT_FALSE(MessageText().IsEmpty());
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);
}

TEST_F(MagicWindowCalibration, SurvivesAListenerThatEndsTheScenario) {
    StartTracking();
    // Ends the scenario from inside a change of its own settings. Calibrate still expects its
    // frame to succeed and the mode to return to 0, and the result must be kept.
    const KryBexSubscription listener(Settings(), KryBexDataBlock::PropertiesChanged(), qoFunctionHandler([this] {
                                          if (MessageKind() == "I")
                                              window->Deactivate();
                                      }));
    Calibrate(kCalibration);
    EXPECT_FALSE(window->IsActive());
    EXPECT_TRUE(window->IsCameraCalibrated());
}

} // namespace
