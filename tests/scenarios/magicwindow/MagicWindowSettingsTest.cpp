/*
 * Checks the settings block of a magic window: what it registers, what it stores for the next run,
 * which values it refuses and what a change sets off. A write goes through the block, which either
 * keeps the earlier value and records an error, or stores the new one and raises a change that the
 * scenario reacts to. Deactivating writes the settings to the preferences, and a new window reads
 * them back. Tests of stored values therefore write preferences before they make the window, or
 * end the run before they read them.
 */
#include "MagicWindowFixture.h"
#include "platform/syskit/KrySysPreferenceRepository.h"
#include "platform/uitools/KryBexSubscription.h"
#include "support/RecordedErrors.h"

#include <gmock/gmock.h>

#include <deque>
#include <limits>

using namespace QoMagicWindowSetting;

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::StartsWith;

class MagicWindowSettings : public MagicWindowFixture {
protected:
    // Ends the run and starts the next one as a new process would see it. Deactivate stores the
    // settings, ReloadAll drops what is only in memory, and the new window then reads what was
    // stored; the order matters.
    void RunAgain() {
        window->Deactivate();
        KrySysPreferenceRepository::ReloadAll();
        window = NewWindow();
    }

    static KrySysPreferenceRepository& Preferences() {
        return *KrySysPreferenceRepository::GetPreferenceRepository("QoMagicWindowConfiguration");
    }

    /// How many changes the settings block raises while the writes run.
    template <class Writes>
    int ChangesRaisedBy(Writes iWrites) {
        // Declared before the listener, so that it outlives the handler that holds a reference to
        // it.
        int raised = 0;
        const KryBexSubscription listener(Settings(), KryBexDataBlock::PropertiesChanged(),
                                          qoFunctionHandler([&raised] { ++raised; }));
        iWrites();
        return raised;
    }

    // A comparison with NaN is false, so a range test written as "refuse if <= 0" would let it
    // through.
    static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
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
    // Compares the whole list at once, so a setting that is added, renamed, retyped or moved makes
    // the test fail.
    EXPECT_EQ(registered, expected);
    // The default source has two entries. A video source has the camera's name as a third one, at
    // index 2.
    EXPECT_EQ(Get(kImageSource), (KryListOfKryUnicodeString{"QoImageFileCapture", "Screenshot.png"}));
}

TEST_F(MagicWindowSettings, AreAllKeptForTheNextRunButForThreeAndCauseNoReactionsThere) {
    KryBexProperties changed;
    changed.SetProperty("PlayFlag", KryBoxingOfint::Box(0));
    const std::vector<KryBexPropertyDescription> properties = Settings()->GetDescriptions();
    ASSERT_EQ(properties.size(), 28U);
    // Counts up for each property, so that no two settings get the same number and a value stored
    // under the wrong name is noticed. ModelPosX, the nineteenth, gets 1019.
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
    // The one int whose other values are refused; a stored calibration mode starts no calibration.
    changed.SetProperty("CameraCalibrationMode", KryBoxingOfint::Box(2));
    // One call writes the whole set, and S_OK shows that no value in it was refused.
    ASSERT_EQ(Settings()->SetProperties(changed), S_OK);

    RunAgain();
    const KryListOfKryUnicodeString notStored{"AvailableVideoCameras", "InformationMessage", "PlayFlag"};
    for (const KryBexPropertyDescription& property : properties) {
        // The three that are not stored have to come back with their defaults; PlayFlag returns to
        // 1 although 0 was written.
        const KryBaseUnknown_var expected =
            notStored.Locate(property.name) ? property.defaultValue : changed.GetProperty(property.name);
        EXPECT_TRUE(qoCast<KryIBexValues>(expected)->Equals(Settings()->GetProperty(property.name))) << property.name;
    }
    // ModelPosX was read back as 1019, yet the offset is still the identity: loading a value does
    // not set off the reaction that a write does.
    EXPECT_EQ(window->GetVirtualModelOffset(), KryMathTransformation());
}

TEST_F(MagicWindowSettings, KeepTheirDefaultsAgainstUnusablePreferences) {
    // A text where an int belongs. The setting falls back to 134, while the usable scale beside it
    // is still read.
    Preferences().WritePreference("QoMagicWindowConfig.markerSize", KryUnicodeString("large"));
    Preferences().WritePreference("QoMagicWindowConfig.modelScale", 2.5);
    Preferences().WritePreference("QoMagicWindowConfig.imageSource", KryListOfKryUnicodeString{"a", "b"});
    // The length of the list is stored under a key of its own. Neither 0 nor 3 fits the two
    // entries written above, so the default source is used as a whole.
    for (const int size : {0, 3}) {
        Preferences().WritePreference("QoMagicWindowConfig.imageSourceSize", size);
        window = NewWindow();
        EXPECT_EQ(Get(kImageSource), (KryListOfKryUnicodeString{"QoImageFileCapture", "Screenshot.png"}));
    }
    EXPECT_EQ(Get(kMarkerSize), 134);
    EXPECT_EQ(Get(kMarkerName), "ARMarker_Mirekutsoen");
    EXPECT_EQ(Get(kModelScale), 2.5);
}

