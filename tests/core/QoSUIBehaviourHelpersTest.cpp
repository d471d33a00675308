/*
 * Exercises the functions that lead from a mapping's dotted name to a component of a device, that
 * search mappings and interactions, and that report wrong names. A name is split into an alias,
 * which selects the device, and a component, which selects the part of it. The searches return
 * whether they found something and leave their output alone otherwise, which the tests show by
 * using one output for several calls. The last test reads an interaction's aim through its
 * interface.
 */
#include "core/QoSUIBehaviourHelpers.h"

#include "platform/runcore/QoSingletonGarbageCollector.h"
#include "support/Checks.h"
#include "support/Devices.h"
#include "support/RecordedErrors.h"
#include "support/TestRoom.h"

#include <gmock/gmock.h>

using namespace QoSUIBehaviourHelpers;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The text of the condition as the check reports it, so renaming that parameter in the helpers
// means a change here too.
constexpr const char* kEmptyNameCheck = "iQualComponentName.GetLengthInChar()";

TEST(BehaviourHelpers, SplitANameAtItsFirstPoint) {
    using Parts = std::pair<KryUnicodeString, KryUnicodeString>;
    EXPECT_EQ(SplitComponentName("Vive.bTrigger_1"), Parts("Vive", "bTrigger_1"));
    EXPECT_EQ(SplitComponentName("Rig.left.wand"), Parts("Rig", "left.wand"));
    // Without a point both parts are empty; the text is not taken as an alias.
    EXPECT_EQ(SplitComponentName("Vive"), Parts());
}

TEST(BehaviourHelpers, ResolveAMappingOnTheDeviceThatCarriesItsAlias) {
    // The null handle in the middle must be passed over for the search to reach the headset in
    // slot 2.
    const QoDeviceHandles devices{ReadyVRPNTracker().handle, nullptr, ReadyHeadset().handle};
    const auto mappings = qoMake<QoSUIDeviceMappings>();
    mappings->AddButtonMapping({.button = "Vive.bTrigger_1", .action = "Select"});

    ButtonMapping mapping;
    ASSERT_TRUE(FindButtonMapping(mapping, "Select", mappings));
    EXPECT_EQ(FindDeviceComponent(devices, QoAtomicType::BUTTON, mapping.button),
              (QoDeviceComponent{devices[2], QoAtomicType::BUTTON, QoHeadsetIDs::kRight.triggerButton}));

    // The name is right but the type is not: a button is not found as an analog.
    EXPECT_FALSE(FindDeviceComponent(devices, QoAtomicType::ANALOG, mapping.button));
    // Each name fails in its own way: unknown component, unknown alias, no alias, no component,
    // and nothing after the point.
    for (const char* name : {"Vive.bTrigger", "Wand.bTrigger_1", "bTrigger_1", "Vive", "Vive."})
        EXPECT_FALSE(FindDeviceComponent(devices, QoAtomicType::BUTTON, name)) << name;
}

TEST(BehaviourHelpers, ReportAComponentRequestThatMakesNoSense) {
    const auto device = ReadyHeadset().handle;
    // Three calls raise five checks, so one senseless request can be reported more than once; each
    // call still gives a false result.
    const ExpectedChecks checks{kEmptyNameCheck, "iDevice.Get()", kEmptyNameCheck, kEmptyNameCheck,
                                "iComponentType!=QoAtomicID_INVALID"};
    EXPECT_FALSE(GetDeviceComponent(nullptr, QoAtomicType::BUTTON, ""));
    EXPECT_FALSE(GetDeviceComponent(device, QoAtomicType::BUTTON, ""));
    EXPECT_FALSE(GetDeviceComponent(device, QoAtomicType::Type(QoAtomicID_INVALID), "Vive.bTrigger_1"));
}

TEST(BehaviourHelpers, FindTheEarliestMappingByTransformOrAction) {
    const auto mappings = qoMake<QoSUIDeviceMappings>();
    const AnalogMapping first{"Pad.LSX", "", "Turn"};
    // "Turn" is here in the second field and in the first mapping in the third, so the order of
    // the list decides, not the field that matches.
    const AnalogMapping second{"Pad.LSY", "Turn", "Look"};
    const AnalogMapping third{"Pad.RSX", "Walk", ""};
    for (const AnalogMapping& mapping : {first, second, third})
        mappings->AddAnalogMapping(mapping);

    AnalogMapping found;
    EXPECT_TRUE(FindAnalogMapping(found, "Turn", mappings));
    EXPECT_EQ(found, first);
    EXPECT_TRUE(FindAnalogMapping(found, "Walk", mappings));
    // An empty name must find nothing, although the first and third mappings each have an empty
    // field that would equal it.
    EXPECT_FALSE(FindAnalogMapping(found, "", mappings));
    EXPECT_FALSE(FindAnalogMapping(found, "Fly", mappings));
    EXPECT_FALSE(FindAnalogMapping(found, "Turn", nullptr));
    // The three failed searches since "Walk" have not touched the output.
    EXPECT_EQ(found, third);
}

