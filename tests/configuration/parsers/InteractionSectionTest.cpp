/*
 * Parses one interaction mode at a time from a generated file and checks how its axis and centre
 * are resolved against the elements of a TestRoom, and what is recorded when they cannot be.
 * ParseMode empties the error handler before each parse but leaves m_modes alone, so recorded
 * faults belong to the last call while modes pile up over a test.
 */
#include "configuration/parsers/QoSUIInteractionConfigurationParser.h"
#include "core/QoSUIInteractionMode.h"
#include "support/Geometry.h"
#include "support/RecordedErrors.h"
#include "support/SetUpFiles.h"
#include "support/TestRoom.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class InteractionSection : public testing::Test {
protected:
    HRESULT ParseMode(const std::string& iAttributes) {
        const auto file = UnvalidatedFile("<Interaction><InteractionMode name='Pick' type='Select' " + iAttributes +
                                          "><Action name='Aim' state='Preactivate'/></InteractionMode></Interaction>");
        QoSUIErrorHandler::GetInstance()->Reset();
        return QoSUIInteractionConfigurationParser(file, m_room.ic.Get()).Parse(m_modes);
    }

    TestRoom m_room;
    QoSUIInteractionModes m_modes;
};

TEST_F(InteractionSection, TiesAxisAndCentreToTheModel) {
    ASSERT_EQ(ParseMode("axis='RightHand.ZAxis' center='InteractionContext.float3(1, 2, 3)'"), S_OK);
    ASSERT_EQ(m_modes.size(), 1U);
    const QoSUIInteractionMode& mode = *m_modes[0];
    EXPECT_EQ(mode.GetType(), "Select");
    EXPECT_EQ(mode.GetAxisElement(), m_room.rightHand);
    EXPECT_TRUE(IsNear(mode.GetAxis(), kAxisZ));
    // A reference to InteractionContext yields no element, unlike one to RightHand; the
    // coordinates alone are kept.
    EXPECT_FALSE(mode.GetCenterElement());
    EXPECT_TRUE(IsNear(mode.GetCenter(), {1, 2, 3}));

    // The two lists run in parallel: a state belongs to the action at the same index.
    KryListValKryUnicodeString actions;
    KryListValKryUnicodeString states;
    mode.GetInteractionActions(actions, states);
    EXPECT_THAT(actions, ElementsAre("Aim"));
    EXPECT_THAT(states, ElementsAre("Preactivate"));
}

TEST_F(InteractionSection, RecordsFaultyReferencesAndAppendsTheirModesNameless) {
    // The result does not follow from the number of records: the axis 'RightHand' is recorded and
    // still gives S_OK. An unknown element in the axis hides the faulty centre 'Toe', while
    // 'Head.Origin' alone leaves two records.
    const struct {
        const char* attributes;
        HRESULT result;
        std::vector<const char*> records;
    } cases[] = {{"axis='RightHand'", S_OK, {"\"RightHand\", which is not a valid axis"}},
                 {"axis='InteractionContext'", E_FAIL, {"not a valid axis"}},
                 {"axis='Foot.XAxis' center='Toe'", E_FAIL, {"\"Foot\", which is not a valid element"}},
                 {"center='Head.Origin'",
                  E_FAIL,
                  {"\"Origin\", which is not a valid axis", "\"Head.Origin\", which is not a valid element"}}};
    for (const auto& [attributes, result, records] : cases) {
        SCOPED_TRACE(attributes);
        EXPECT_EQ(ParseMode(attributes), result);
        // A failed mode is appended too, but without its name, so code that walks the list after
        // E_FAIL can meet nameless modes.
        EXPECT_EQ(m_modes.back()->GetName(), result == S_OK ? "Pick" : "");
        ASSERT_EQ(RecordedFaults().size(), records.size());
        for (std::size_t index = 0; index < records.size(); ++index)
            EXPECT_THAT(RecordedFaults()[index].diagnostic, HasSubstr(records[index]));
    }
    EXPECT_EQ(m_modes.size(), std::size(cases));
}

TEST_F(InteractionSection, SaysWhichModeOfTheFileIsAtFaultAndHowToWriteItsCentre) {
    EXPECT_EQ(ParseMode("center='Head.Origin'"), E_FAIL);
    const auto errors = RecordedFaults();
    ASSERT_EQ(errors.size(), 2U);
    for (const RecordedError& error : errors) {
        EXPECT_THAT(error.request, HasSubstr("in Interaction/InteractionMode."));
        // The entry is quoted as name(type, axis, centre). The axis was not written, so its place
        // stays empty between the commas. The line is 1 because ParseMode writes its file without
        // line breaks.
        EXPECT_THAT(error.diagnostic, HasSubstr("the entry Pick(Select, , Head.Origin) at " +
                                                KryGetTempDirectory().Utf8() + "set-up.xml, line 1 refers to"));
    }
    EXPECT_THAT(errors[0].diagnostic,
                HasSubstr("XAxis, YAxis, ZAxis or float3(x, y, z), such as Head.float3(0, 0, 0)"));
}

} // namespace
