/*
 * Tests how a dictionary of settings becomes an open device handle. NormalizeConfiguration checks
 * and completes a configuration and logs why it refuses one; CreateDeviceHandle opens the device
 * it describes, provided that one is plugged in. With, OfType and Wand build the configurations
 * key by key, and QoSimulatedDevice supplies the hardware.
 */
#include "platform/devcore/QoDeviceHandleFactory.h"

#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoMessageLog.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoOpenXRHandle.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include <gtest/gtest.h>

using namespace QoDeviceConfKey;
using QoDeviceHandleFactory::CreateDeviceHandle;
using QoDeviceHandleFactory::NormalizeConfiguration;

namespace {

using Configuration = QoUnknownPtr<QoDeviceHandleConfiguration>;

// Calls can be nested, and the outer one wins: With(Wand(), TYPE, 3) replaces the VRPN family that
// Wand has set.
template <class Value>
Configuration With(Configuration ioConfiguration, const char* iKey, const Value& iValue) {
    ioConfiguration->Dictionary().Set(iKey, iValue);
    return ioConfiguration;
}

Configuration OfType(const KryUnicodeString& iFamily) {
    return With(QoDeviceHandleConfiguration::Create(), TYPE, iFamily);
}

// Complete by default, with a service and a definition of one button, so that a test can spoil a
// single setting.
Configuration Wand(const QoDeviceDefinition& iDefinition = QoDeviceDefinition().AddNamedButton(0, "b")) {
    return With(With(OfType(QoDeviceFamily::VRPN), SERVICE, KryUnicodeString("Wand0")), DEFINITION, iDefinition);
}

TEST(DeviceHandleFactory, CompletesAGamepadAndOpensItOnceItIsPluggedIn) {
    const Configuration configuration = OfType(QoDeviceFamily::GAMEPAD);
    QoMessageLog log;
    EXPECT_TRUE(NormalizeConfiguration(configuration, log));
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(configuration->Dictionary().Has(DEFINITION));
    // Normalizing does not need the device, but opening does: the same configuration fails here
    // and succeeds once the gamepad is plugged in.
    EXPECT_FALSE(CreateDeviceHandle(configuration));

    QoSimulatedDevice::PlugGamepad();
    const auto handle = CreateDeviceHandle(configuration);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetAlias(), "Gamepad");
    EXPECT_NE(handle->GetComponentID(QoAtomicType::ANALOG, "RSY"), QoAtomicID_INVALID);
    EXPECT_NE(handle->GetComponentID(QoAtomicType::BUTTON, "START"), QoAtomicID_INVALID);
}

TEST(DeviceHandleFactory, RefusesAnUnusableConfigurationWithItsReason) {
    QoSimulatedDevice::PlugVRPN({"Wand0"});
    // Shows that the unspoilt configuration opens, so a refusal below is due to the one setting
    // that its case changes.
    ASSERT_TRUE(CreateDeviceHandle(Wand()));
    // A value of the wrong kind is refused like a missing one: TYPE as the number 3 counts as no
    // type. Port 65536 is one above the largest port, 65535. The last two cases repeat a button's
    // name under two ids, and an id under two names.
    const std::pair<Configuration, const char*> cases[] = {
        {QoDeviceHandleConfiguration::Create(), "no type"},
        {With(Wand(), TYPE, 3), "no type"},
        {OfType("Theremin"), "\"Theremin\" is unknown"},
        {With(Wand(), SERVICE, KryUnicodeString()), "needs a service"},
        {With(Wand(), PORT, 65536), "port"},
        {With(Wand(), MANUALIPD, KryUnicodeString("wide")), "pupillary"},
        {With(Wand(), DEFINITION, 3), "no tracker"},
        {Wand({}), "no tracker"},
        {Wand(QoDeviceDefinition().AddNamedButton(0, "b").AddNamedButton(1, "b")), "named \"b\""},
        {Wand(QoDeviceDefinition().AddNamedButton(7, "a").AddNamedButton(7, "b")), "id 7"},
    };
    for (const auto& [configuration, reason] : cases) {
        SCOPED_TRACE(reason);
        QoMessageLog log;
        EXPECT_FALSE(NormalizeConfiguration(configuration, log));
        // One fault gives exactly one message, so the reason found is the one that caused the
        // refusal.
        ASSERT_EQ(log.Messages().size(), 1U);
        EXPECT_TRUE(log.Messages()[0].reason.Contains(reason)) << log.Messages()[0].reason;
        // The refused configuration has not been given an alias on the way.
        EXPECT_FALSE(configuration->Dictionary().Has(ALIAS));
        EXPECT_FALSE(CreateDeviceHandle(configuration));
    }
}

