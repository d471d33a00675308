/*
 * Gives set-ups, model files and settings one fault at a time, and checks that the recorded
 * reasons say which file, line and entry is at fault and what to do. Most tests change one text of
 * an example with Edited, write it out with SetUpFile and work out the expected line with LineOf,
 * so they follow the example when its lines move. Build serves set-ups that may be refused,
 * RunSetUp those that must run despite the fault, and ActivateWall the walls, which read their
 * file's faults on activation. Reasons are compared as complete ordered lists, so errors must be
 * reset between cases.
 */
#include "core/QoSUICaveScenarioKey.h"
#include "platform/ifacekit/entities/QoISUIHead.h"
#include "platform/ifacekit/entities/QoISUIUser.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/ifacekit/factories/QoISUIWallScenarioFactory.h"
#include "platform/scenekit/KryReadWvr.h"
#include "platform/scenekit/KryRepOwner.h"
#include "platform/streamkit/QoDictionary.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "scenarios/hosted/Reasons.h"
#include "support/OwnProcess.h"
#include "support/SetUpFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Matches the key and each text as a part of the diagnostic, in no particular order. With no
// texts, as in Says("DeviceERR_0001"), the key alone counts.
template <class... Texts>
auto Says(const char* iKey, const Texts&... iTexts) {
    return AllOf(Field(&Reason::key, iKey), Field(&Reason::diagnostic, HasSubstr(iTexts))...);
}

/// The line of a file's content on which a text first stands.
std::string LineOf(const std::string& iContent, const std::string& iText) {
    const auto end = iContent.begin() + static_cast<std::ptrdiff_t>(iContent.find(iText));
    return ", line " + std::to_string(1 + std::count(iContent.begin(), end, '\n'));
}

/// Edits of the four-wall example that the user makes by mistake.
struct Edit {
    // Shown in the trace of a failure; left empty where a test makes a single edit.
    const char* name;
    // Its first occurrence alone is replaced, so it must be long enough to pick out the intended
    // place.
    std::string text;
    std::string replacement;
};

/// An application that builds a CAVE in mode 1 from a file, and reads why when it is refused.
class RefusalReason : public MultipipeHost {
protected:
    /// Null when the set-up is refused.
    QoISUIScenario_var Build(const KryUnicodeString& iFile) {
        const CapturedChecks checks;
        const auto factory = qoAdopt(
            QoSUIGenericMultipipeScenarioFactory_Create(viewer.Get(), QoISUIScenarioMultipipe::Mode::Hmd, iFile));
        // Null stands for a factory that was not made as well as for a scenario that was not
        // built. The reasons stay in the error manager either way.
        return factory ? factory->BuildScenario() : nullptr;
    }

    /// Starts the set-up, which must run, and stops it again.
    void RunSetUp(const KryUnicodeString& iFile) {
        const CapturedChecks checks;
        // A failed assertion leaves this helper but not the calling test, which goes on to compare
        // the reasons, and these often explain the failure.
        ASSERT_TRUE(Start(Build(iFile)));
        Stop();
    }

    /// Builds a wall from the file as its factory does, and activates it.
    HRESULT ActivateWall(const KryUnicodeString& iFile) {
        const CapturedChecks checks;
        const auto factory = qoAdopt(QoSUIWallScenarioFactory_Create(viewer.Get(), iFile));
        QoISUIScenario_var wall = factory ? factory->BuildScenario() : nullptr;
        // A wall that was not built gets a code of its own, so it cannot pass for the E_FAIL of a
        // refused activation.
        if (!wall)
            return E_NOINTERFACE;
        Manager().RegisterScenario(wall);
        const HRESULT result = wall->Activate(viewer.Get());
        // Done even if the activation failed, so that each call leaves nothing active or
        // registered and can be repeated with the same file.
        wall->Deactivate();
        Manager().UnregisterScenario(wall);
        return result;
    }

