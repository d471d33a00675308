#include "MagicWindowFixture.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "platform/uitools/KryBexEventHandler.h"
#include "platform/uitools/KryBexSubscription.h"

using namespace QoMagicWindowSetting;

namespace {

class MagicWindowCalibration : public MagicWindowFixture {
protected:
    void Calibrate(const KryUnicodeString& iResult) {
        Set(kCameraCalibrationMode, 1);
        tracker.ConvergeOn(iResult, 0.25);
        EXPECT_EQ(Frame(), S_OK);
        EXPECT_EQ(Get(kCameraCalibrationMode), 0);
    }

    static std::filesystem::path FileOf(const std::string& iSource) {
        return TestDirectory() / "CameraCalibration" / ("CameraCalibration_" + iSource + ".cal");
    }

    KryUnicodeString MessageKind() const { return Get(kInformationMessage)[1]; }
    KryUnicodeString MessageText() const { return Get(kInformationMessage)[2]; }
};

TEST_F(MagicWindowCalibration, HurriesThroughADirectoryAndReportsEachView) {
    window->SetImageSource(QoImageSourceType::kDirectory, WritePictures(7));
    StartTracking();
    std::vector<std::string> progress;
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
    EXPECT_EQ(Get(kImageRefreshRate), 3000.0);
    EXPECT_EQ(MessageKind(), "S");
    EXPECT_TRUE(MessageText().Contains("calibrated.\nRMS: 0.25\nIts parameters are saved"));

    tracker.SeeMarker(PoseAt(0, 0, 1));
    EXPECT_EQ(Frame(), S_OK);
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
        Set(kCameraCalibrationMode, 2);
        Set(kCameraCalibrationMode, 0);
        EXPECT_EQ(Get(kImageRefreshRate), rate);
    }

    Set(kCameraCalibrationMode, 2);
    EXPECT_EQ(Get(kImageRefreshRate), 500.0);
    window->Deactivate();
    KrySysPreferenceRepository::ReloadAll();
    window = NewWindow();
    EXPECT_EQ(Get(kImageRefreshRate), 1200.0);
}

TEST_F(MagicWindowCalibration, NamesItsFileAfterTheCameraWithoutLeavingTheDirectory) {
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
    for (const char* refused : {"640 480 500", "640 480 a b c d e f g h i j k", "640 480 nan 1 1 1 1 1 1 1 1 1 1"}) {
        const ExpectedChecks checks{"params.Size() == 13"};
        Calibrate(refused);
        EXPECT_EQ(Get(kCameraCalibrationParameters), kCalibration);
        EXPECT_EQ(Get(kInformationMessage), (KryListOfKryUnicodeString{"", ""}));
        EXPECT_EQ(ReadWholeFile(FileOf("Screenshot_640x480")), kCalibration + std::string("\n"));
    }
}

TEST_F(MagicWindowCalibration, DoesNotSayWhereAFileIsThatCouldNotBeWritten) {
    std::filesystem::create_directories(FileOf("Screenshot_640x480"));
    StartTracking();

    const ExpectedChecks checks{"calibrationFile.Open(camCalFilePath, \"w\")"};
    Calibrate(kCalibration);
    EXPECT_TRUE(window->IsCameraCalibrated());
    EXPECT_EQ(Get(kInformationMessage), (KryListOfKryUnicodeString{"S", "The camera is calibrated.\nRMS: 0.25\n"}));
}

TEST_F(MagicWindowCalibration, ComplainsOnlyOfAnImageSmallerThanItsFrame) {
    StartTracking();
    Set(kCameraCalibrationParameters, "320 240 500 120 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(MessageKind(), "");
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);

    Set(kCameraCalibrationParameters, "640 481 500 999 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(MessageKind(), "E");
    EXPECT_FALSE(MessageText().IsEmpty());
    EXPECT_FLOAT_EQ(viewer.Viewpoint().GetAngle(), kCalibratedAngle);
}

TEST_F(MagicWindowCalibration, SurvivesAListenerThatEndsTheScenario) {
    StartTracking();
    const KryBexSubscription listener(Settings(), KryBexDataBlock::PropertiesChanged(), qoFunctionHandler([this] {
                                          if (MessageKind() == "I")
                                              window->Deactivate();
                                      }));
    Calibrate(kCalibration);
    EXPECT_FALSE(window->IsActive());
    EXPECT_TRUE(window->IsCameraCalibrated());
}

} // namespace
