/*
 * Parses the model section of example and generated files into an interaction context, then checks
 * the users, hands and screens that come out and the faults recorded on the way. Parse takes the
 * scenario type that the caller expects, and ParseContext wraps a fragment in the elements around
 * an InteractionContext. The result code and the model are separate answers: a parse can fail and
 * still leave a model, or succeed and leave none. Recorded faults pile up until the error handler
 * is reset, so tests with several parses either reset it or count on the order.
 */
#include "configuration/parsers/QoSUIInteractionContextConfigurationParser.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/RecordedErrors.h"
#include "support/SetUpFiles.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ModelSection : public testing::Test {
protected:
    HRESULT Parse(const KryUnicodeString& iFile, const char* iType = "") {
        return QoSUIInteractionContextConfigurationParser(iFile).Parse(m_context, iType);
    }

    HRESULT ParseContext(const std::string& iContent, const std::string& iAttributes = "") {
        return Parse(UnvalidatedFile("<SUI><SUIScenario><InteractionContext " + iAttributes + ">" + iContent +
                                     "</InteractionContext></SUIScenario></SUI>"));
    }

    // Reaches the screens of the room only; those of a head are counted through the head itself.
    // It needs a parse that left a model.
    QoUnknownPtr<QoSUIScreen> Screen(unsigned int iIndex) const {
        return m_context->PhysicalEnvironment()->Screen(iIndex);
    }

    // A parse replaces the model instead of adding to it: after each case of a loop the room has
    // one screen again.
    QoUnknownPtr<QoSUIInteractionContext> m_context;
};

TEST_F(ModelSection, StandsTheExampleCaveInTheSceneWithItsScreensFacingInwards) {
    // Has to stay alive during the parse. Without it the same example fails, as its four screens
    // then lie off the displays.
    const CaveHardware hardware;
    ASSERT_EQ(Parse(ExampleFile("cave4.xml"), "CAVE"), S_OK);
    EXPECT_THAT(RecordedErrors(), IsEmpty());

    const auto user = m_context->User();
    EXPECT_TRUE(IsNear(user->Head()->GetVirtualGlobalPose(), {0, -4000, 1700}));
    EXPECT_TRUE(user->Head()->Cyclops()->Eye(QoSUISide::Right));
    EXPECT_EQ(user->Hand(QoSUISide::Left)->GetName(), "LeftHand");
    EXPECT_TRUE(IsNear(user->Hand(QoSUISide::Right)->GetPhysicalLocalMatrix(), PoseAt(250, 1100, -300)));
    EXPECT_EQ(user->Controller(QoSUISide::Right)->GetName(), "RightController");

    ASSERT_EQ(m_context->PhysicalEnvironment()->GetScreenCount(), 4U);
    for (unsigned int index = 0; index < 4; ++index) {
        // The third column is the direction a screen faces, and it must equal the unit vector from
        // the screen's origin to the middle of the room. A wall with its origin at (-1500, 1200,
        // 0), for instance, would have to face (1, 0, 0).
        const KryMathTransformation roomFromScreen = Screen(index)->GetPhysicalGlobalMatrix();
        const KryMathVector toMiddleOfRoom = KryMathPoint(0, 1200, 0) - roomFromScreen.GetOrigin();
        EXPECT_TRUE(IsNear(roomFromScreen.GetColumn(2), toMiddleOfRoom.Normalized())) << Screen(index)->GetName();
        EXPECT_EQ(Screen(index)->IsMainScreen(), index == 0);
    }
    // The size is in millimetres and the resolution in pixels, here 2 millimetres to a pixel. The
    // position is where the screen starts on the desktop: 1500 for this second screen, 4500 for
    // the floor, which is the fourth.
    EXPECT_EQ(Screen(1)->PhysicalSize(), std::pair(3000.0, 2400.0));
    EXPECT_EQ(Screen(1)->DisplayResolution(), QoSUIScreen::Pixels(1500, 1200));
    EXPECT_EQ(Screen(1)->DisplayPosition(), QoSUIScreen::Pixels(1500, 0));
}