    /// The file, with the text replaced.
    static std::string Edited(const Edit& iEdit, const char* iExample = "cave4.xml") {
        std::string content = ReadWholeFile(ExampleFile(iExample).Utf8());
        const std::size_t position = content.find(iEdit.text);
        // Names the text that the example no longer holds, before the replacement below throws for
        // a position that was not found.
        EXPECT_NE(position, std::string::npos) << iEdit.text;
        return content.replace(position, iEdit.text.size(), iEdit.replacement);
    }

    // Everything the CAVE needs is plugged in, so a refusal comes from the file unless a test
    // unplugs a device itself.
    const CaveHardware hardware;
};

TEST_F(RefusalReason, AFileThatIsNotWellFormedOrBreaksTheSchemaIsNamedWithItsLineAndWhy) {
    // One fault for each kind of check: the tags do not match, an element is unknown to the
    // schema, and a value has the wrong form.
    const Edit edits[] = {
        {"malformed", "</Interaction>", "</Interactio>"},
        {"misspelt element", "<TrackerMapping tracker=\"Tracking.wandTracker\"",
         "<TrackerMaping tracker=\"Tracking.wandTracker\""},
        {"decimal comma", "speed=\"1.5\"", "speed=\"1,5\""},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const std::string content = Edited(edit);
        const KryUnicodeString file = SetUpFile(content);
        EXPECT_FALSE(Build(file));
        const std::vector<Reason> reasons = Reasons();
        // The fault is the file's: no other section is blamed for it.
        ASSERT_EQ(reasons.size(), 1U);
        EXPECT_THAT(reasons[0].diagnostic, HasSubstr(file.Utf8() + LineOf(content, edit.replacement) + ": "));
        ErrorManager().Reset();
    }
}

TEST_F(RefusalReason, AFileThatDoesNotExistIsNamed) {
    EXPECT_FALSE(Build("no-such-room.xml"));
    // The name is repeated as it was given, with no folder put before it.
    EXPECT_THAT(Reasons(), ElementsAre(Says("ConfigurationFileERR_0001", "\"no-such-room.xml\" does not exist")));
}

TEST_F(RefusalReason, ADeviceThatIsNotPluggedInIsNamedWithItsAddressAndWhereTheFileDescribesIt) {
    const std::string example = ReadWholeFile(ExampleFile("cave4.xml").Utf8());
    const std::string elsewhere = Edited({"wrong address", "service=\"Wand0\"", "service=\"Wand9\""});
    // The unplugged case must come last, since the wand is not plugged in again. Before it, the
    // wand answers at "Wand0" while the edited file asks for "Wand9".
    const struct {
        const char* mistake;
        KryUnicodeString file;
        std::string line;
        const char* address;
    } cases[] = {
        // The wand is plugged in where the example has it.
        {"wrong address", SetUpFile(elsewhere), LineOf(elsewhere, "service=\"Wand9\""), "service \"Wand9\""},
        {"unplugged", ExampleFile("cave4.xml"), LineOf(example, "alias=\"Wand\""), "service \"Wand0\""},
    };
    for (const auto& [mistake, file, line, address] : cases) {
        SCOPED_TRACE(mistake);
        if (std::string(mistake) == "unplugged")
            hardware.wand->Unplug();
        EXPECT_FALSE(Build(file));
        // Two VRPN devices are requested and one opens, so the summary lists the kind twice and
        // then once. The second reason tells which of the two was missing.
        EXPECT_THAT(Reasons(),
                    ElementsAre(Says("DeviceERR_0001", "Devices requested: VRPN VRPN\nDevices opened: VRPN\n"),
                                Says("DeviceMissingERR_0001",
                                     file.Utf8() + line + ": the VRPN device \"Wand\" (" + address +
                                         " on localhost, port 3883) did not answer",
                                     "Plug it in")));
        ErrorManager().Reset();
    }
}

