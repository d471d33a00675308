/*
 * Parses navigation modes with their transforms and constraints and checks which entries are
 * built, which are skipped quietly and which are recorded as faults and dropped. Most tests go
 * through ParseWalk, which puts a fragment into one mode named "Walk", and then fetch an entry by
 * name with Transform or Constraint to look at its values. Axes and centres are resolved against
 * the elements of m_room, which outlives the modes parsed from it.
 */
#include "configuration/parsers/QoSUINavigationConfigurationParser.h"
#include "navmodel/QoSUIAlignWithConstraint.h"
#include "navmodel/QoSUILimitOrientationConstraint.h"
#include "navmodel/QoSUILimitPositionConstraint.h"
#include "navmodel/QoSUILimitScaleConstraint.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationScale.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/RecordedErrors.h"
#include "support/SetUpFiles.h"
#include "support/TestRoom.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

namespace {

class NavigationSection : public testing::Test {
protected:
    HRESULT Parse(const KryUnicodeString& iFile) {
        return QoSUINavigationConfigurationParser(iFile, m_room.ic.Get()).Parse(m_modes);
    }

    /// Reads a file with the one mode "Walk".
    HRESULT ParseWalk(const std::string& iContent) {
        // The parser keeps a mode whose name is already in the map. Without this line a second
        // call in one test would drop its new "Walk" and check the old one.
        m_modes.clear();
        QoSUIErrorHandler::GetInstance()->Reset();
        return Parse(
            UnvalidatedFile("<Navigation><NavigationMode name='Walk'>" + iContent + "</NavigationMode></Navigation>"));
    }

    // An unknown name makes at() throw, and an entry of another kind makes the cast to a reference
    // throw std::bad_cast, so a wrong guess ends the test instead of yielding a null object.
    // Constraint works the same way.
    template <class Class>
    const Class& Transform(const char* iName) const {
        return dynamic_cast<const Class&>(*m_modes.at("Walk")->GetTransforms().at(iName));
    }

    template <class Class>
    const Class& Constraint(const char* iName) const {
        return dynamic_cast<const Class&>(*m_modes.at("Walk")->GetConstraints().at(iName));
    }

