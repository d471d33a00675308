#include "MagicWindowFixture.h"
#include "platform/syskit/KrySysPreferenceRepository.h"

#include <deque>

using namespace QoMagicWindowSetting;

namespace {

class MagicWindowSettings : public MagicWindowFixture {
protected:
    void RunAgain() {
        window->Deactivate();
        KrySysPreferenceRepository::ReloadAll();
        window = NewWindow();
    }

    static KrySysPreferenceRepository& Preferences() {
        return *KrySysPreferenceRepository::GetPreferenceRepository("QoMagicWindowConfiguration");
    }
};

TEST_F(MagicWindowSettings, AreRegisteredInOrderUnderTheirNamesAndTypes) {
    const std::vector<std::string> expected = {"AvailableVideoCameras KryListOfKryUnicodeString",
                                               "VideoCameraEnableFlag int",
                                               "VideoMirrorFlag int",
                                               "VideoBackgroundFlag int",
                                               "ImageSource KryListOfKryUnicodeString",
                                               "ImageRefreshRate double",
                                               "CameraCalibrationMode int",
                                               "CameraCalibrationFileFlag int",
                                               "CameraCalibrationInteractiveFlag int",
                                               "CalibrationFramesToUse int",
                                               "CalibrationAutoGrab int",
                                               "CalibrationSkipFrames int",
                                               "CalibrationFixMode int",
                                               "CameraCalibrationParameters KryUnicodeString",
                                               "CameraCalibrationFile KryUnicodeString",
                                               "MarkerSize int",
                                               "MarkerName KryUnicodeString",
                                               "ModelScale double",
                                               "ModelPosX double",
                                               "ModelPosY double",
                                               "ModelPosZ double",
                                               "EulerAngleX double",
                                               "EulerAngleY double",
                                               "EulerAngleZ double",
                                               "ModelMirrorFlag int",
                                               "TrackingAlgoMode int",
                                               "InformationMessage KryListOfKryUnicodeString",
                                               "PlayFlag int"};
    std::vector<std::string> registered;
    for (const KryBexPropertyDescription& property : Settings()->GetDescriptions())
        registered.push_back((property.name + " " + property.type).Utf8());
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(Get(kImageSource), (KryListOfKryUnicodeString{"QoImageFileCapture", "Screenshot.png"}));
}

TEST_F(MagicWindowSettings, AreAllKeptForTheNextRunButForThreeAndCauseNoReactionsThere) {
    KryBexProperties changed;
    changed.SetProperty("PlayFlag", KryBoxingOfint::Box(0));
    const std::vector<KryBexPropertyDescription> properties = Settings()->GetDescriptions();
    ASSERT_EQ(properties.size(), 28U);
    int number = 1000;
    for (const KryBexPropertyDescription& property : properties) {
        const KryUnicodeString text = KryUnicodeString::BuildFromNum(++number);
        if (property.type == "double")
            changed.SetProperty(property.name, KryBoxingOfdouble::Box(number));
        else if (property.type == "KryUnicodeString")
            changed.SetProperty(property.name, KryBoxingOfKryUnicodeString::Box(text));
        else if (property.type == "KryListOfKryUnicodeString")
            changed.SetProperty(property.name, KryBoxingOfKryListOfKryUnicodeString::Box({"first", text}));
        else if (property.name != "PlayFlag")
            changed.SetProperty(property.name, KryBoxingOfint::Box(number));
    }
    ASSERT_EQ(Settings()->SetProperties(changed), S_OK);

    RunAgain();
    const KryListOfKryUnicodeString notStored{"AvailableVideoCameras", "InformationMessage", "PlayFlag"};
    for (const KryBexPropertyDescription& property : properties) {
        const KryBaseUnknown_var expected =
            notStored.Locate(property.name) ? property.defaultValue : changed.GetProperty(property.name);
        EXPECT_TRUE(qoCast<KryIBexValues>(expected)->Equals(Settings()->GetProperty(property.name))) << property.name;
    }
    EXPECT_EQ(window->GetVirtualModelOffset(), KryMathTransformation());
}

TEST_F(MagicWindowSettings, KeepTheirDefaultsAgainstUnusablePreferences) {
    Preferences().WritePreference("QoMagicWindowConfig.markerSize", KryUnicodeString("large"));
    Preferences().WritePreference("QoMagicWindowConfig.modelScale", 2.5);
    Preferences().WritePreference("QoMagicWindowConfig.imageSource", KryListOfKryUnicodeString{"a", "b"});
    for (const int size : {0, 3}) {
        Preferences().WritePreference("QoMagicWindowConfig.imageSourceSize", size);
        window = NewWindow();
        EXPECT_EQ(Get(kImageSource), (KryListOfKryUnicodeString{"QoImageFileCapture", "Screenshot.png"}));
    }
    EXPECT_EQ(Get(kMarkerSize), 134);
    EXPECT_EQ(Get(kMarkerName), "ARMarker_Mirekutsoen");
    EXPECT_EQ(Get(kModelScale), 2.5);
}

TEST_F(MagicWindowSettings, RefuseValuesOutOfRange) {
    StartTracking();
    const std::string badMode = "calibrationMode == 0 || calibrationMode == 1 || calibrationMode == 2";
    const ExpectedChecks checks{"(iActivateMirror == 0) || (iActivateMirror == 1)",
                                "(iActivateBG == 0) || (iActivateBG == 1)", "playFlag == 0 || playFlag == 1", badMode,
                                badMode};
    window->SetMirrorMode(2);
    window->SetBackgroundRenderingMode(2);
    Set(kPlayFlag, 2);
    Set(kCameraCalibrationMode, 3);
    Set(kCameraCalibrationMode, -1);
    EXPECT_EQ(window->GetMirrorMode(), 0U);
    EXPECT_EQ(Get(kVideoBackgroundFlag), 1);
    EXPECT_EQ(tracker.OpeningCount(), 1);
}

TEST_F(MagicWindowSettings, AreMissingUntilRegistered) {
    window = qoMake<QoSUIScenarioMagicWindow>();
    const ExpectedChecks checks{"_hConfigParameters", "_hConfigParameters", "_hConfigParameters", "_hConfigParameters"};
    EXPECT_FALSE(window->GetConfigurationParameters());
    window->SetMirrorMode(1);
    EXPECT_EQ(window->GetMirrorMode(), 0U);
    EXPECT_EQ(window->SetImageSource(QoImageSourceType::kVideo, "0"), E_UNEXPECTED);
    EXPECT_EQ(window->Validate(), E_FAIL);
    EXPECT_EQ(window->Deactivate(), S_OK);
}

TEST_F(MagicWindowSettings, ReopenTheDevicesOnlyWhenThatIsNeededAndTheScenarioPlays) {
    const auto openingsAfter = [this](const auto& iSetting, const auto& iValue) {
        const int before = tracker.OpeningCount();
        Set(iSetting, iValue);
        return tracker.OpeningCount() - before;
    };
    EXPECT_EQ(openingsAfter(kTrackingAlgoMode, 1), 0);
    StartTracking();
    EXPECT_EQ(openingsAfter(kTrackingAlgoMode, 2), 1);
    EXPECT_EQ(openingsAfter(kCameraCalibrationFile, "old.cal"), 0);
    EXPECT_EQ(openingsAfter(kModelMirrorFlag, 1), 0);
    EXPECT_EQ(openingsAfter(kMarkerSize, 0), 1);
    EXPECT_EQ(openingsAfter(kPlayFlag, 0), 0);
    EXPECT_EQ(openingsAfter(kTrackingAlgoMode, 3), 0);
    EXPECT_EQ(openingsAfter(kPlayFlag, 1), 1);

    window->RegisterConfigurationParameters();
    EXPECT_EQ(Get(kVideoCameraEnableFlag), 0) << "there is no camera";
    EXPECT_EQ(openingsAfter(kTrackingAlgoMode, 4), 2);
}

TEST_F(MagicWindowSettings, ChooseACameraForANameThatIsNone) {
    struct Case {
        KryListOfKryUnicodeString cameras;
        const char* current;
        const char* chosen;
    };
    const Case cases[] = {
        {{"USB 640x480", "Camera Front", "Camera Rear"}, "0", "Camera Rear"},
        {{"USB 640x480", "Camera Rear", "Camera Front"}, "1", "Camera Front"},
        {{"Camera Rear", "USB 640x480", "Old 640x480"}, "Unplugged", "USB 640x480"},
        {{"Webcam", "Rear Camera", "640x480 USB"}, "0", "Webcam"},
        {{"USB 640x480", "Webcam"}, "Webcam", "Webcam"},
    };
    for (const Case& choice : cases) {
        const std::deque<QoSimulatedCamera> cameras(choice.cameras.begin(), choice.cameras.end());
        window = NewWindow();
        window->SetImageSource(QoImageSourceType::kVideo, choice.current);
        window->RegisterConfigurationParameters();
        EXPECT_EQ(Get(kAvailableVideoCameras), choice.cameras);
        EXPECT_EQ(Get(kImageSource)[2], choice.chosen);
        EXPECT_EQ(Get(kVideoCameraEnableFlag), 1);
    }
}

TEST_F(MagicWindowSettings, ReplaceTheMarkerByANewOneThatIsTheOrigin) {
    StartTracking();
    Set(kMarkerName, "DefaultMarker");
    ASSERT_EQ(Room()->GetMarkerCount(), 2U) << "the rewritten name makes a marker of its own";
    marker = Room()->GetMarker(1);
    EXPECT_EQ(marker->GetName(), "ARMarker_LittleGirl");

    EXPECT_EQ(Frame(), S_OK);
    EXPECT_TRUE(IsNear(MarkerPosition(), {100, -200, -500}));
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetEyePosition(), {-100, -200, -500}));

    RunAgain();
    EXPECT_EQ(Get(kMarkerName), "ARMarker_LittleGirl");
}

} // namespace