TEST_F(RefusalReason, AUserWithAPoseIsToldOnceWithWhatThePoseMovesAndWhatItDoesNot) {
    // Also used below to find the line, so it has to be the text exactly as the edited file holds
    // it.
    const std::string userAside = "<User name=\"User\" physicalPosition=\"float3(500, 0, 0)\"";
    const std::string content = Edited({"", "<User name=\"User\" physicalPosition=\"float3(0, 0, 0)\"", userAside});
    const KryUnicodeString file = SetUpFile(content);
    // Sets the tracker before the start, so that any offset seen later comes from the User's
    // position and not from the tracker.
    hardware.tracking->SetTracker(0, PoseAt(0, 1700, 0));
    {
        const CapturedChecks checks;
        ASSERT_TRUE(Start(Build(file)));
    }
    Run();
    const std::vector<Reason> reasons = Reasons();
    ASSERT_EQ(reasons.size(), 1U);
    EXPECT_EQ(reasons[0].key, "UserPoseERR_0001");
    EXPECT_THAT(reasons[0].diagnostic,
                AllOf(HasSubstr(file.Utf8() + LineOf(content, userAside) + ": the User \"User\" has a "),
                      HasSubstr("moves the user's head, hands and controllers in the model"),
                      HasSubstr("but not the eyes"), HasSubstr("Leave the User's pose at zero")));

    // As told: the model's head stands aside of the tracker, and the eyes where it reports.
    const QoISUIHead_var head = scenario->GetInteractionContext()->GetUser(0)->GetHead();
    // The origin of the head's matrix: the tracker's x of 0 plus the User's 500 gives 500, and the
    // height stays 1700.
    EXPECT_TRUE(IsNear(head->GetPhysicalGlobalMatrix() * KryMathPoint(), {500, 1700, 0}, kMillimetre));
    // The middle of the eyes leaves the eye distance out. It is expected at the tracker's own x of
    // 0, without the 500.
    const KryMathPoint eyes = KryMidpoint(Eye(0, QoVPRole::Left), Eye(0, QoVPRole::Right));
    EXPECT_TRUE(IsNear(eyes, Room() * KryMathPoint(0, 1700, 0), kMillimetre));
    Stop();
    ErrorManager().Reset();

    // The example's pose of zero is no pose.
    RunSetUp(ExampleFile("cave4.xml"));
    EXPECT_THAT(Reasons(), testing::IsEmpty());
}

TEST_F(RefusalReason, AMappingOrInteractionThatNamesNothingIsRecordedOnce) {
    // The set-up runs on without the mapping, so the fault shows in the reasons alone. A mapping
    // is quoted with its whole name, the axis below by its entity only.
    RunSetUp(SetUpFile(Edited({"", "analog=\"Wand.aStickY\"", "analog=\"Wand.aStickZ\""})));
    EXPECT_THAT(Reasons(), ElementsAre(Says("InvalidElementInConfERR_0001", "\"Wand.aStickZ\"")));

    ErrorManager().Reset();
    RunSetUp(SetUpFile(Edited({"", "axis=\"RightHand.float3(0, 0, -1)\"", "axis=\"RigthHand.float3(0, 0, -1)\""})));
    EXPECT_THAT(Reasons(), ElementsAre(Says("InvalidElementInConfERR_0001", "\"RigthHand\"")));
}

