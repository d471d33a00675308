#include "CheckReporter.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

using Plug = std::function<void()>;

constexpr const char* kLaserEditor = "src/selection/stylus/QoSUIStylusDeviceLaserSelectionEditor.cpp";

/// What the reporter of a set-up called "room" prints of the laser's two reports of a missing avatar, one other report
/// of the laser, and one of a missing avatar elsewhere, with the devices that the plug has plugged in.
std::string ReportedWith(const Plug& iPlug) {
    iPlug();
    std::ostringstream printed;
    {
        const CheckReporter reporter("room", printed);
        KryCheck::Report("iAvatar.Get()", kLaserEditor, 38);
        KryCheck::Report("m_laser", kLaserEditor, 90);
        KryCheck::Report("iAvatar.Get()", kLaserEditor, 38);
        KryCheck::Report("iAvatar.Get()", "src/navigation/QoSUITeleportBehaviour.cpp", 12);
    }
    QoDeviceManager::GetInstance()->UnplugAll();
    return printed.str();
}

TEST(CheckReporter, ExplainsOnceInWordsThatASetUpWithoutAHeadsetHasNoAvatar) {
    const Plug withoutHeadset[] = {[] {}, [] { QoSimulatedDevice::PlugVRPN({"Wand0"}); },
                                   [] { QoSimulatedDevice::PlugGamepad(); }};
    for (const Plug& plug : withoutHeadset) {
        EXPECT_EQ(ReportedWith(plug),
                  "room: without a headset there is no avatar, so the selection laser starts at the entity that the "
                  "Select interaction names and points along the axis that it gives; selecting works all the same\n" +
                      std::string(kLaserEditor) + ":90: check failed: m_laser\n" +
                      "src/navigation/QoSUITeleportBehaviour.cpp:12: check failed: iAvatar.Get()\n");
    }
}

TEST(CheckReporter, PrintsAMissingAvatarAsAFaultWhereThereIsAHeadset) {
    const Plug withHeadset[] = {
        [] { QoSimulatedDevice::PlugHeadset(); },
        [] { QoSimulatedDevice::PlugHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE); },
        [] { QoSimulatedDevice::PlugHololens("localhost"); },
    };
    for (const Plug& plug : withHeadset) {
        const std::string printed = ReportedWith(plug);
        EXPECT_THAT(printed, HasSubstr(std::string(kLaserEditor) + ":38: check failed: iAvatar.Get()\n"));
        EXPECT_THAT(printed, Not(HasSubstr("room: ")));
    }
}

} // namespace
