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

    QoUnknownPtr<QoSUIScreen> Screen(unsigned int iIndex) const {
        return m_context->PhysicalEnvironment()->Screen(iIndex);
    }

    QoUnknownPtr<QoSUIInteractionContext> m_context;
};

TEST_F(ModelSection, StandsTheExampleCaveInTheSceneWithItsScreensFacingInwards) {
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
        const KryMathTransformation roomFromScreen = Screen(index)->GetPhysicalGlobalMatrix();
        const KryMathVector toMiddleOfRoom = KryMathPoint(0, 1200, 0) - roomFromScreen.GetOrigin();
        EXPECT_TRUE(IsNear(roomFromScreen.GetColumn(2), toMiddleOfRoom.Normalized())) << Screen(index)->GetName();
        EXPECT_EQ(Screen(index)->IsMainScreen(), index == 0);
    }
    EXPECT_EQ(Screen(1)->PhysicalSize(), std::pair(3000.0, 2400.0));
    EXPECT_EQ(Screen(1)->DisplayResolution(), QoSUIScreen::Pixels(1500, 1200));
    EXPECT_EQ(Screen(1)->DisplayPosition(), QoSUIScreen::Pixels(1500, 0));
}

TEST_F(ModelSection, FailsForEachScreenOfTheRoomThatLiesOffTheDisplays) {
    EXPECT_EQ(Parse(ExampleFile("cave4.xml")), E_FAIL);
    EXPECT_EQ(m_context->PhysicalEnvironment()->GetScreenCount(), 4U);
    ASSERT_THAT(RecordedErrorKeys(), AllOf(SizeIs(4), Each("ScreenERR_0001")));
    EXPECT_THAT(RecordedErrors()[3].diagnostic,
                HasSubstr("\"Floor\", with the resolution (1500, 1500) at the position (4500, 0)"));
}

TEST_F(ModelSection, OnlyRecordsAHeadScreenOffTheDisplaysAndAForeignType) {
    EXPECT_EQ(ParseContext("<User><Head><Screen displayResolution='int2(9000, 10)'/></Head></User>"), S_OK);
    EXPECT_EQ(m_context->User()->Head()->GetScreenCount(), 1U);

    EXPECT_EQ(Parse(ExampleFile("wall.xml"), "CAVE"), S_OK);
    EXPECT_TRUE(m_context);
    ASSERT_THAT(RecordedErrorKeys(), ElementsAre("ScreenERR_0001", "ScenarioTypeERR_0001"));
    EXPECT_EQ(RecordedErrors()[1].type, KryErrorType::Warning);
    EXPECT_THAT(RecordedErrors()[1].diagnostic, testing::ContainsRegex("CAVE.* expected.*Immersive Wall"));
}

TEST_F(ModelSection, TreatsUnknownAndMissingScreenValuesAsAbsent) {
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
    EXPECT_THAT(modes, ElementsAre(e_QO_Stereoscopy_None, e_QO_Stereoscopy_Active, e_QO_Stereoscopy_Passive_Left,
                                   e_QO_Stereoscopy_Passive_Right, e_QO_Stereoscopy_Passive_SideBySide));
}

TEST_F(ModelSection, PlacesHandsOnlyForAUserWithExactlyOneHead) {
    ASSERT_EQ(ParseContext(R"(
        <User><Head/><Hand type="left" name="first"/><Hand type="left" name="second"/><Hand name="untyped"/></User>
        <User><Head/><Head/><Hand name="unplaced"/></User>)",
                           "virtualScaling='2'"),
              S_OK);
    EXPECT_EQ(m_context->User(0)->Hand(QoSUISide::Left)->GetName(), "second");
    EXPECT_EQ(m_context->User(0)->Hand(QoSUISide::Right)->GetName(), "untyped");
    EXPECT_FALSE(m_context->User(1)->Head());
    EXPECT_EQ(m_context->User(1)->Hand(QoSUISide::Right)->GetName(), "");
    EXPECT_TRUE(m_context->User(1)->Controller(QoSUISide::Left));
    EXPECT_TRUE(IsNear(m_context->GetMatrix(), KryMathTransformation()));
}

TEST_F(ModelSection, YieldsNoModelForTwoScenarios) {
    EXPECT_EQ(Parse(UnvalidatedFile("<SUI><SUIScenario><InteractionContext/></SUIScenario><SUIScenario/></SUI>")),
              S_OK);
    EXPECT_FALSE(m_context);
}

TEST_F(ModelSection, RecordsWhyAFileDoesNotLoad) {
    EXPECT_EQ(Parse(EditedExample("cave4.xml", "physicalSize", "physicalSise")), E_FAIL);
    EXPECT_EQ(Parse(SetUpFile("<SUI>\n<")), E_FAIL);
    const CapturedChecks checks;
    EXPECT_EQ(Parse((TestDirectory() / "missing.xml").string()), E_FAIL);
    EXPECT_THAT(checks.Texts(), ElementsAre(HasSubstr("CreateInputSourceFromFile"), "spSource"));
    EXPECT_FALSE(m_context);

    const auto errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_THAT(errors[0].diagnostic, HasSubstr("physicalSise"));
    EXPECT_THAT(errors[1].diagnostic, HasSubstr("set-up.xml, line 2"));
    EXPECT_THAT(errors[2].diagnostic, HasSubstr("missing.xml"));
}

} // namespace
