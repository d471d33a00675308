#include "platform/ifacekit/QoISUIErrorManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/ifacekit/factories/QoISUIGenericMultipipeScenarioFactory.h"
#include "platform/objkit/KryModeler.h"
#include "scenarios/hosted/MultipipeHost.h"
#include "support/OwnProcess.h"
#include "support/SetUpFiles.h"

#include <algorithm>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// An error as an application prints it.
struct Reason {
    std::string key;
    std::string request;
    std::string diagnostic;
};

QoISUIErrorManager& ErrorManager() {
    void* manager = nullptr;
    KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory")
        ->GetSingleton(QoISingletonFactory::kSUIErrorManagerId, &manager);
    return *static_cast<QoISUIErrorManager*>(manager);
}

std::vector<Reason> Reasons() {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    std::vector<Reason> reasons;
    for (const KryError* error : errors)
        reasons.push_back(
            {error->GetMsgId().ConvertToChar(), error->GetNLSRequest().Utf8(), error->GetNLSDiagnostic().Utf8()});
    return reasons;
}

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
    const char* name;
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
        return factory ? factory->BuildScenario() : nullptr;
    }

    /// Starts the set-up, which must run, and stops it again.
    void RunSetUp(const KryUnicodeString& iFile) {
        const CapturedChecks checks;
        ASSERT_TRUE(Start(Build(iFile)));
        Stop();
    }

    /// The file, with the text replaced.
    static std::string Edited(const Edit& iEdit) {
        std::string content = ReadWholeFile(ExampleFile("cave4.xml").Utf8());
        const std::size_t position = content.find(iEdit.text);
        EXPECT_NE(position, std::string::npos) << iEdit.text;
        return content.replace(position, iEdit.text.size(), iEdit.replacement);
    }

    const CaveHardware hardware;
};

TEST_F(RefusalReason, AFileThatIsNotWellFormedOrBreaksTheSchemaIsNamedWithItsLineAndWhy) {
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
        ASSERT_EQ(reasons.size(), 2U);
        EXPECT_EQ(reasons[1].key, "XMLERR_0001");
        EXPECT_THAT(reasons[0].diagnostic, HasSubstr(file.Utf8() + LineOf(content, edit.replacement) + ": "));
        ErrorManager().Reset();
    }
}

TEST_F(RefusalReason, AFileThatDoesNotExistIsNamed) {
    EXPECT_FALSE(Build("no-such-room.xml"));
    EXPECT_THAT(Reasons(), ElementsAre(Says("ConfigurationFileERR_0001", "\"no-such-room.xml\" does not exist")));
}

TEST_F(RefusalReason, ADeviceThatIsNotPluggedInIsNamedWithItsAddress) {
    hardware.wand->Unplug();
    EXPECT_FALSE(Build(ExampleFile("cave4.xml")));
    EXPECT_THAT(Reasons(), ElementsAre(Says("DeviceERR_0001", "Devices requested: VRPN VRPN\nDevices opened: VRPN\n"),
                                       Says("DeviceMissingERR_0001", "The VRPN device \"Wand\"",
                                            "service \"Wand0\" on localhost, port 3883", "Plug it in")));
}

TEST_F(RefusalReason, AMappingOrInteractionThatNamesNothingIsRecordedOnce) {
    RunSetUp(SetUpFile(Edited({"", "analog=\"Wand.aStickY\"", "analog=\"Wand.aStickZ\""})));
    EXPECT_THAT(Reasons(), ElementsAre(Says("InvalidElementInConfERR_0001", "\"Wand.aStickZ\"")));

    ErrorManager().Reset();
    RunSetUp(SetUpFile(Edited({"", "axis=\"RightHand.float3(0, 0, -1)\"", "axis=\"RigthHand.float3(0, 0, -1)\""})));
    EXPECT_THAT(Reasons(), ElementsAre(Says("InvalidElementInConfERR_0001", "\"RigthHand\"")));
}

TEST_F(RefusalReason, AnIncompleteSelectionSaysWhatItLacks) {
    const Edit edits[] = {
        {"no aim mapped", "<AnalogMapping analog=\"Wand.aTrigger\" action=\"SelectionPreactivation\"/>", ""},
        {"no aim", "<Action name=\"SelectionPreactivation\" state=\"Preactivate\"/>", ""},
        {"no trigger mapped", "<ButtonMapping button=\"Wand.bTrigger\" action=\"SelectionActivation\"/>", ""},
        {"no trigger", "<Action name=\"SelectionActivation\" state=\"Activate\"/>", ""},
        {"no axis", "axis=\"RightHand.float3(0, 0, -1)\"", ""},
    };
    const char* const lacks[] = {"an AnalogMapping in DeviceMapping whose action is \"SelectionPreactivation\"",
                                 "an Action whose state is \"Preactivate\"",
                                 "a ButtonMapping in DeviceMapping whose action is \"SelectionActivation\"",
                                 "an Action whose state is \"Activate\"", "an axis on an entity of the room"};
    for (std::size_t index = 0; index < std::size(edits); ++index) {
        SCOPED_TRACE(edits[index].name);
        RunSetUp(SetUpFile(Edited(edits[index])));
        EXPECT_THAT(Reasons(),
                    ElementsAre(AllOf(Says("IncompleteInteractionERR_0001",
                                           "The InteractionMode \"SelectionInteraction\" of type Select", lacks[index]),
                                      Field(&Reason::request, HasSubstr("\"SelectionInteraction\"")))));
        ErrorManager().Reset();
    }
}

TEST_F(RefusalReason, AnInstallationWithoutTheSchemaSaysOnceThatTheFileIsReadUnchecked) {
    // A folder that holds nothing of the library's, neither the schema nor the words of the messages.
    InOwnProcess("KryInstallPath", std::getenv("TMPDIR"), [this] {
        const std::string installation = std::getenv("KryInstallPath");
        const KryUnicodeString file = SetUpFile(Edited({"", "<TrackerMapping tracker=\"Tracking.wandTracker\"",
                                                        "<TrackerMaping tracker=\"Tracking.wandTracker\""}));
        RunSetUp(file);
        EXPECT_THAT(Reasons(), ElementsAre(Says("UnvalidatedERR_0001", "[" + file.Utf8() + "]",
                                                "[" + installation + "/resources/xsd/QoConfiguration_v1.xsd] [" +
                                                    installation + "]",
                                                "set KryInstallPath")));
    });
}

TEST_F(RefusalReason, WithoutAnInstallationTheMessagesSayWhereTheirWordsAre) {
    InOwnProcess("KryInstallPath", nullptr, [this] {
        EXPECT_FALSE(Build(ExampleFile("cave4.xml")));
        EXPECT_THAT(Reasons(), ElementsAre(AllOf(Field(&Reason::request, "XMLERR_0001"),
                                                 Says("XMLERR_0001", "QoSUIErrorCatalog.txt", "set KryInstallPath"))));
    });
}

} // namespace