TEST_F(ModelSection, FailsForEachScreenOfTheRoomThatLiesOffTheDisplays) {
    EXPECT_EQ(Parse(ExampleFile("cave4.xml")), E_FAIL);
    // The screens are built although the parse fails, one fault for each of them.
    EXPECT_EQ(m_context->PhysicalEnvironment()->GetScreenCount(), 4U);
    ASSERT_THAT(RecordedErrorKeys(), AllOf(SizeIs(4), Each("ScreenERR_0001")));
    EXPECT_THAT(RecordedErrors()[3].diagnostic,
                HasSubstr("\"Floor\", with the resolution (1500, 1500) at the position (4500, 0)"));
}

TEST_F(ModelSection, OnlyRecordsAHeadScreenOffTheDisplaysAndAForeignType) {
    // The same fault that fails a parse for a screen of the room is merely recorded for a screen
    // on a head.
    EXPECT_EQ(ParseContext("<User><Head><Screen displayResolution='int2(9000, 10)'/></Head></User>"), S_OK);
    EXPECT_EQ(m_context->User()->Head()->GetScreenCount(), 1U);

    EXPECT_EQ(Parse(ExampleFile("wall.xml"), "CAVE"), S_OK);
    EXPECT_TRUE(m_context);
    // Nothing is reset between the two parses, so the first key comes from the head screen and the
    // second from the wall that was read as a CAVE.
    ASSERT_THAT(RecordedFaultKeys(), ElementsAre("ScreenERR_0001", "ScenarioTypeERR_0001"));
    EXPECT_EQ(RecordedFaults()[1].type, KryErrorType::Warning);
    EXPECT_THAT(RecordedFaults()[1].diagnostic,
                testing::ContainsRegex("CAVE.* expected.*SUIScenario element at .*/wall.xml, line [0-9]+ has the type "
                                       "\"Immersive Wall\""));
}

TEST_F(ModelSection, TreatsUnknownAndMissingScreenValuesAsAbsent) {
    // The second monitor lies to the left of the main one, which makes the negative
    // displayPosition of the third screen a valid place.
    VisDisplayInfo::SetMonitors({{"Main", {0, 0, 1920, 1080}}, {"Left", {-1920, 0, 1920, 1080}}});
    ASSERT_EQ(ParseContext(R"x(<PhysicalEnvironment>
        <Screen mainScreen="yes" activeStereoscopy="1" passiveStereoscopy="both" physicalSize="3000x2400"/>
        <Screen activeStereoscopy="true" passiveStereoscopy="both" displayResolution="int2(800, 600)"/>
        <Screen activeStereoscopy="true" passiveStereoscopy="left" displayPosition="int2(-1920, 0)"/>
        <Screen passiveStereoscopy="right"/>
        <Screen passiveStereoscopy="sideBySide"/>
      </PhysicalEnvironment>)x"),
              S_OK);
    EXPECT_FALSE(Screen(0)->IsMainScreen());
    EXPECT_EQ(Screen(0)->PhysicalSize(), std::pair(0.0, 0.0));
    std::vector<QoStereoscopyMode> modes;
    for (unsigned int index = 0; index < 5; ++index)
        modes.push_back(Screen(index)->GetStereoscopyMode());
    // Only "true" switches active stereoscopy on, so the "1" of the first screen counts for
    // nothing. An unknown passive value such as "both" leaves the active setting in force, while a
    // known one wins over it, as the third screen shows.
    EXPECT_THAT(modes, ElementsAre(e_QO_Stereoscopy_None, e_QO_Stereoscopy_Active, e_QO_Stereoscopy_Passive_Left,
                                   e_QO_Stereoscopy_Passive_Right, e_QO_Stereoscopy_Passive_SideBySide));
}

