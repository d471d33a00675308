/*
 * Loads small configuration files through QoSUIConfigurationParserBase and checks which of them
 * the schema refuses and how the sections of an earlier file are rewritten on the way in. Load
 * hands each test the root element, and Rows flattens the elements below it into strings that
 * compare in one go. The tests that change environment variables run inside InOwnProcess, because
 * a setting read at the first load can outlast a later change to it.
 */
#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "platform/devcore/QoDOMHelpers.h"
#include "support/Checks.h"
#include "support/OwnProcess.h"
#include "support/SetUpFiles.h"

#include <gmock/gmock.h>

using namespace QoDOMHelpers;
using testing::ElementsAre;

namespace {

/// Null when the file does not load.
KryIDOMElement_var Load(const KryUnicodeString& iFile, bool iValidate = true, bool iRetry = true) {
    KryIDOMDocument_var document;
    const HRESULT result = QoSUIConfigurationParserBase(iFile).LoadDocument(document, iValidate, iRetry);
    // Ties the two answers together for each load made here: S_OK has to come with a document and
    // E_FAIL without one, so the tests need look only at the returned element.
    EXPECT_EQ(result, document ? S_OK : E_FAIL);
    return GetDocumentElement(document);
}

// Serves as a probe for validation: the misspelt attribute breaks the schema, so this file is
// refused when validation takes place and loads when it is left out.
KryUnicodeString InvalidFile() {
    return EditedExample("cave4.xml", "physicalSize", "physicalSise");
}

/// For each element of that name, the values of some attributes, separated by bars.
std::vector<std::string> Rows(const KryIDOMElement_var& iRoot, const char* iName,
                              std::initializer_list<const char*> iAttributes) {
    std::vector<std::string> rows;
    for (const auto& element : GetElements(iRoot, iName)) {
        std::string& row = rows.emplace_back();
        // The bar follows each value, so an attribute without one still holds its place: D.y, Move
        // and Aim with two empty values behind them give "D.y|Move|Aim|||". A missing attribute
        // and an empty one look the same in a row.
        for (const char* const attribute : iAttributes)
            row += GetAttribute(element, attribute).Utf8() + "|";
    }
    return rows;
}

TEST(DocumentLoading, HoldsACurrentFileToTheSchema) {
    // The schema is strict about names, flags and numbers, so a decimal comma or a float3 of two
    // numbers is refused. It lets through repeated sections, loose spacing and unknown type names,
    // which are left to the section parsers.
    const struct {
        const char* text;
        const char* replacement;
        bool loads;
    } edits[] = {{"<Head ", "<Heat ", false},
                 {"physicalSize", "physicalSise", false},
                 {"mainScreen=\"true\"", "mainScreen=\"yes\"", false},
                 {"float3(0, 1700, 0)", "float3(0, 1700)", false},
                 {"int2(0, 0)", "int2(0.5, 0)", false},
                 {"speed=\"1.5\"", "speed=\"1,5\"", false},
                 {"mainScreen=\"true\"", "passiveStereoscopy=\" left\"", false},
                 {"</SUI>", "", false},
                 {"</Navigation>", "</Navigation><Navigation/><DeviceMapping/><RenderingOptions/>", true},
                 {"float3(0, 1700, 0)", " float3( .5,1.7e3 , -0. )", true},
                 {"type=\"Translate\"", "type=\"Examine\"", true},
                 {"type=\"LimitScale\"", "type=\"\"", true}};
    for (const auto& [text, replacement, loads] : edits)
        EXPECT_EQ(bool(Load(EditedExample("cave4.xml", text, replacement))), loads) << replacement;

    EXPECT_TRUE(Load(InvalidFile(), false));
    EXPECT_FALSE(Load(ExampleFile("cave4-old.xml"), true, false)) << "without a retry, the refusal stands";
}

TEST(DocumentLoading, UpgradesTheFirstSectionsOfAnEarlierFile) {
    // The second DeviceMapping and the second Navigation are here to show that they stay as
    // written, since the upgrade touches the first of each.
    const auto root = Load(UnvalidatedFile(R"(
        <DeviceMapping>
          <AxisMapping axis="D.x" transform="Turn" inverted="false"/>
          <AxisMapping axis="D.y" transform="Move" action="Aim"/>
          <AnalogMapping analog="D.z" name="Zoom"/>
          <TrackerMapping action="Track"/> <TrackerMapping action="" type="Kept"/>
          <ButtonMapping action="Select"/> <ButtonMapping action="SwitchInteractionMode"/>
        </DeviceMapping>
        <DeviceMapping><AxisMapping axis="D.late" transform="Move" inverted="true"/></DeviceMapping>
        <Navigation>
          <NavigationMode><Transform name="Turn"/><Transform name="Move"/></NavigationMode>
          <NavigationMode><Transform name="Turn" inverted="false"/></NavigationMode>
        </Navigation>
        <Navigation><NavigationMode><Transform name="Turn"/></NavigationMode></Navigation>)"));

    // An AxisMapping becomes an AnalogMapping behind the one already there, with its axis as
    // analog and without its inverted flag. The name of an existing AnalogMapping moves to
    // transform.
    EXPECT_THAT(Rows(root, "AnalogMapping", {"analog", "transform", "action", "name", "inverted"}),
                ElementsAre("D.z|Zoom||||", "D.x|Turn||||", "D.y|Move|Aim|||"));
    EXPECT_THAT(Rows(root, "AxisMapping", {"axis"}), ElementsAre("D.late|"));
    EXPECT_THAT(Rows(root, "TrackerMapping", {"action", "type"}), ElementsAre("|Track|", "|Kept|"));
    // The action SwitchInteractionMode moves to type, while Select stays an action.
    EXPECT_THAT(Rows(root, "ButtonMapping", {"action", "type"}), ElementsAre("Select||", "|SwitchInteractionMode|"));
    // The mapping of Turn says inverted="false", and both Turn transforms of the first Navigation
    // end up with "true", even the one that had "false" written. The first mapping of Move has no
    // such flag, so its transform gets none.
    EXPECT_THAT(Rows(root, "Transform", {"inverted"}), ElementsAre("true|", "|", "true|", "|"));
}

TEST(DocumentLoading, UpgradesAValidFileThatNamesAnotherSchema) {
    const auto root = Load(SetUpFile(R"(
        <SUIScenarioConfiguration xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
                                  xsi:noNamespaceSchemaLocation="qoconfiguration_v1.xsd">
          <DeviceMapping><ButtonMapping button="D.b" action="SwitchNavigationMode"/></DeviceMapping>
        </SUIScenarioConfiguration>)"));
    EXPECT_THAT(Rows(root, "ButtonMapping", {"type"}), ElementsAre("SwitchNavigationMode|"));
}

/// Makes the test's directory the installation, and answers the folder of its schemas.
std::filesystem::path UseOwnInstallation() {
    SetTestEnvironment("KryInstallPath", KryGetTempDirectory().ConvertToChar());
    return std::filesystem::path(KryGetTempDirectory().Utf8()) / "resources/xsd";
}

TEST(DocumentLoadingDeathTest, SkipsValidationWhenTheEnvironmentSaidSoAtFirst) {
    // The second load runs after the variable was given a null value and still accepts the invalid
    // file, so the choice made at the first load holds for the rest of the process.
    InOwnProcess("QO_DISABLE_CONFIGURATION_SCHEMA", "", [] {
        EXPECT_TRUE(Load(InvalidFile()));
        SetTestEnvironment("QO_DISABLE_CONFIGURATION_SCHEMA", nullptr);
        EXPECT_TRUE(Load(InvalidFile()));
    });
}

TEST(DocumentLoadingDeathTest, LoadsNothingWithoutAnInstallation) {
    InOwnProcess("KryInstallPath", nullptr, [] {
        const ExpectedChecks checks{"INSTALL_PATH"};
        EXPECT_FALSE(Load(ExampleFile("cave4.xml")));
    });
}

TEST(DocumentLoadingDeathTest, LoadsWithoutValidationUntilTheSchemaIsInstalled) {
    InOwnProcess("QO_Configuration_XSDName", nullptr, [] {
        // The installation has to be switched before the first load. A schema that is not found is
        // not remembered: the same file that loads here is refused as soon as the schema has been
        // written.
        const std::filesystem::path schemas = UseOwnInstallation();
        const ExpectedChecks checks{"spSchemaSource"};
        EXPECT_TRUE(Load(InvalidFile()));
        WriteTestFile(schemas / "QoConfiguration_v1.xsd",
                      ReadWholeFile(SourceDirectory() / "resources/xsd/QoConfiguration_v1.xsd"));
        EXPECT_FALSE(Load(InvalidFile()));
    });
}

TEST(DocumentLoadingDeathTest, HoldsEarlierFilesToAChosenSchemaToo) {
    InOwnProcess("QO_Configuration_XSDName", "Site.xsd", [] {
        // This schema declares nothing but a SetUp element, so the earlier example cannot satisfy
        // it, even with the retry that Load allows by default.
        WriteTestFile(UseOwnInstallation() / "Site.xsd", R"(
            <xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"><xs:element name="SetUp"/></xs:schema>)");
        EXPECT_TRUE(Load(UnvalidatedFile("<SUI/>")));
        EXPECT_FALSE(Load(ExampleFile("cave4-old.xml")));
    });
}

} // namespace
