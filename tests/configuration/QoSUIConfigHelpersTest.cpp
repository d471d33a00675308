/*
 * Checks the free functions with which configurations fill mappings, navigation modes and
 * interaction axes from short text references such as "Head.XAxis". Each test calls the helpers on
 * a small room with a user, or on an empty mapping table, and reads the result back through
 * Describe. A reference that names a missing element raises one check and adds nothing. Null
 * arguments are reported rather than followed.
 */
#include "configuration/QoSUIConfigHelpers.h"

#include "configuration/Descriptions.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "navmodel/QoSUINavigationMode.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gmock/gmock.h>

using namespace QoSUIConfigHelpers;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ConfigHelpers : public testing::Test {
protected:
    // Has to stay declared before m_context, which is initialised from it.
    TestRoom m_room;
    QoSUIInteractionContext* const m_context = m_room.ic.Get();
    const QoUnknownPtr<QoSUINavigationMode> m_mode = qoMake<QoSUINavigationMode>("Mode", false);
};

TEST_F(ConfigHelpers, PutEachArgumentInItsFieldOfAMapping) {
    const auto mappings = qoMake<QoSUIDeviceMappings>();
    AddTrackerMapping(mappings, "D.head", "Track", "Head");
    AddAnalogMapping(mappings, "D.a1", "Move", "Aim");
    AddButtonMapping(mappings, "D.b1", "Switch", "Jump", "Fire");
    // The third argument decides which field both names go to: kTransformTargets fills the
    // transform field, while the 7 in the next call fills the action field. The analog mapping
    // gets the first name and the button mapping the second.
    AddButtonAndAnalogMapping(mappings, "D.a2", "D.b2", kTransformTargets, "Preview", "Go");
    AddButtonAndAnalogMapping(mappings, "D.a3", "D.b3", 7, "Touch", "Click");
    // The lines come grouped as tracker, analog and button mappings, not in the order of the
    // calls.
    EXPECT_THAT(Describe(*mappings),
                ElementsAre("D.head target=Head type=Track", "D.a1 transform=Move action=Aim", "D.a2 transform=Preview",
                            "D.a3 action=Touch", "D.b1 transform=Jump action=Fire type=Switch", "D.b2 transform=Go",
                            "D.b3 action=Click"));
}

TEST_F(ConfigHelpers, ResolveReferencesAndKeepTheFirstTransformOfAName) {
    // The second "Lift" has another axis, speed and texture, and none of them shows up in the
    // result. An element that is the interaction context itself is left out of the description, so
    // its Z axis reads (0, 0, 1) without a name.
    AddTranslate(m_mode, "Lift", m_context, "InteractionContext.ZAxis", -2.0, "", false);
    AddTranslate(m_mode, "Lift", m_context, "Head.XAxis", 1.0, "Late.png", true);
    AddRotate(m_mode, "Turn", m_context, "User.YAxis", "LeftHand.float3(1, 2, 3)", 0.5, "Turn.png", true);
    AddResetScale(m_mode, "Reset", m_context, "Head", "");
    AddTeleport(m_mode, "Jump", "LeftHand.ZAxis", "Head.XAxis", m_context, "", "");
    // The two bounds are stored as given, without being put in order: from 3 to 2.
    AddLimitScaleConstraint(m_mode, "Crossed", m_context, "InteractionContext.Origin", 3.0, 2.0);
    EXPECT_THAT(Describe(*m_mode),
                ElementsAre("Jump: teleport along LeftHand(0, 0, 1) facing Head(1, 0, 0)",
                            "Lift: translate along (0, 0, 1) speed -2", "Reset: reset scale at Head(0, 0, 0)",
                            "Turn: rotate about User(0, 1, 0) at LeftHand(1, 2, 3) speed 0.5 inverted texture=Turn.png",
                            "Crossed: limit scale at (0, 0, 0) from 3 to 2"));
}