TEST_F(ModelSection, PlacesHandsOnlyForAUserWithExactlyOneHead) {
    ASSERT_EQ(ParseContext(R"(
        <User><Head/><Hand type="left" name="first"/><Hand type="left" name="second"/><Hand name="untyped"/></User>
        <User><Head/><Head/><Hand name="unplaced"/></User>)",
                           "virtualScaling='2'"),
              S_OK);
    // Of two left hands the later one stays, and a hand without a type becomes the right one.
    EXPECT_EQ(m_context->User(0)->Hand(QoSUISide::Left)->GetName(), "second");
    EXPECT_EQ(m_context->User(0)->Hand(QoSUISide::Right)->GetName(), "untyped");
    // With two heads the user has no head at all. Its right hand exists but is nameless, so the
    // "unplaced" hand of the file was not taken over, and the controllers are there all the same.
    EXPECT_FALSE(m_context->User(1)->Head());
    EXPECT_EQ(m_context->User(1)->Hand(QoSUISide::Right)->GetName(), "");
    EXPECT_TRUE(m_context->User(1)->Controller(QoSUISide::Left));
    // The virtualScaling of 2 leaves no trace in the matrix.
    EXPECT_TRUE(IsNear(m_context->GetMatrix(), KryMathTransformation()));
}

TEST_F(ModelSection, RefusesAScreenOfTheRoomWhoseWrittenSizeLeavesItNoArea) {
    VisDisplayInfo::SetMonitors({{"Main", {0, 0, 1920, 1080}}});
    // A number left out inside float2 counts as 0, so "float2(3000, )" measures 3000 x 0 and is
    // refused, whereas text that is no float2 at all counts as unwritten.
    const struct {
        const char* size;
        const char* measures; ///< null when the screen is accepted
    } cases[] = {{"float2(3000, -2400)", "3000 x -2400"},
                 {"float2(0, 0)", "0 x 0"},
                 {"float2(-1, 2400)", "-1 x 2400"},
                 {"float2(3000, )", "3000 x 0"},
                 {"float2(3000, 2400)", nullptr},
                 // Unwritten or unreadable, the size is the screen's own, which a wall replaces by the desktop's.
                 {"", nullptr},
                 {"3000x2400", nullptr}};
    for (const auto& [size, measures] : cases) {
        SCOPED_TRACE(size);
        QoSUIErrorHandler::GetInstance()->Reset();
        const HRESULT result = ParseContext(std::string("<PhysicalEnvironment>\n<Screen name='Wall' physicalSize='") +
                                            size + "'/>\n</PhysicalEnvironment>");
        EXPECT_EQ(result, measures ? E_FAIL : S_OK);
        // A refused screen stays in the model, so its presence says nothing about whether its size
        // was accepted.
        EXPECT_EQ(m_context->PhysicalEnvironment()->GetScreenCount(), 1U);
        if (!measures) {
            EXPECT_THAT(RecordedFaults(), IsEmpty());
            continue;
        }
        ASSERT_THAT(RecordedFaultKeys(), ElementsAre("ScreenSizeERR_0001"));
        EXPECT_THAT(RecordedFaults()[0].diagnostic,
                    AllOf(HasSubstr("set-up.xml, line 2: the screen \"Wall\" measures " + std::string(measures) +
                                    " millimetres"),
                          HasSubstr("width and height are above 0")));
    }

    // A headset's screens take their size from its lenses.
    QoSUIErrorHandler::GetInstance()->Reset();
    EXPECT_EQ(ParseContext("<User><Head><Screen physicalSize='float2(0, 0)'/></Head></User>"), S_OK);
    EXPECT_THAT(RecordedFaults(), IsEmpty());
}

TEST_F(ModelSection, RefusesACaveScreenWithoutASizeButNotAWallOne) {
    VisDisplayInfo::SetMonitors({{"Main", {0, 0, 1920, 1080}}});
    for (const char* type : {"CAVE", "Immersive Wall"}) {
        SCOPED_TRACE(type);
        QoSUIErrorHandler::GetInstance()->Reset();
        // The type is written into the file and also passed as the expected one, so that no
        // warning about a foreign type mixes with the faults checked below.
        const HRESULT result =
            Parse(UnvalidatedFile(
                      std::string("<SUI><SUIScenario type='") + type +
                      "'><InteractionContext><PhysicalEnvironment>\n<Screen name='Floor'/>\n</PhysicalEnvironment>"
                      "</InteractionContext></SUIScenario></SUI>"),
                  type);
        // Stops the test here if there is no model, because Screen goes through m_context without
        // a check.
        ASSERT_TRUE(m_context);
        EXPECT_EQ(Screen(0)->PhysicalSize(), std::pair(0.0, 0.0));
        // One side has to be a std::string: comparing two plain character pointers would compare
        // addresses, not text.
        if (type == std::string("Immersive Wall")) {
            EXPECT_EQ(result, S_OK);
            EXPECT_THAT(RecordedFaults(), IsEmpty());
            continue;
        }
        EXPECT_EQ(result, E_FAIL);
        ASSERT_THAT(RecordedFaultKeys(), ElementsAre("ScreenSizeERR_0001"));
        EXPECT_THAT(RecordedFaults()[0].diagnostic,
                    HasSubstr("set-up.xml, line 2: the screen \"Floor\" measures 0 x 0 millimetres. Give it a "
                              "physicalSize"));
    }
}