TEST(DeviceHandleFactory, OpensEachHeadsetFamilyAsItsOwnClass) {
    const auto hardware = QoSimulatedDevice::PlugHeadset(QoHeadsetSpec::Opaque(), QoDeviceFamily::OPENXRDEVICE);
    // A headset is there, but under another family, and the family asked for decides.
    EXPECT_FALSE(CreateDeviceHandle(OfType(QoDeviceFamily::OPENVRDEVICE)));
    const auto handle = CreateDeviceHandle(OfType(QoDeviceFamily::OPENXRDEVICE));
    EXPECT_TRUE(qoCast<QoOpenXRHandle>(handle));
    EXPECT_FALSE(qoCast<QoOpenVRHandle>(handle));

    hardware->SetTracker(163, {});
    EXPECT_TRUE(handle->TrackerConnected(163)) << "a generic tracker needs no name";
}

TEST(DeviceHandleFactory, AManualPupillaryDistanceReplacesTheMeasuredOne) {
    QoSimulatedDevice::PlugHeadset(QoHeadsetSpec::Opaque("zSight"), QoDeviceFamily::SENSICSZSIGHT);
    const auto distanceOf = [](const Configuration& iConfiguration) {
        const QoResult result = CreateDeviceHandle(iConfiguration)->InvokeFn(QoDeviceKey::HMDPhysicalProperties);
        return result.Get<QoHMDPhysicalProperties>().pupillaryDistance;
    };
    // 64 is what the simulated headset measures. The next line sets 70 by hand and has to get 70
    // back, not 64.
    EXPECT_EQ(distanceOf(OfType(QoDeviceFamily::SENSICSZSIGHT)), 64.0);
    EXPECT_EQ(distanceOf(With(OfType(QoDeviceFamily::SENSICSZSIGHT), MANUALIPD, 70.0)), 70.0);
}

TEST(DeviceHandleFactory, AZSightNamesItsOwnTrackingSystemWhateverItsDescriptionSays) {
    for (const char* described : {"lighthouse", "zSight", ""}) {
        const auto hardware =
            QoSimulatedDevice::PlugHeadset(QoHeadsetSpec::Opaque(described), QoDeviceFamily::SENSICSZSIGHT);
        const QoResult result =
            CreateDeviceHandle(OfType(QoDeviceFamily::SENSICSZSIGHT))->InvokeFn(QoDeviceKey::HMDSystemProperties);
        EXPECT_EQ(result.Get<QoHMDSystemProperties>().trackingSystemName, "zSight") << described;
        // Makes room for the next round, whose handle must open the headset with the next
        // description and not this one.
        hardware->Unplug();
    }
    QoSimulatedDevice::PlugHeadset(QoHeadsetSpec::Opaque("zSight"));
    const QoResult openVR =
        CreateDeviceHandle(OfType(QoDeviceFamily::OPENVRDEVICE))->InvokeFn(QoDeviceKey::HMDSystemProperties);
    EXPECT_EQ(openVR.Get<QoHMDSystemProperties>().trackingSystemName, "zSight") << "only a zSight is renamed";
}

} // namespace