TEST_F(RefusalReason, AnIncompleteSelectionSaysWhereAndWhatItLacks) {
    // Each edit takes out one part that the selection needs. Taking out an Action leaves the
    // mapping that names it in the file, and still a single reason is expected.
    const Edit edits[] = {
        {"no aim mapped", "<AnalogMapping analog=\"Wand.aTrigger\" action=\"SelectionPreactivation\"/>", ""},
        {"no aim", "<Action name=\"SelectionPreactivation\" state=\"Preactivate\"/>", ""},
        {"no trigger mapped", "<ButtonMapping button=\"Wand.bTrigger\" action=\"SelectionActivation\"/>", ""},
        {"no trigger", "<Action name=\"SelectionActivation\" state=\"Activate\"/>", ""},
        {"no axis", "axis=\"RightHand.float3(0, 0, -1)\"", ""},
        {"no tracker", "<TrackerMapping tracker=\"Tracking.wandTracker\" target=\"RightHand\" type=\"Track\"/>", ""},
    };
    // Matched to the edits by index, so both lists must keep the same order and length.
    const char* const lacks[] = {
        "an AnalogMapping in DeviceMapping whose action is \"SelectionPreactivation\"",
        "an Action whose state is \"Preactivate\"",
        "a ButtonMapping in DeviceMapping whose action is \"SelectionActivation\"",
        "an Action whose state is \"Activate\"",
        "an axis on an entity of the room",
        "a TrackerMapping in DeviceMapping whose target is \"RightHand\" and whose type is \"Track\""};
    for (std::size_t index = 0; index < std::size(edits); ++index) {
        SCOPED_TRACE(edits[index].name);
        const std::string content = Edited(edits[index]);
        const KryUnicodeString file = SetUpFile(content);
        RunSetUp(file);
        // The removed text has no line of its own, so the reason points at the InteractionMode.
        // LineOf takes the first one in the file, which must therefore be the selection.
        EXPECT_THAT(
            Reasons(),
            ElementsAre(AllOf(Says("IncompleteInteractionERR_0001",
                                   "The InteractionMode \"SelectionInteraction\" of type Select at " + file.Utf8() +
                                       LineOf(content, "<InteractionMode ") + " needs " + lacks[index]),
                              Field(&Reason::request, HasSubstr("\"SelectionInteraction\"")))));
        ErrorManager().Reset();
    }
}

TEST_F(RefusalReason, AnInstallationWithoutTheSchemaSaysOnceThatTheFileIsReadUnchecked) {
    // A folder that holds nothing of the library's, neither the schema nor the words of the messages.
    InOwnProcess("KryInstallPath", std::getenv("TMPDIR"), [this] {
        // Reads back the value given to KryInstallPath above, to spell out the paths that the
        // message must show. TMPDIR has to be set, since a string cannot be made from a null.
        const std::string installation = std::getenv("KryInstallPath");
        const KryUnicodeString file = SetUpFile(Edited({"", "<TrackerMapping tracker=\"Tracking.wandTracker\"",
                                                        "<TrackerMaping tracker=\"Tracking.wandTracker\""}));
        // The same misspelling refuses the file when the schema is there to check it; here the
        // set-up must run.
        RunSetUp(file);
        // Unchecked, the misspelt element counts as absent, so that the laser has no tracker.
        EXPECT_THAT(
            Reasons(),
            ElementsAre(Says("UnvalidatedERR_0001", "[" + file.Utf8() + "]",
                             "[" + installation + "/resources/xsd/QoConfiguration_v1.xsd] [" + installation + "]",
                             "set KryInstallPath"),
                        Says("IncompleteInteractionERR_0001", "[a TrackerMapping in DeviceMapping")));
    });
}

TEST_F(RefusalReason, WithoutAnInstallationTheMessagesSayWhereTheirWordsAre) {
    InOwnProcess("KryInstallPath", nullptr, [this] {
        // The example is sound, and yet it is refused: with no KryInstallPath at all the file is
        // not read unchecked, as it is with an installation folder that is empty.
        EXPECT_FALSE(Build(ExampleFile("cave4.xml")));
        // The request is the bare key, since the words that belong to it cannot be found. The
        // diagnostic names the catalogue that holds them.
        EXPECT_THAT(Reasons(), ElementsAre(AllOf(Field(&Reason::request, "XMLERR_0001"),
                                                 Says("XMLERR_0001", "QoSUIErrorCatalog.txt", "set KryInstallPath"))));
    });
}