TEST_F(MagicWindowSettings, RefuseAValueThatCannotWorkWithAFailureStoreNothingRaiseNothingAndSayWhy) {
    StartTracking();
    // Differs from the default of 1.0, so that keeping the earlier value can be told from going
    // back to the default.
    Set(kModelScale, 2.0);
    const int raised = ChangesRaisedBy([this] {
        EXPECT_EQ(Write(kModelScale, 0.0), E_INVALIDARG);
        EXPECT_EQ(Write(kModelScale, -2.0), E_INVALIDARG);
        // NaN is neither above nor below 0, so it needs a refusal of its own beside 0 and -2.
        EXPECT_EQ(Write(kModelScale, kNaN), E_INVALIDARG);
        EXPECT_EQ(Write(kMarkerSize, -5), E_INVALIDARG);
    });
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Get(kModelScale), 2.0);
    EXPECT_EQ(Get(kMarkerSize), 134);
    const std::string scales =
        ": give a model scale above 0, such as 1.0. As it is, the setting keeps its earlier value.";
    // The errors come in the order of the writes, and each names the refused value, the range
    // wanted and what happens to the setting.
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(Field(&RecordedError::diagnostic, "ModelScale is 0" + scales),
                            Field(&RecordedError::diagnostic, "ModelScale is -2" + scales),
                            Field(&RecordedError::diagnostic, "ModelScale is nan" + scales),
                            Field(&RecordedError::diagnostic, "MarkerSize is -5: give the side of the printed marker "
                                                              "in millimetres, above 0, such as 134. As it is, the "
                                                              "setting keeps its earlier value.")));
    EXPECT_EQ(RecordedErrors()[0].request, "The setting ModelScale has a value out of its range.");

    // The view goes on following the marker at the scale that works.
    tracker.SeeMarker(PoseAt(0.1, 0.2, 0.5));
    EXPECT_EQ(Frame(), S_OK);
    // Still halved by the scale of 2: 100 / 2 = 50. A refused 0 that had got through would have
    // been a divisor here.
    EXPECT_TRUE(IsNear(MarkerPosition(), {50, -100, -250}));
    RunAgain();
    // Starts at a value other than the expected one, so that a read that fills in nothing cannot
    // pass.
    double storedScale = 0.0;
    int storedSize = 0;
    EXPECT_TRUE(Preferences().ReadPreference("QoMagicWindowConfig.modelScale", storedScale));
    EXPECT_TRUE(Preferences().ReadPreference("QoMagicWindowConfig.markerSize", storedSize));
    EXPECT_EQ(storedScale, 2.0);
    EXPECT_EQ(storedSize, 134);
    EXPECT_EQ(Get(kModelScale), 2.0);
    EXPECT_EQ(Get(kMarkerSize), 134);
}

TEST_F(MagicWindowSettings, RefuseAValueOfTheWrongTypeWithAFailureAndSayThatItsTypeIsWrong) {
    StartTracking();
    // Read here instead of written out, because creating the marker in StartTracking has already
    // changed the name.
    const KryUnicodeString markerName = Get(kMarkerName);
    const KryBaseUnknown_var block = window->GetConfigurationParameters();
    const int raised = ChangesRaisedBy([&block] {
        // The key has the right name but the wrong type. The int 3 is not converted to 3.0; it is
        // refused like a text setting that is given a number.
        EXPECT_EQ(KryBexPropertyKey<int>{"ModelScale"}.Write(block, 3), E_INVALIDARG);
        EXPECT_EQ(KryBexPropertyKey<double>{"MarkerSize"}.Write(block, 50.0), E_INVALIDARG);
        EXPECT_EQ(KryBexPropertyKey<int>{"MarkerName"}.Write(block, 7), E_INVALIDARG);
    });
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Get(kModelScale), 1.0);
    EXPECT_EQ(Get(kMarkerSize), 134);
    EXPECT_EQ(Get(kMarkerName), markerName);
    // Matches three fields of one error. The key tells a wrong type from a value out of range,
    // whose request text is different.
    const auto told = [](const std::string& iName, const std::string& iDiagnostic) {
        return AllOf(
            Field(&RecordedError::key, "SettingTypeERR_0001"),
            Field(&RecordedError::request, "The setting " + iName + " has a value of the wrong type."),
            Field(&RecordedError::diagnostic, iDiagnostic + ". As it is, the setting keeps its earlier value."));
    };
    EXPECT_THAT(RecordedErrors(), ElementsAre(told("ModelScale", "ModelScale is an int: give a double, such as 1.0"),
                                              told("MarkerSize", "MarkerSize is a double: give an int, such as 1"),
                                              told("MarkerName", "MarkerName is an int: give a text")));
}