TEST_F(ConfigHelpers, AddNothingThatNamesAMissingElement) {
    // Nine calls and nine checks. The first AddRotate names two missing elements but reports once,
    // since the first failure ends the call.
    const CapturedChecks checks;
    AddTranslate(m_mode, "T", m_context, "Tail.XAxis", 1.0, "", false);
    AddRotate(m_mode, "T", m_context, "Tail.XAxis", "Tail.Origin", 1.0, "", false);
    AddRotate(m_mode, "T", m_context, "Head.XAxis", "Tail.Origin", 1.0, "", false);
    AddScale(m_mode, "T", m_context, "Tail.Origin", 1.0, "", false);
    AddTeleport(m_mode, "T", "Tail.ZAxis", "Head.XAxis", m_context, "Activate", "");
    AddTeleport(m_mode, "T", "Head.ZAxis", "Tail.XAxis", m_context, "Activate", "");
    // The room does have a right hand. AddExamine takes a bare element name, so the suffix is what
    // makes this one unknown.
    AddExamine(m_mode, "T", "RightHand.Origin", m_context, "RightActivation");
    AddResetScale(m_mode, "T", m_context, "Tail.Origin", "");
    AddLimitScaleConstraint(m_mode, "T", m_context, "Tail.Origin", 1.0, 2.0);
    EXPECT_EQ(checks.Texts(), Lines(9, "suiElt.Get()"));
    EXPECT_THAT(Describe(*m_mode), IsEmpty());
}

TEST_F(ConfigHelpers, ReportWhatTheyWereNotGiven) {
    // The texts follow the calls: four null mapping tables, a null mode, a null context given to
    // AddResetHorizontal and another given to SetAxisFromSpec, and last the empty element name.
    const ExpectedChecks checks{
        "iMappings.Get()", "iMappings.Get()", "iMappings.Get()", "iMappings.Get()",
        "iNavMode.Get()",  "iContext",        "iContext",        "uSUIEltName.GetLengthInChar()"};
    AddTrackerMapping(nullptr, "D.head", "Track", "Head");
    AddAnalogMapping(nullptr, "D.a", "Move", "");
    AddButtonMapping(nullptr, "D.b", "", "Jump", "");
    AddButtonAndAnalogMapping(nullptr, "D.a", "D.b", kActionTargets, "Touch", "Click");
    AddResetHorizontal(nullptr, "Level", nullptr);
    AddResetHorizontal(m_mode, "Level", nullptr);
    SetAxisFromSpec(nullptr, qoMake<QoSUIInteractionMode>(), "Head.ZAxis");

    // With its name emptied, the context is what an empty reference finds. The empty name is
    // reported, yet the scale is still added, at the context's origin.
    m_context->SetName("");
    AddScale(m_mode, "Zoom", m_context, "", 1.0, "", false);
    EXPECT_THAT(Describe(*m_mode), ElementsAre("Zoom: scale at (0, 0, 0) speed 1"));
}

TEST_F(ConfigHelpers, ReplaceTheAxisOfAnInteractionWholeOrNotAtAll) {
    const auto interaction = qoMake<QoSUIInteractionMode>();
    SetAxisFromSpec(m_context, interaction, "RightHand.float3(0.,0.,-1.)");
    {
        const ExpectedChecks checks{"suiElt.Get()"};
        // The failed call must leave both halves of the axis alone, the element and the direction;
        // a new direction beside an old element would point somewhere nobody asked for.
        SetAxisFromSpec(m_context, interaction, "Tail.XAxis");
    }
    EXPECT_EQ(interaction->GetAxisElement(), m_room.rightHand);
    EXPECT_TRUE(IsNear(interaction->GetAxis(), -kAxisZ));

    SetAxisFromSpec(m_context, interaction, "InteractionContext.YAxis");
    // An axis of the context itself is stored with a null element, so the earlier right hand must
    // be cleared and not merely left beside the new direction.
    EXPECT_FALSE(interaction->GetAxisElement());
    EXPECT_TRUE(IsNear(interaction->GetAxis(), kAxisY));
}

TEST_F(ConfigHelpers, MakeATransformationThatTurnsAndScalesBeforeItTranslates) {
    const KryMathVector translation(10, 20, 30);
    const double angles[] = {KryPI / 2, KryPI / 2, 0.0};
    // Scaling (1, 2, 3) by 2 gives (2, 4, 6), the turn makes that (6, 2, 4), and adding (10, 20,
    // 30) gives (16, 22, 34). A translation applied earlier would be scaled and turned as well.
    EXPECT_TRUE(IsNear(MakeTransformation(&translation, angles, 2.0) * KryMathPoint(1, 2, 3), {16, 22, 34}));
    // A null vector means no translation and yields the identity.
    EXPECT_TRUE(IsNear(MakeTranslation(nullptr), KryMathTransformation()));
}

} // namespace