TEST_F(RefusalReason, AFileReadInTheEarlierFormatWhoseDevicesCannotBeReadIsRefusedWithMoreThanTheWarning) {
    // Unchecked, the misspelt section counts as absent, and nothing but the warning would say why the CAVE is refused.
    std::string content = Edited({"", "\"QoConfiguration_v1.xsd\"", "\"QoConfiguration_v1.xsd \""});
    // Renames the opening and the closing tag alike, so that the file stays well formed and the
    // missing section is its only other fault. The character after "<" tells which of the two is
    // being replaced.
    for (const char* const tag : {"<InputDevices>", "</InputDevices>"})
        content.replace(content.find(tag), std::string(tag).size(), tag[1] == '/' ? "</InputDevice>" : "<InputDevice>");
    EXPECT_FALSE(Build(SetUpFile(content)));
    EXPECT_THAT(Reasons(),
                ElementsAre(Field(&Reason::key, "EarlierFormatERR_0001"), Field(&Reason::key, "XMLERR_0001")));
}

TEST_F(RefusalReason, AFileReadInTheEarlierFormatIsToldOnceWithItsRootAndTheSchemaLocationToWrite) {
    // A trailing space, another version and another case: the name has to match exactly, and each
    // of these counts as the earlier format.
    for (const std::string location : {"QoConfiguration_v1.xsd ", "QoConfiguration_v2.xsd", "qoconfiguration_v1.xsd"}) {
        SCOPED_TRACE(location);
        const std::string content = Edited({"", "\"QoConfiguration_v1.xsd\"", '"' + location + '"'});
        const KryUnicodeString file = SetUpFile(content);
        // Must run: reading in the earlier format is a warning and does not refuse the set-up.
        RunSetUp(file);
        EXPECT_THAT(Reasons(), ElementsAre(Says("EarlierFormatERR_0001",
                                                file.Utf8() + LineOf(content, "xsi:noNamespaceSchemaLocation"),
                                                "is \"" + location + "\", not \"QoConfiguration_v1.xsd\"",
                                                "not checked against the schema",
                                                "write xsi:noNamespaceSchemaLocation=\"QoConfiguration_v1.xsd\"")));
        // Asks the manager directly, because Reason leaves out the type of an error.
        std::vector<KryError*> errors;
        ErrorManager().GetErrorsList(errors);
        EXPECT_EQ(errors.at(0)->GetInformationOnErrorType(), KryErrorType::Warning);
        ErrorManager().Reset();
    }

    // The unedited example names the schema correctly and must leave no reason behind.
    RunSetUp(ExampleFile("cave4.xml"));
    EXPECT_THAT(Reasons(), testing::IsEmpty());
}

TEST_F(RefusalReason, AWallRecordsAFaultOfItsFileOnceAtEachActivation) {
    // The wall needs its gamepad to start. Without it a missing device would be recorded besides
    // the fault of the file.
    const auto gamepad = QoSimulatedDevice::PlugGamepad();
    const Edit edits[] = {
        {"malformed", "</DeviceMapping>", "</DeviceMaping>"},
        {"misspelt element", "<ButtonMapping button=\"Pad.BACK\"", "<ButtonMaping button=\"Pad.BACK\""},
        {"earlier format", "\"QoConfiguration_v1.xsd\"", "\"QoConfiguration_v1.xsd \""},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        const std::string content = Edited(edit, "wall.xml");
        const KryUnicodeString file = SetUpFile(content);
        // Of the three faults, the earlier format is the one with which a wall still starts.
        // Comparing with a std::string compares the letters and not the pointers.
        const bool runs = edit.name == std::string("earlier format");
        // Each round builds a new factory and a new wall from the same file, so the count of
        // repeats is kept by the error manager and not by the wall.
        for (std::size_t activation = 1; activation <= 2; ++activation) {
            EXPECT_EQ(ActivateWall(file), runs ? S_OK : E_FAIL);
            // The same fault again is a repeat of the first error.
            const std::vector<Reason> reasons = Reasons();
            // The list stays at one entry while its count goes from 1 to 2, which is what tells a
            // repeat from a second error.
            ASSERT_EQ(reasons.size(), 1U);
            EXPECT_EQ(reasons.back().times, activation);
            EXPECT_THAT(reasons.back().diagnostic, HasSubstr(file.Utf8() + LineOf(content, edit.replacement)));
        }
        ErrorManager().Reset();
    }
}