TEST_F(MagicWindowSettings, TellEachWriteOfAValueThatCannotWorkOnceAlsoAfterASecondRegistration) {
    StartTracking();
    // Registers a second time on the same window. If that added a second listener, each refused
    // write would be told twice, and the two writes below would count 4 times instead of 2.
    window->RegisterConfigurationParameters();
    EXPECT_EQ(Write(kModelScale, 0.0), E_INVALIDARG);
    EXPECT_EQ(Write(kModelScale, 0.0), E_INVALIDARG);
    Set(kModelScale, 3.0);
    EXPECT_EQ(Get(kModelScale), 3.0);
    // Each write is heard once, and the second as a repeat of the first.
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(AllOf(Field(&RecordedError::diagnostic, StartsWith("ModelScale is 0: give a model scale")),
                                  Field(&RecordedError::times, 2U))));
}

TEST_F(MagicWindowSettings, RefuseAMarkerSizeThatCannotWorkAlsoThroughTheMarkersSetter) {
    StartTracking();
    const double infinity = std::numeric_limits<double>::infinity();
    {
        // Lives only in this block, so that the checks it expects have to fail by the closing
        // brace and not in the run that follows.
        const ExpectedChecks checks{"markerSize > 0", "markerSize > 0"};
        window->SetMarkerSize(marker, -5, -5);
        // Infinity fails the same check as -5 although it is above 0: the size has to be finite as
        // well.
        window->SetMarkerSize(marker, infinity, infinity);
    }
    EXPECT_EQ(Get(kMarkerSize), 134);
    const std::string wanted =
        ": give a width and a height of the printed marker of 1 mm or more, and finite, such as 134 x 134. As it is, "
        "the setting keeps its earlier value.";
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(Field(&RecordedError::diagnostic, "SetMarkerSize is -5 x -5 mm" + wanted),
                            Field(&RecordedError::diagnostic, "SetMarkerSize is inf x inf mm" + wanted)));
    // The refused sizes must not reach the preferences either, so the next run starts at 134
    // again.
    RunAgain();
    EXPECT_EQ(Get(kMarkerSize), 134);
}

TEST_F(MagicWindowSettings, LeaveAStoredValueThatCannotWorkForTheDefaultAndSaySoOnce) {
    Preferences().WritePreference("QoMagicWindowConfig.modelScale", 0.0);
    Preferences().WritePreference("QoMagicWindowConfig.markerSize", -5);
    // The window reads the preferences while it is made, so both bad values have to be written
    // before this line.
    window = NewWindow();
    EXPECT_EQ(Get(kModelScale), 1.0);
    EXPECT_EQ(Get(kMarkerSize), 134);
    // Matches the start and the end of the message separately, because the place where the value
    // is stored stands between them and is left open.
    const auto stored = [](const std::string& iKey, const std::string& iValue, const std::string& iWanted,
                           const std::string& iDefault) {
        return AllOf(
            Field(&RecordedError::request, "The setting " + iKey + " has a value out of its range."),
            Field(&RecordedError::diagnostic,
                  StartsWith(iKey + " is " + iValue + ": give " + iWanted + ". As it is, the value stored in ")),
            Field(&RecordedError::diagnostic, EndsWith(" is not used, and the setting starts at " + iDefault + ".")));
    };
    // The marker size comes first although it was written second: the values are read in the order
    // of registration, not of writing.
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(stored("QoMagicWindowConfig.markerSize", "-5",
                                   "the side of the printed marker in millimetres, above 0, such as 134", "134"),
                            stored("QoMagicWindowConfig.modelScale", "0", "a model scale above 0, such as 1.0", "1")));

    // The first frame follows the marker, and the run ends by storing values that work.
    StartTracking();
    EXPECT_EQ(Frame(), S_OK);
    EXPECT_TRUE(IsNear(MarkerPosition(), {100, -200, -500}));
    RunAgain();
    double storedScale = 0.0;
    EXPECT_TRUE(Preferences().ReadPreference("QoMagicWindowConfig.modelScale", storedScale));
    // The default that stood in for the stored 0 was itself stored at the end of the run, so the
    // bad value is gone.
    EXPECT_EQ(storedScale, 1.0);
    // The run after that finds only usable values and adds no error to the first two.
    EXPECT_EQ(RecordedErrors().size(), 2U);
}