TEST_F(ModelSection, SaysWhereAnElementNeededOnceIsMissingOrRepeated) {
    const std::string scenario = "<SUI><SUIScenario><InteractionContext>\n";
    const std::string end = "</InteractionContext></SUIScenario></SUI>";
    const struct {
        std::string sections;
        const char* key;
        const char* diagnostic;
        // A fault above the InteractionContext leaves no model. One inside it, such as a second
        // PhysicalEnvironment or Head, still does.
        bool hasModel;
    } cases[] = {
        {"\n<DeviceMapping/>", "ElementMissingERR_0001", "line 1: add one SUI element to this root element.", false},
        {"<SUI/>\n<SUI/>", "ElementRepeatedERR_0001", "line 2: this is a second SUI. Keep one", false},
        {"<SUI>\n<SUIScenario/>\n</SUI>", "ElementMissingERR_0001",
         "line 2: add one InteractionContext element to this SUIScenario element.", false},
        {scenario + "<PhysicalEnvironment/>\n<PhysicalEnvironment/>" + end, "ElementRepeatedERR_0001",
         "line 3: this is a second PhysicalEnvironment.", true},
        {scenario + "<User>\n<Head/><Head/></User>" + end, "ElementRepeatedERR_0001", "line 3: this is a second Head.",
         true},
    };
    for (const auto& [sections, key, diagnostic, hasModel] : cases) {
        SCOPED_TRACE(sections);
        QoSUIErrorHandler::GetInstance()->Reset();
        // These faults of structure are recorded without failing the parse, so S_OK alone does not
        // promise a model.
        EXPECT_EQ(Parse(UnvalidatedFile(sections)), S_OK);
        EXPECT_EQ(bool(m_context), hasModel);
        const auto errors = RecordedFaults();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_EQ(errors[0].key, key);
        EXPECT_THAT(errors[0].diagnostic, HasSubstr("set-up.xml, " + std::string(diagnostic)));
    }
}

TEST_F(ModelSection, YieldsNoModelForTwoScenarios) {
    // The first scenario would be enough by itself; it is the second one that leaves the choice
    // open and the model null.
    EXPECT_EQ(Parse(UnvalidatedFile("<SUI><SUIScenario><InteractionContext/></SUIScenario><SUIScenario/></SUI>")),
              S_OK);
    EXPECT_FALSE(m_context);
}

TEST_F(ModelSection, RecordsWhyAFileDoesNotLoad) {
    EXPECT_EQ(Parse(EditedExample("cave4.xml", "physicalSize", "physicalSise")), E_FAIL);
    EXPECT_EQ(Parse(SetUpFile("<SUI>\n<")), E_FAIL);
    // Capturing starts after the first two parses, so the texts compared below come from the
    // missing file alone.
    const CapturedChecks checks;
    EXPECT_EQ(Parse((TestDirectory() / "missing.xml").string()), E_FAIL);
    EXPECT_THAT(checks.Texts(), ElementsAre(HasSubstr("CreateInputSourceFromFile"), "spSource"));
    EXPECT_FALSE(m_context);

    // The three failures were recorded without a reset in between, so the index follows the order
    // of the parses: schema fault, malformed text, missing file.
    const auto errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_THAT(errors[0].diagnostic, HasSubstr("physicalSise"));
    EXPECT_THAT(errors[1].diagnostic, HasSubstr("set-up.xml, line 2"));
    EXPECT_THAT(errors[2].diagnostic, HasSubstr("missing.xml"));
}

} // namespace