    TestRoom m_room;
    QoSUINavigationModes m_modes;
};

TEST_F(NavigationSection, BuildsEachKindOfTransformAndSkipsTheOthers) {
    ASSERT_EQ(ParseWalk(R"x(
        <Transform name="Lift" type="Translate" axis="InteractionContext.ZAxis" speed="nan" inverted="1"/>
        <Transform name="Lift" type="Translate" axis="Head.XAxis"/>
        <Transform name="Turn" type="Rotate" axis="User.YAxis" center="Head.float3(0, 0, -500)" speed="0.6"
                   inverted="true" texture="Turn.png"/>
        <Transform name="Zoom" type="Scale" center="LeftHand.Origin"/>
        <Transform name="Jump" type="Teleport" axis="RightHand.float3(0, 0, -1)" orientationAxis="Head.XAxis"
                   state="Activate"/>
        <Transform name="Level" type="ResetHorizontal"/>
        <Transform name="Grab" type="Examine" axis="Nobody"/>)x"),
              S_OK);
    EXPECT_THAT(RecordedFaults(), IsEmpty());
    // The names come back in alphabetical order, not in that of the file. "Grab" is missing
    // because its type is not one that gets built, and its bad axis "Nobody" is not even recorded.
    EXPECT_THAT(m_modes.at("Walk")->GetTransforms(),
                ElementsAre(Key("Jump"), Key("Level"), Key("Lift"), Key("Turn"), Key("Zoom")));

    // The first of two entries with one name stays, hence the Z axis and not the X axis of the
    // second "Lift". The speed "nan" ends up as 0, and inverted="1" does not count as true.
    const auto& lift = Transform<QoSUINavigationTranslate>("Lift");
    EXPECT_TRUE(IsNear(lift.GetAxis(), kAxisZ));
    EXPECT_EQ(lift.GetAxisElement(), nullptr);
    EXPECT_EQ(lift.GetSpeed(), 0.0);
    EXPECT_FALSE(lift.IsInverted());

    const auto& turn = Transform<QoSUINavigationRotate>("Turn");
    EXPECT_TRUE(IsNear(turn.GetAxis(), kAxisY));
    // The centre stays in the coordinates of the element it refers to, here 500 along the negative
    // Z axis of the head, and is not converted to the room.
    EXPECT_TRUE(IsNear(turn.GetCenter(), {0, 0, -500}));
    EXPECT_EQ(turn.GetAxisElement(), m_room.user.Get());
    EXPECT_EQ(turn.GetCenterElement(), m_room.head.Get());
    EXPECT_EQ(turn.GetSpeed(), 0.6);
    EXPECT_TRUE(turn.IsInverted());
    // The state is listed with an empty value although the file does not write it.
    EXPECT_THAT(turn.GetAttributes(), ElementsAre(Pair("state", ""), Pair("texture", "Turn.png")));

    EXPECT_EQ(Transform<QoSUINavigationScale>("Zoom").GetCenterElement(), m_room.leftHand.Get());

    const auto& jump = Transform<QoSUINavigationTeleport>("Jump");
    EXPECT_TRUE(IsNear(jump.GetAxis(), -kAxisZ));
    EXPECT_TRUE(IsNear(jump.GetOrientationAxis(), kAxisX));
    EXPECT_EQ(jump.GetAxisElement(), m_room.rightHand.Get());
    EXPECT_EQ(jump.GetOrientationAxisElement(), m_room.head.Get());
    EXPECT_EQ(jump.GetAttribute("state"), "Activate");
}

TEST_F(NavigationSection, BuildsEachKindOfConstraintAndSkipsTheOthers) {
    ASSERT_EQ(ParseWalk(R"x(
        <Constraint name="Height" type="LimitPosition" coordinate="Z" minValue="-5" maxValue="2e4"/>
        <Constraint name="Tilt" type="LimitOrientation" angle="Y" minValue="1" maxValue="2"/>
        <Constraint name="Size" type="LimitScale" minValue="3" maxValue="3"/>
        <Constraint name="Up" type="AlignWith" minAngle="0.1" maxAngle="0.2" axis="float3(0, 2, 0)"
                    referenceAxis="float3(0, 0, 1)"/>
        <Constraint name="Open" type="LimitPositionOffset" coordinate="X" minValue="-inf" maxValue="inf"/>
        <Constraint name="Wall" type="Collide"/>)x"),
              S_OK);
    // Six constraints are written; "Wall" is skipped without a fault because "Collide" is not a
    // kind that gets built. "Open" shows that infinite bounds are accepted when they leave a range
    // between them.
    EXPECT_EQ(m_modes.at("Walk")->GetConstraints().size(), 5U);

    const auto& height = Constraint<QoSUILimitPositionConstraint>("Height");
    EXPECT_EQ(height.GetCoordinate(), QoSUILimitPositionConstraint::Coordinate::Z);
    EXPECT_EQ(std::pair(height.GetMinValue(), height.GetMaxValue()), std::pair(-5.0, 20000.0));
    EXPECT_EQ(Constraint<QoSUILimitOrientationConstraint>("Tilt").GetEulerAngle(),
              QoSUILimitOrientationConstraint::EulerAngle::Second);
    // Equal bounds are a valid range, which pins the scale to one value.
    EXPECT_EQ(Constraint<QoSUILimitScaleConstraint>("Size").GetMaxValue(), 3.0);

    const auto& up = Constraint<QoSUIAlignWithConstraint>("Up");
    EXPECT_EQ(std::pair(up.GetMinAngle(), up.GetMaxAngle()), std::pair(0.1, 0.2));
    // The axis was written as float3(0, 2, 0), so its length is brought to 1. These axes may also
    // stand without an element in front.
    EXPECT_TRUE(IsNear(up.GetAxis(), kAxisY));
    EXPECT_TRUE(IsNear(up.GetReferenceAxis(), kAxisZ));
}

TEST_F(NavigationSection, KeepsTheFirstModeOfANameAndFlagsWhoseTextIsUnknown) {
    const auto earlier = qoMake<QoSUINavigationMode>("Earlier", false);
    // Stands for a mode from an earlier parse. The comparison by pointer below shows that the mode
    // of the same name in the file does not replace it.
    m_modes.emplace("Earlier", earlier);
    ASSERT_EQ(Parse(UnvalidatedFile(R"(<Navigation>
        <NavigationMode name="Earlier"/>
        <NavigationMode name="Fly" default="true" overlay="false"/> <NavigationMode name="Fly"/>
        <NavigationMode name="Walk" default="1" overlay="0"/>
      </Navigation>
      <Navigation><NavigationMode name="Ignored"/></Navigation>)")),
              S_OK);
    ASSERT_THAT(m_modes, ElementsAre(Pair("Earlier", earlier), Key("Fly"), Key("Walk")));
    EXPECT_TRUE(m_modes["Fly"]->IsDefault() && !m_modes["Fly"]->IsOverlay());
    // The flags fall back to different values when their text is neither "true" nor "false":
    // default="1" gives a mode that is not the default, and overlay="0" gives an overlay.
    EXPECT_TRUE(!m_modes["Walk"]->IsDefault() && m_modes["Walk"]->IsOverlay());
}

TEST_F(NavigationSection, RecordsAndDropsAFaultyEntry) {
    // An entry is left open so that the loop can add its name and close it. Its records are listed
    // in the order expected, and their number counts as well: a Rotate reports both its axis and
    // its centre, the centre with two records, while a Teleport with two unknown elements leaves
    // one.
    const struct {
        std::string entry;
        std::vector<const char*> records;
    } cases[] = {
        {"<Transform type='Translate' axis='Foot.ZAxis' speed='0.60'",
         {"Transform, the entry Walk.Bad(Translate, Foot.ZAxis, 0.60) at "}},
        {"<Transform type='Translate' axis='Head'", {"\"Head\", which is not a valid axis"}},
        {"<Transform type='Rotate' axis='Foot.XAxis' center='Head.Middle'",
         {"Walk.Bad(Rotate, Foot.XAxis, Head.Middle, ) at ", "\"Middle\", which is not a valid center",
          "\"Head.Middle\", which is not a valid element"}},
        {"<Transform type='Scale' center='Foot.Origin'", {"Walk.Bad(Scale, Foot.Origin, )"}},
        {"<Transform type='Teleport' axis='Foot.XAxis' orientationAxis='Toe.XAxis'",
         {"Walk.Bad(Teleport, Foot.XAxis, Toe.XAxis) at "}},
        {"<Transform type='Teleport' orientationAxis='Head'", {"not a valid axis"}},
        {"<Constraint type='LimitPosition' coordinate='W' minValue='0' maxValue='1'",
         {"Constraint, the entry Walk.Bad(LimitPosition, W, 0, 1) at "}},
        {"<Constraint type='LimitPositionOffset' minValue='0' maxValue='1'", {"not a valid coordinate"}},
        {"<Constraint type='LimitOrientation' angle='x' minValue='0' maxValue='1'", {"not a valid angle"}},
        {"<Constraint type='LimitScale' maxValue='big'",
         {"not a valid minValue", "\"big\", which is not a valid maxValue"}},
        {"<Constraint type='LimitScale' minValue='inf' maxValue='inf'", {"not a valid minValue"}},
        {"<Constraint type='LimitScale' minValue='2' maxValue='1'", {"Walk.Bad(LimitScale, 2, 1) at "}},
        {"<Constraint type='AlignWith' minAngle='nan' maxAngle='1' axis='float3(0,,1)'",
         {"Walk.Bad(AlignWith, nan, 1, float3(0,,1), ) at ", "not a valid axis", "not a valid referenceAxis"}}};
    for (const auto& [entry, records] : cases) {
        SCOPED_TRACE(entry);
        // The valid transform behind the faulty entry shows that the parse goes on after a fault,
        // even though the result is E_FAIL.
        EXPECT_EQ(ParseWalk(entry + " name='Bad'/><Transform name='Good' type='ResetHorizontal'/>"), E_FAIL);
        EXPECT_THAT(m_modes.at("Walk")->GetTransforms(), ElementsAre(Key("Good")));
        EXPECT_THAT(m_modes.at("Walk")->GetConstraints(), IsEmpty());
        ASSERT_EQ(RecordedFaults().size(), records.size());
        for (std::size_t index = 0; index < records.size(); ++index) {
            EXPECT_EQ(RecordedFaults()[index].type, KryErrorType::Critical);
            EXPECT_THAT(RecordedFaults()[index].diagnostic, HasSubstr(records[index]));
            EXPECT_THAT(RecordedFaults()[index].diagnostic, HasSubstr("set-up.xml, line 1"));
        }
    }
    // Looks at the faults of the last case, whose first one concerns minAngle, so a case added
    // behind AlignWith would break this line.
    EXPECT_THAT(RecordedFaults().front().request, HasSubstr("minAngle in Navigation/NavigationMode/Constraint"));
}

// A zero axis is treated more mildly than an unreadable one: the parse succeeds and the transform
// stays in the mode, with a record that says why it has no effect.
TEST_F(NavigationSection, KeepsATurnWithoutADirectionAndSaysWhyItDoesNothing) {
    {
        // The block limits the expected check to the parse, so that the same check failing later
        // in the test would not be covered by it.
        const ExpectedChecks checks{"iAxis.Norm() > KryGetDefaultTolerance().EpsilonForRelativeTest()"};
        EXPECT_EQ(ParseWalk("<Transform name='Turn' type='Rotate' axis='User.float3(0, 0, 0)' center='Head.Origin'/>"),
                  S_OK);
    }
    // The axis is kept as the zero vector, so code that uses it cannot count on unit length.
    EXPECT_EQ(Transform<QoSUINavigationRotate>("Turn").GetAxis(), KryMathVector());
    ASSERT_THAT(RecordedFaultKeys(), ElementsAre("InvalidElementInConfERR_0001"));
    EXPECT_THAT(RecordedFaults()[0].diagnostic,
                AllOf(HasSubstr("refers to \"User.float3(0, 0, 0)\", which is not a valid axis, since it has no "
                                "direction: write XAxis"),
                      HasSubstr("set-up.xml, line 1")));
}

TEST_F(NavigationSection, KeepsTheRestOfTheExampleWhenOneRangeIsCrossed) {
    // Only the minimum is changed, from 0 to 30000, which puts it above the maximum of 20000.
    EXPECT_EQ(
        Parse(EditedExample("cave4.xml", R"(minValue="0" maxValue="20000")", R"(minValue="30000" maxValue="20000")")),
        E_FAIL);
    EXPECT_THAT(RecordedErrorKeys(), ElementsAre("MinMaxERR_0001"));
    // The fault costs the mode that one constraint; its six transforms and the other constraint,
    // "ScaleRange", are still there.
    EXPECT_EQ(m_modes.at("Fly")->GetTransforms().size(), 6U);
    EXPECT_THAT(m_modes.at("Fly")->GetConstraints(), ElementsAre(Key("ScaleRange")));
}

} // namespace