TEST_F(MagicWindowSettings, RefuseAModeOrAnOffsetThatWouldStopTheMarkerAndSayWhy) {
    // A stored mode is held to the same range as a written one: 7 is dropped when the window is
    // made, and the setting starts at 0.
    Preferences().WritePreference("QoMagicWindowConfig.cameraCalibrationMode", 7);
    window = NewWindow();
    EXPECT_EQ(Get(kCameraCalibrationMode), 0);
    StartTracking();
    const int raised = ChangesRaisedBy([this] {
        EXPECT_EQ(Write(kCameraCalibrationMode, 3), E_INVALIDARG);
        EXPECT_EQ(Write(kPlayFlag, 2), E_INVALIDARG);
        EXPECT_EQ(Write(kModelPosX, kNaN), E_INVALIDARG);
        EXPECT_EQ(Write(kEulerAngleZ, kInfinity), E_INVALIDARG);
    });
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Get(kCameraCalibrationMode), 0);
    EXPECT_EQ(Get(kPlayFlag), 1);
    EXPECT_EQ(Get(kModelPosX), 0.0);
    EXPECT_EQ(Get(kEulerAngleZ), 0.0);
    const auto told = [](const std::string& iDiagnostic) { return Field(&RecordedError::diagnostic, iDiagnostic); };
    const std::string kept = ". As it is, the setting keeps its earlier value.";
    // Five errors: one from reading the stored 7, then one for each of the four refused writes.
    // Only the first speaks of a stored value, since the others leave an earlier value in place.
    EXPECT_THAT(RecordedErrors(),
                ElementsAre(Field(&RecordedError::diagnostic,
                                  StartsWith("QoMagicWindowConfig.cameraCalibrationMode is 7: give 0 to track the "
                                             "marker, or 1 or 2 to calibrate the camera. As it is, the value stored")),
                            told("CameraCalibrationMode is 3: give 0 to track the marker, or 1 or 2 to calibrate the "
                                 "camera" +
                                 kept),
                            told("PlayFlag is 2: give 1 to play or 0 to pause" + kept),
                            told("ModelPosX is nan: give a finite distance in millimetres, such as 0.0" + kept),
                            told("EulerAngleZ is inf: give a finite angle in degrees, such as 0.0" + kept)));

    // The marker goes on following the camera, and where the model is.
    EXPECT_EQ(Frame(), S_OK);
    // No offset shows in the position, so neither the NaN nor the infinity has reached the
    // placement.
    EXPECT_TRUE(IsNear(MarkerPosition(), {100, -200, -500}));
    RunAgain();
    EXPECT_EQ(Get(kCameraCalibrationMode), 0);
}

TEST_F(MagicWindowSettings, RefuseValuesOutOfRange) {
    StartTracking();
    // The two setters return nothing to test here, so a refusal shows as a failed check; a write
    // to the block answers with E_INVALIDARG instead.
    const ExpectedChecks checks{"(iActivateMirror == 0) || (iActivateMirror == 1)",
                                "(iActivateBG == 0) || (iActivateBG == 1)"};
    window->SetMirrorMode(2);
    window->SetBackgroundRenderingMode(2);
    EXPECT_EQ(Write(kPlayFlag, 2), E_INVALIDARG);
    EXPECT_EQ(Write(kCameraCalibrationMode, 3), E_INVALIDARG);
    EXPECT_EQ(Write(kCameraCalibrationMode, -1), E_INVALIDARG);
    EXPECT_EQ(window->GetMirrorMode(), 0U);
    EXPECT_EQ(Get(kVideoBackgroundFlag), 1);
    // The one opening is that of StartTracking. A refused value that still set off a reaction
    // could have opened the devices again.
    EXPECT_EQ(tracker.OpeningCount(), 1);
}

TEST_F(MagicWindowSettings, AreMissingUntilRegistered) {
    // Made directly and not through RegisterScenario, so the window has no settings block. Its
    // calls have to cope with that: getters give empty or 0, and SetImageSource and Validate fail.
    window = qoMake<QoSUIScenarioMagicWindow>();
    const ExpectedChecks checks{"_hConfigParameters", "_hConfigParameters", "_hConfigParameters", "_hConfigParameters"};
    EXPECT_FALSE(window->GetConfigurationParameters());
    window->SetMirrorMode(1);
    EXPECT_EQ(window->GetMirrorMode(), 0U);
    EXPECT_EQ(window->SetImageSource(QoImageSourceType::kVideo, "0"), E_UNEXPECTED);
    EXPECT_EQ(window->Validate(), E_FAIL);
    // Succeeds even without settings, so a window that was never registered can still be shut
    // down.
    EXPECT_EQ(window->Deactivate(), S_OK);
}

