/*
 * Feeds small XML set-ups to the two section parsers and checks both what they return and what
 * they report. Device entries become configurations that the factory turns into handles, with
 * faults going to the message log passed in. The mapping parser takes the file together with the
 * handles already open, fills a mappings object, and has its faults read back through
 * RecordedFaults(). Both carry on past a bad entry, but the device section then still returns S_OK
 * while the mapping section returns E_FAIL. Expected line numbers count from the start of each raw
 * string, so a line added to the XML shifts them.
 */
#include "configuration/parsers/QoSUIInputDevicesConfigurationParser.h"
#include "configuration/parsers/QoSUIMappingConfigurationParser.h"
#include "core/QoSUIDeviceMappings.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoMessageLog.h"
#include "support/Devices.h"
#include "support/RecordedErrors.h"
#include "support/SetUpFiles.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

namespace {

TEST(InputDevicesSection, DescribesEveryDeviceAndLogsTheUnusableOnes) {
    QoSimulatedDevice::PlugGamepad();
    // Service, host and port equal those written for Wand below, so that entry describes a device
    // that is plugged in.
    QoSimulatedDevice::PlugVRPN({"Far", "studio", 4000});
    QoDeviceHandleConfigurations configurations;
    QoMessageLog log;
    ASSERT_EQ(QoSUIInputDevicesConfigurationParser(UnvalidatedFile(R"(<InputDevices>
        <Device type="Gamepad"/>
        <Device type="VRPN" alias="Wand" service="Far" host="studio" port="4000"><Button id="7" name="b"/></Device>
        <Device type="VRPN" alias="BadPort" service="Far" port="high"><Button id="7" name="b"/></Device>
        <Device type="Gamepad" alias="BadId"><Analog id="-1" name="a"/></Device>
        <Device type="Glove" alias="BadType"/>
      </InputDevices>)"))
                  .Parse(configurations, log),
              S_OK);

    // Each names the line of its Device, so that the user finds it.
    const std::string file = KryGetTempDirectory().Utf8() + "set-up.xml";
    const auto fault = [&](const char* iDevice, int iLine) {
        return AllOf(Field(&QoMessage::subject, iDevice),
                     Field(&QoMessage::where, file + ", line " + std::to_string(iLine)));
    };
    EXPECT_THAT(log.Messages(), ElementsAre(fault("BadPort", 4), fault("BadId", 5), fault("BadType", 6)));
    // The three faulty entries are kept as well, which makes five and lets the indexes below
    // follow the order of the file: 0 is the Gamepad, 1 is Wand, 3 is BadId.
    ASSERT_EQ(configurations.size(), 5U);
    const auto gamepad = QoDeviceHandleFactory::CreateDeviceHandle(configurations[0]);
    const auto wand = QoDeviceHandleFactory::CreateDeviceHandle(configurations[1]);
    // Stops the test here if either handle is empty, since both are dereferenced next.
    ASSERT_TRUE(gamepad && wand);
    EXPECT_NE(gamepad->GetComponentID(QoAtomicType::ANALOG, "LSX"), QoAtomicID_INVALID);
    EXPECT_EQ(wand->GetComponentID(QoAtomicType::BUTTON, "b"), 7U);
    // The entry with id -1 has a configuration but yields no handle, so a caller must test what
    // the factory returns.
    EXPECT_FALSE(QoDeviceHandleFactory::CreateDeviceHandle(configurations[3]));
}

TEST(InputDevicesSection, IsRequired) {
    QoDeviceHandleConfigurations configurations;
    QoMessageLog log;
    // A file without the section fails outright, whereas unusable devices inside a section leave
    // the result at S_OK.
    EXPECT_EQ(QoSUIInputDevicesConfigurationParser(UnvalidatedFile("<SUI/>")).Parse(configurations, log), E_FAIL);
}

TEST(MappingSection, RecordsComponentsThatTheDevicesLackButKeepsTheirMappings) {
    // The shared alias contains a dot itself, so "Lab.Wand.aTrigger" has to be split at its last
    // dot, into device "Lab.Wand" and component "aTrigger".
    const QoDeviceHandles devices = {ReadyVRPNTracker("Lab.Wand").handle, ReadyGamepad("Lab.Wand").handle};
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    EXPECT_EQ(QoSUIMappingConfigurationParser(UnvalidatedFile(R"(<DeviceMapping>
        <ButtonMapping button="Lab.Wand.aTrigger" transform="Rise" action="Pick" type="Odd"/>
        <AnalogMapping analog="Lab.Wand.aStickX" transform="Turn"/>
        <AnalogMapping analog="Lab.Wand.LSX"/>
        <AnalogMapping analog="Glove.aStickX" action="Aim"/>
        <AnalogMapping analog="aStickX"/>
        <TrackerMapping tracker="Glove.palm" target="Head" type="Track"/>
      </DeviceMapping>
      <DeviceMapping><AnalogMapping analog="ignored"/></DeviceMapping>)"),
                                              devices)
                  .Parse(mappings),
              E_FAIL);

    // The tracker mapping is kept although no device is called Glove, and the faults expected
    // below contain no entry for it.
    EXPECT_THAT(mappings->GetTrackerMappings(), ElementsAre(TrackerMapping{"Glove.palm", "Head", "Track"}));
    // Four are the analog entries of the first DeviceMapping, valid or not. The one named
    // "ignored" would make five if the second section were read.
    EXPECT_EQ(mappings->GetAnalogMappings().Size(), 4);
    EXPECT_THAT(mappings->GetButtonMappings(), ElementsAre(ButtonMapping{"Lab.Wand.aTrigger", "Rise", "Pick", "Odd"}));

    const auto says = [](const std::string& iText) { return Field(&RecordedError::diagnostic, HasSubstr(iText)); };
    const std::string file = KryGetTempDirectory().Utf8() + "set-up.xml";
    // Analog faults come before the button fault, although the button stands first in the file.
    // Lab.Wand.aStickX is found and adds nothing. A name without a dot, such as "aStickX", leaves
    // the device part empty, hence the "" in the third text. The brackets hold transform and
    // action with a space between them, so an entry with only an action reads "( Aim)".
    EXPECT_THAT(RecordedFaults(),
                ElementsAre(says("\"Lab.Wand.LSX\", which is not a valid analog"),
                            says("AnalogMapping, the entry Glove.aStickX( Aim) at " + file +
                                 ", line 5 refers to \"Glove\", which is not a valid device"),
                            says("\"\", which is not a valid device"),
                            says("ButtonMapping, the entry Lab.Wand.aTrigger(Rise Pick) at " + file +
                                 ", line 2 refers to \"Lab.Wand.aTrigger\", which is not a valid button")));
}

TEST(MappingSection, NamesOnlyTheFileOfAMappingThatTheUpgradeWrote) {
    // The upgrade writes an AxisMapping anew as an AnalogMapping, which no line of the file holds.
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    EXPECT_EQ(
        QoSUIMappingConfigurationParser(
            UnvalidatedFile(R"(<DeviceMapping><AxisMapping axis="Glove.aStickY" transform="Lift"/></DeviceMapping>)"),
            {})
            .Parse(mappings),
        E_FAIL);
    const std::string file = KryGetTempDirectory().Utf8() + "set-up.xml";
    // Must hold before element 0 is read below.
    ASSERT_EQ(RecordedFaults().size(), 1U);
    EXPECT_THAT(RecordedFaults()[0].diagnostic,
                HasSubstr("the entry Glove.aStickY(Lift ) at " + file + " refers to \"Glove\""));
}

TEST(MappingSection, FailsQuietlyForADeviceThatTheFileDeclaresButThatDidNotOpen) {
    // The missing device has been recorded already, and told to be plugged in.
    QoUnknownPtr<QoSUIDeviceMappings> mappings;
    // No handles are passed, so only the InputDevices section can tell a declared device from an
    // unknown one. The second device has no alias and is addressed by its type, as in
    // "Gamepad.START".
    EXPECT_EQ(QoSUIMappingConfigurationParser(UnvalidatedFile(R"(<InputDevices>
        <Device type="Gamepad" alias="Pad"/>
        <Device type="Gamepad"/>
      </InputDevices>
      <DeviceMapping>
        <AnalogMapping analog="Pad.LSY" transform="MoveBF"/>
        <ButtonMapping button="Gamepad.START" type="SwitchNavigationMode"/>
        <ButtonMapping button="Pda.BACK" transform="ResetHorizontal"/>
      </DeviceMapping>)"),
                                              {})
                  .Parse(mappings),
              E_FAIL);
    EXPECT_EQ(mappings->GetAnalogMappings().Size() + mappings->GetButtonMappings().Size(), 3);
    // Pad and Gamepad are declared and add no fault of their own; Pda is declared nowhere, so it
    // is the single one recorded.
    EXPECT_THAT(RecordedFaults(), ElementsAre(Field(&RecordedError::diagnostic,
                                                    HasSubstr("refers to \"Pda\", which is not a valid device"))));
}

} // namespace