TEST_F(RefusalReason, AnEntryOfTheFileThatIsAtFaultIsNamedWithTheFileAndItsLine) {
    const struct {
        Edit edit;
        const char* key;
        // The entry as the message spells it, up to the " at " after which the file and line
        // follow.
        const char* words;
    } cases[] = {
        {{"mapping", "analog=\"Wand.aStickY\"", "analog=\"Wand.aStickZ\""},
         "InvalidElementInConfERR_0001",
         "the entry Wand.aStickZ(MoveBF ) at "},
        {{"navigation", "axis=\"RightHand.ZAxis\" speed=\"3\"", "axis=\"LeftFoot.ZAxis\" speed=\"3\""},
         "InvalidElementInConfERR_0001",
         "the entry Fly.MoveBF(Translate, LeftFoot.ZAxis, 3) at "},
        {{"range", "minValue=\"0.1\" maxValue=\"10\"", "minValue=\"10\" maxValue=\"0.1\""},
         "MinMaxERR_0001",
         "the entry Fly.ScaleRange(LimitScale, 10, 0.1) at "},
        {{"tracker mapping", "tracker=\"Tracking.headTracker\"", "tracker=\"Trakcing.headTracker\""},
         "InvalidElementInConfERR_0001",
         "the entry (Track, Head) at "},
        // The selection, which goes without that tracker, says nothing more.
        {{"tracker mapping of the laser", "tracker=\"Tracking.wandTracker\"", "tracker=\"Trakcing.wandTracker\""},
         "InvalidElementInConfERR_0001",
         "the entry (Track, RightHand) at "},
        {{"turn without a direction", "<Transform name=\"Turn\" type=\"Rotate\" axis=\"User.YAxis\"",
          "<Transform name=\"Turn\" type=\"Rotate\" axis=\"User.float3(0, 0, 0)\""},
         "InvalidElementInConfERR_0001",
         "the entry Walk.Turn(Rotate, User.float3(0, 0, 0), Head.Origin, 0.6) at "},
        // libxml2 keeps 16 bits of a line.
        {{"far down the file", "<AnalogMapping analog=\"Wand.aStickY\"",
          "<!--" + std::string(70'000, '\n') + "--><AnalogMapping analog=\"Wand.aStickZ\""},
         "InvalidElementInConfERR_0001",
         "the entry Wand.aStickZ(MoveBF ) at "},
    };
    for (const auto& [edit, key, words] : cases) {
        SCOPED_TRACE(edit.name);
        const std::string content = Edited(edit);
        const KryUnicodeString file = SetUpFile(content);
        // None of these faults refuses the set-up; the entry at fault is reported and the rest
        // runs.
        RunSetUp(file);
        // Starts after the last "<" of the replacement. In the last case this skips the comment of
        // 70,000 line breaks, so that the line expected is the mapping's and not the comment's.
        // With no "<", rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
        const std::string named = edit.replacement.substr(edit.replacement.rfind('<') + 1);
        EXPECT_THAT(Reasons(), ElementsAre(Says(key, words + file.Utf8() + LineOf(content, named) + " ")));
        ErrorManager().Reset();
    }

    const std::string glove = Edited({"", "type=\"VRPN\" alias=\"Wand\"", "type=\"Glove\" alias=\"Wand\""});
    const KryUnicodeString gloveFile = SetUpFile(glove);
    // A type of device that is not known refuses the CAVE, unlike the entries above. The fault of
    // the entry comes first, then the summary of the devices.
    EXPECT_FALSE(Build(gloveFile));
    EXPECT_THAT(Reasons(), ElementsAre(Says("InputDevicesERR_0001", "In InputDevices/Device at " + gloveFile.Utf8() +
                                                                        LineOf(glove, "type=\"Glove\"") + ", \"Wand\""),
                                       Says("DeviceERR_0001")));
    ErrorManager().Reset();

    // The wall expects a file of its own kind.
    const KryUnicodeString cave = ExampleFile("cave4.xml");
    // The wrong kind of set-up is reported but does not stop the wall from starting.
    EXPECT_EQ(ActivateWall(cave), S_OK);
    EXPECT_THAT(Reasons(),
                ElementsAre(Says("ScenarioTypeERR_0001", "the SUIScenario element at " + cave.Utf8() +
                                                             LineOf(ReadWholeFile(cave.Utf8()), "<SUIScenario ") +
                                                             " has the type \"CAVE\"")));
}

TEST_F(RefusalReason, AWordOfTheFileReachesTheReasonWithItsControlBytesEscaped) {
    // The references stand for a carriage return, a tab, the delete character and U+009B. The last
    // takes two bytes in UTF-8, c2 and 9b, so it comes back as two escapes.
    std::string content = Edited({"", "<Screen name=\"Front\"", "<Screen name=\"Fr&#13;&#9;ont&#127;&#155;[2J\""});
    // The 10 is the length of "int2(0, 0)". Moved to 9000, the screen is refused, which is what
    // brings its name into a reason.
    content.replace(content.find("int2(0, 0)"), 10, "int2(9000, 0)");
    EXPECT_FALSE(Build(SetUpFile(content)));
    // A second way into a reason: a mapping to an unknown name, in a set-up that runs. The errors
    // are not reset in between, so both reasons are checked together.
    RunSetUp(SetUpFile(Edited({"", "analog=\"Wand.aStickY\"", "analog=\"Wand.a&#10;&#155;[31m\""})));

    const std::vector<Reason> reasons = Reasons();
    ASSERT_THAT(reasons, ElementsAre(Says("ScreenERR_0001", "The screen \"Fr\\x0d\\x09ont\\x7f\\xc2\\x9b[2J\""),
                                     Says("InvalidElementInConfERR_0001", "refers to \"Wand.a\\x0a\\xc2\\x9b[31m\"")));
    for (const Reason& reason : reasons) {
        const std::string text = reason.request + reason.diagnostic;
        // Line breaks are let through because diagnostics have their own, as between the devices
        // requested and opened. The cast is needed since iscntrl takes no negative values, which
        // bytes above 127 may be.
        const auto isControl = [](char iByte) {
            return iByte != '\n' && std::iscntrl(static_cast<unsigned char>(iByte));
        };
        EXPECT_TRUE(std::ranges::none_of(text, isControl)) << text;
    }
}

TEST_F(RefusalReason, AModelFileThatCannotBeReadIsNamedWithItsLineAndWhy) {
    const std::string crate = WriteTestFile("crate.wvr", "wvr 1\nv 0 0 \x1b[2J\n").string();
    const CapturedChecks checks;
    const KryRepOwner<Kry3DBagRep> model(KryReadWvr(crate));
    EXPECT_FALSE(model.Get());
    EXPECT_THAT(Reasons(), ElementsAre(AllOf(Says("ModelFileERR_0001",
                                                  crate + ", line 2: \"\\x1b[2J\" is not a number between -1e9 and 1e9",
                                                  "Correct the file"),
                                             Field(&Reason::request, HasSubstr("A model file could not be read")))));

    ErrorManager().Reset();
    // In the folder of the file just written, so that the folder exists and only the file is
    // missing.
    const std::string missing = (std::filesystem::path(crate).parent_path() / "no-such-crate.wvr").string();
    EXPECT_FALSE(KryRepOwner<Kry3DBagRep>(KryReadWvr(missing)).Get());
    EXPECT_THAT(Reasons(), ElementsAre(Says("ModelFileMissingERR_0001", missing + ": there is no such file",
                                            "Correct the path, or put the file there")));
}

TEST_F(RefusalReason, ASettingOfAFileBuiltSetUpThatIsRefusedOrMissingIsNamedWithWhatToGive) {
    const KryUnicodeString file = ExampleFile("cave4.xml");
    {
        // The conditions that the two refused settings below break, one for the eye distance and
        // one for the scale.
        const ExpectedChecks checks{"iDist>0.", "iScale>0."};
        const auto cave = qoAdopt(
            QoSUIGenericMultipipeScenarioFactory_Create(viewer.Get(), QoISUIScenarioMultipipe::Mode::Hmd, file));
        cave->PupillaryDistance(-65);
        // Given a CAVE's file, which does no harm here: the factory only takes a setting and
        // builds no wall.
        const auto wall = qoAdopt(QoSUIWallScenarioFactory_Create(viewer.Get(), file));
        wall->ManualScale(0);
    }
    QoDictionary settings;
    settings.Set(QoSUICaveScenarioKey::FILENAME, file);
    settings.Set(QoSUICaveScenarioKey::IPD, -65);
    settings.Set(QoSUICaveScenarioKey::SPEED, 0.0);
    {
        // The first call breaks the condition on the scenario mode; the second has the mode and
        // breaks those on the eye distance and the speed.
        const ExpectedChecks checks{"iParameters.ContainsKey(QoSUICaveScenarioKey::SCENARIOMODE)", "iDist>0.",
                                    "iSpeed>0."};
        // Stops at the missing mode: the bad eye distance and speed are recorded once in the list
        // below, by the second call.
        EXPECT_FALSE(qoAdopt(QoSUIGenericMultipipeScenarioFactory_CreateFrom(viewer.Get(), settings)));
        settings.Set(QoSUICaveScenarioKey::SCENARIOMODE, 1);
        // A value that is refused does not prevent the factory, which keeps the earlier value
        // instead; a missing mode does.
        EXPECT_TRUE(qoAdopt(QoSUIGenericMultipipeScenarioFactory_CreateFrom(viewer.Get(), settings)));
    }
    const std::string kept = ". As it is, the setting keeps its earlier value.";
    EXPECT_THAT(
        Reasons(),
        ElementsAre(Says("SettingValueERR_0001", "PupillaryDistance is -65: give an eye distance above 0 mm" + kept),
                    Says("SettingValueERR_0001", "ManualScale is 0: give a model scale above 0" + kept),
                    Says("SettingMissingERR_0001", "The dictionary has no SCENARIOMODE: give the scenario mode",
                         "As it is, no factory is made."),
                    Says("SettingValueERR_0001", "IPD is -65: give an eye distance above 0 mm" + kept),
                    Says("SettingValueERR_0001", "SPEED is 0: give a navigation speed above 0" + kept)));

    // An eye distance above 0 that is no person's is taken, and told.
    ErrorManager().Reset();
    // Above 0, so it passes the condition that -65 broke, and it is used in spite of the warning.
    // The message prints it as 1e+06.
    settings.Set(QoSUICaveScenarioKey::IPD, 1000000);
    {
        // Only the speed breaks a condition now, as the dictionary still holds its 0 from before.
        const ExpectedChecks checks{"iSpeed>0."};
        EXPECT_TRUE(qoAdopt(QoSUIGenericMultipipeScenarioFactory_CreateFrom(viewer.Get(), settings)));
    }
    EXPECT_THAT(Reasons(),
                ElementsAre(Says("SettingValueERR_0001",
                                 "IPD is 1e+06: give the distance between a person's eyes, from 40 to 90 mm. As it is, "
                                 "it is taken, in whole millimetres, and the eyes are placed that far apart."),
                            Says("SettingValueERR_0001", "SPEED is 0")));
}

} // namespace