TEST_F(MagicWindowSettings, ReopenTheDevicesOnlyWhenThatIsNeededAndTheScenarioPlays) {
    // Answers how many openings one write causes, as the difference of the counter before and
    // after it, so the steps below do not depend on each other's totals.
    const auto openingsAfter = [this](const auto& iSetting, const auto& iValue) {
        const int before = tracker.OpeningCount();
        Set(iSetting, iValue);
        return tracker.OpeningCount() - before;
    };
    // Nothing is active yet, so the new mode is only stored. After StartTracking the same kind of
    // write opens the devices once.
    EXPECT_EQ(openingsAfter(kTrackingAlgoMode, 1), 0);
    StartTracking();
    EXPECT_EQ(openingsAfter(kTrackingAlgoMode, 2), 1);
    EXPECT_EQ(openingsAfter(kCameraCalibrationFile, "old.cal"), 0);
    EXPECT_EQ(openingsAfter(kModelMirrorFlag, 1), 0);
    const int beforeRefusal = tracker.OpeningCount();
    EXPECT_EQ(Write(kMarkerSize, 0), E_INVALIDARG);
    EXPECT_EQ(tracker.OpeningCount(), beforeRefusal) << "a refused value reaches no reaction";
    EXPECT_EQ(openingsAfter(kPlayFlag, 0), 0);
    // While paused a new mode waits. Playing again opens the devices once, and that opening serves
    // for both changes.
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
    // The first two cases swap Front and Rear, and the one listed last is chosen both times. In
    // the third the first name that ends in 640x480 is chosen. In the fourth "Camera" and
    // "640x480" stand at the other end of the names and do not count, so the first camera is
    // taken. The last case keeps a name that is in the list.
    const Case cases[] = {
        {{"USB 640x480", "Camera Front", "Camera Rear"}, "0", "Camera Rear"},
        {{"USB 640x480", "Camera Rear", "Camera Front"}, "1", "Camera Front"},
        {{"Camera Rear", "USB 640x480", "Old 640x480"}, "Unplugged", "USB 640x480"},
        {{"Webcam", "Rear Camera", "640x480 USB"}, "0", "Webcam"},
        {{"USB 640x480", "Webcam"}, "Webcam", "Webcam"},
    };
    for (const Case& choice : cases) {
        // The cameras have to exist before the window registers its settings, and they go away at
        // the end of each case, so the next one sees only its own.
        const std::deque<QoSimulatedCamera> cameras(choice.cameras.begin(), choice.cameras.end());
        window = NewWindow();
        window->SetImageSource(QoImageSourceType::kVideo, choice.current);
        // Registering again looks up the cameras and replaces a source name that is not among
        // them.
        window->RegisterConfigurationParameters();
        EXPECT_EQ(Get(kAvailableVideoCameras), choice.cameras);
        EXPECT_EQ(Get(kImageSource)[2], choice.chosen);
        EXPECT_EQ(Get(kVideoCameraEnableFlag), 1);
    }
}

TEST_F(MagicWindowSettings, ReplaceTheMarkerByANewOneThatIsTheOrigin) {
    StartTracking();
    Set(kMarkerName, "DefaultMarker");
    // An assertion that ends the test, because the next line reads the marker at index 1.
    ASSERT_EQ(Room()->GetMarkerCount(), 2U) << "the rewritten name makes a marker of its own";
    // From here the fixture's helpers read the new marker; the earlier one is still in the room at
    // index 0.
    marker = Room()->GetMarker(1);
    EXPECT_EQ(marker->GetName(), "ARMarker_LittleGirl");

    EXPECT_EQ(Frame(), S_OK);
    EXPECT_TRUE(IsNear(MarkerPosition(), {100, -200, -500}));
    // The eye is at the inverse of the marker's pose although the test never sets an origin: the
    // new marker became the origin by itself.
    EXPECT_TRUE(IsNear(viewer.Viewpoint().GetEyePosition(), {-100, -200, -500}));

    RunAgain();
    // What is stored is the rewritten name, not the "DefaultMarker" that was given.
    EXPECT_EQ(Get(kMarkerName), "ARMarker_LittleGirl");
}

} // namespace