TEST(BehaviourHelpers, ListTheMappingsOfOneDeviceInOrder) {
    const auto mappings = qoMake<QoSUIDeviceMappings>();
    // "Vive2" begins with "Vive", so a comparison by prefix would wrongly list its mappings under
    // both aliases.
    for (const char* name : {"Vive.b", "Vive2.b", "Vive.a"}) {
        mappings->AddTrackerMapping({name});
        mappings->AddAnalogMapping({name});
        mappings->AddButtonMapping({name});
    }
    EXPECT_THAT(GetTrackerMappingsOfDevice(mappings, "Vive"),
                ElementsAre(TrackerMapping{"Vive.b"}, TrackerMapping{"Vive.a"}));
    EXPECT_THAT(GetAnalogMappingsOfDevice(mappings, "Vive2"), ElementsAre(AnalogMapping{"Vive2.b"}));
    EXPECT_EQ(GetButtonMappingsOfDevice(mappings, "Vive").Size(), 2);

    const ExpectedChecks checks{"iDeviceAlias.GetLengthInChar()"};
    EXPECT_TRUE(GetButtonMappingsOfDevice(mappings, "").IsEmpty());
}

TEST(BehaviourHelpers, FindTheFirstInteractionOfATypeAndItsFirstActionOfAState) {
    QoSUIInteractionModes interactions;
    for (const char* type : {"Teleport", "Selection", "Selection"}) {
        interactions.push_back(qoMake<QoSUIInteractionMode>());
        interactions.back()->SetType(type);
    }
    // Only the first of the two "Selection" modes gets actions, so finding one below proves that
    // the search took the earlier mode.
    interactions[1]->AddInteractionAction("Aim", "Preactivate");
    interactions[1]->AddInteractionAction("Pick", "Activate");
    interactions[1]->AddInteractionAction("PickAgain", "Activate");

    EXPECT_FALSE(FindInteractionByType("SelectExamine", interactions));
    KryUnicodeString action;
    EXPECT_TRUE(FindInteractionAction(action, "Activate", FindInteractionByType("Selection", interactions)));
    EXPECT_FALSE(FindInteractionAction(action, "Activate", interactions[0]));
    // "Pick" precedes "PickAgain" in the same state, and the failed search in the mode without
    // actions left it in place.
    EXPECT_EQ(action, "Pick");
}

TEST(BehaviourHelpers, RecordWhatAMappingNamesWrongly) {
    ReportInvalidAnalogMapping("Examine", "Vive.aWheel", kUnknownComponent);
    ReportInvalidButtonMapping("Examine", "Vive.", kUnknownDevice);
    // With the value 2 nothing is recorded, which is why three reports leave two errors.
    ReportInvalidButtonMapping("Examine", "Vive.bWheel", 2);

    const auto errors = RecordedErrors();
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_THAT(errors[0].request, HasSubstr("analog in DeviceMapping/AnalogMapping"));
    EXPECT_THAT(errors[0].diagnostic,
                HasSubstr("aWheel(Examine) refers to \"Vive.aWheel\", which is not a valid analog"));
    // "Vive." has nothing after its point, and the message then shows its alias as empty too.
    EXPECT_THAT(errors[1].diagnostic, HasSubstr("entry (Examine) refers to \"\""));

    QoSingletonGarbageCollector::Collect();
    // A report made after the singletons were collected only has to return; getting through the
    // call is the whole test.
    ReportInvalidAnalogMapping("Examine", "", kUnknownDevice);
}

TEST(InteractionMode, ShowsItsAimThroughItsInterface) {
    const TestRoom room;
    const auto mode = qoMake<QoSUIInteractionMode>("laser");
    mode->SetAxisElement(room.rightHand);
    mode->SetAxis({0, 0, -1});
    mode->SetCenter({1, 2, 3});
    const QoISUIInteraction_var interaction = mode;

    QoISUIPositionedElement_var element;
    EXPECT_EQ(interaction->GetAxisElement(element.Out()), S_OK);
    EXPECT_TRUE(room.rightHand->IsEqual(element.Get()));
    // Starts as a pointer that is not null, so the null found below must have been written by the
    // call, as no center element was set.
    QoISUIPositionedElement* center = element.Get();
    EXPECT_EQ(interaction->GetCenterElement(center), S_OK);
    EXPECT_EQ(center, nullptr);
    EXPECT_EQ(interaction->GetAxis(), KryMathVector(0, 0, -1));
    EXPECT_EQ(interaction->GetCenter(), KryMathVector(1, 2, 3));
}

} // namespace
