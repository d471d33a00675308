/*
 * Turns a configuration into an open handle in three steps: WithDefaults completes a copy of the
 * settings, FaultOf looks for the first reason to refuse them, and LocatorOf and Open find the
 * device and wrap it. NormalizeConfiguration takes the first two steps and writes the result back.
 * CreateDeviceHandle repeats them, so it also takes a configuration that was never normalised, and
 * leaves it as it was. FaultOf and Open rely on the defaults being in place.
 */
#include "platform/devcore/QoDeviceHandleFactory.h"

#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoMessageLog.h"
#include "platform/devcore/QoStandardLayouts.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoOpenXRHandle.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include <cmath>

using namespace QoDeviceConfKey;

namespace {

constexpr int kLastPort = 65535;

KryUnicodeString TextOf(const QoDictionary& iSettings, const char* iKey) {
    return iSettings.Find<KryUnicodeString>(iKey).value_or(KryUnicodeString());
}

/// Finds the device again, also once it has been unplugged and plugged in again.
QoDeviceHandle::Locator LocatorOf(const QoDictionary& iSettings) {
    const KryUnicodeString family = TextOf(iSettings, TYPE);
    // Other families are found by name alone, so the first one plugged in is taken; a VRPN device
    // is found by its address. The closures hold copies, because they outlive the settings they
    // were made from.
    if (family != QoDeviceFamily::VRPN)
        return [family] { return QoDeviceManager::GetInstance()->Find(family); };
    const QoVRPNRemoteServiceRequest request{TextOf(iSettings, SERVICE), TextOf(iSettings, HOST),
                                             iSettings.Get<int>(PORT)};
    return [request] { return QoDeviceManager::GetInstance()->Connect(request); };
}

/// A headset's runtime reports every generic tracker, also those to which the configuration gives no name.
QoDeviceDefinition WithGenericTrackers(QoDeviceDefinition iDefinition) {
    for (QoAtomicID id = QoHeadsetIDs::kFirstGenericTracker; id <= QoHeadsetIDs::kLastGenericTracker; ++id) {
        // A tracker that the configuration describes keeps its name; adding its id again would
        // also break the rule that ids are unique within a type.
        if (!iDefinition.Find(QoAtomicType::TRACKER, id))
            iDefinition.AddTracker(id);
    }
    return iDefinition;
}

QoUnknownPtr<QoDeviceHandle> Open(const QoUnknownPtr<QoSimulatedDevice>& iHardware, QoDeviceHandle::Locator iLocator,
                                  const QoDictionary& iSettings) {
    const KryUnicodeString family = TextOf(iSettings, TYPE);
    const KryUnicodeString alias = TextOf(iSettings, ALIAS);
    // Get can be used here because FaultOf has already refused settings without a definition. The
    // pupillary distance is optional and reaches only the three headset families.
    const auto definition = iSettings.Get<QoDeviceDefinition>(DEFINITION);
    const QoOpt<double> pupillaryDistance = iSettings.Find<double>(MANUALIPD);
    if (family == QoDeviceFamily::OPENVRDEVICE)
        return qoMake<QoOpenVRHandle>(iHardware, alias, WithGenericTrackers(definition), pupillaryDistance,
                                      std::move(iLocator));
    if (family == QoDeviceFamily::OPENXRDEVICE)
        return qoMake<QoOpenXRHandle>(iHardware, alias, WithGenericTrackers(definition), pupillaryDistance,
                                      std::move(iLocator));
    if (family == QoDeviceFamily::SENSICSZSIGHT)
        return qoMake<QoHeadsetHandle>(iHardware, alias, definition, pupillaryDistance, std::move(iLocator));
    return qoMake<QoDeviceHandle>(iHardware, alias, definition, std::move(iLocator));
}

/// Empty for a family that cannot be configured.
QoOpt<QoDeviceDefinition> StandardLayoutOf(const KryUnicodeString& iFamily) {
    if (iFamily == QoDeviceFamily::OPENVRDEVICE || iFamily == QoDeviceFamily::OPENXRDEVICE)
        return QoStandardLayouts::Headset();
    if (iFamily == QoDeviceFamily::SENSICSZSIGHT)
        return QoStandardLayouts::HeadOnly();
    if (iFamily == QoDeviceFamily::GAMEPAD)
        return QoStandardLayouts::Gamepad();
    // An empty layout, yet not an empty result: the family is known, but FaultOfDefinition refuses
    // the device until its configuration lists a component.
    if (iFamily == QoDeviceFamily::VRPN)
        return QoDeviceDefinition();
    return {};
}

// Fills only what is absent or, for the alias and the host, empty, so a second pass changes
// nothing. A port of 0 is present and thus stays, for FaultOf to refuse.
QoDictionary WithDefaults(QoDictionary iSettings) {
    const KryUnicodeString family = TextOf(iSettings, TYPE);
    if (TextOf(iSettings, ALIAS).IsEmpty())
        iSettings.Set(ALIAS, family);
    if (const auto layout = StandardLayoutOf(family); layout && !iSettings.Has(DEFINITION))
        iSettings.Set(DEFINITION, *layout);
    if (family == QoDeviceFamily::VRPN) {
        if (TextOf(iSettings, HOST).IsEmpty())
            iSettings.Set(HOST, QoVRPNRemoteServiceRequest::kLocalHost);
        if (!iSettings.Has(PORT))
            iSettings.Set(PORT, QoVRPNRemoteServiceRequest::kDefaultPort);
    }
    return iSettings;
}

QoOpt<KryUnicodeString> FaultOfDefinition(const QoOpt<QoDeviceDefinition>& iDefinition) {
    if (!iDefinition || iDefinition->Components().empty())
        return "The device has no tracker, analog or button.";
    for (const auto& component : iDefinition->Components()) {
        // Comes before the search for duplicates, so two unreadable ids are reported as invalid
        // and not as equal.
        if (component.id == QoAtomicID_INVALID)
            return "The component \"" + component.name + "\" has no valid id.";
        // Compares addresses: of two buttons named "fire", a search by name returns one, so the
        // other finds a namesake that is not itself. The loop must therefore go by reference, as a
        // copy would never be the component found.
        const auto* const namesake = iDefinition->Find(component.type, component.name);
        if (namesake && namesake != &component)
            return "Two components are named \"" + component.name + "\".";
        if (iDefinition->Find(component.type, component.id) != &component)
            return "Two components have the id " + KryUnicodeString::BuildFromNum(component.id) + ".";
    }
    return {};
}

QoOpt<KryUnicodeString> FaultOf(const QoDictionary& iSettings) {
    const KryUnicodeString family = TextOf(iSettings, TYPE);
    if (family.IsEmpty())
        return "The device has no type.";
    if (!StandardLayoutOf(family))
        return "The device type \"" + family + "\" is unknown.";
    if (family == QoDeviceFamily::VRPN) {
        if (TextOf(iSettings, SERVICE).IsEmpty())
            return "A VRPN device needs a service.";
        // The 0 also stands for a port stored as something other than an int.
        if (const int port = iSettings.Find<int>(PORT).value_or(0); port < 1 || port > kLastPort)
            return "The port must be a number from 1 to 65535.";
    }
    // A distance stored as text is not found as a double and becomes NaN, which is refused; when
    // the key is absent, the NaN is no fault. 63.5 passes.
    if (const double distance = iSettings.Find<double>(MANUALIPD).value_or(NAN);
        iSettings.Has(MANUALIPD) && !std::isfinite(distance))
        return "The pupillary distance must be a number.";
    return FaultOfDefinition(iSettings.Find<QoDeviceDefinition>(DEFINITION));
}

} // namespace

bool QoDeviceHandleFactory::NormalizeConfiguration(const QoUnknownPtr<QoDeviceHandleConfiguration>& ioConfiguration,
                                                   QoMessageLog& oLog) {
    if (!QO_CHECK(ioConfiguration.Get()))
        return false;
    QoDictionary settings = WithDefaults(ioConfiguration->Dictionary());
    if (const auto fault = FaultOf(settings)) {
        oLog.Add({TextOf(settings, ALIAS), *fault});
        return false;
    }
    ioConfiguration->Dictionary() = std::move(settings);
    return true;
}

QoUnknownPtr<QoDeviceHandle>
QoDeviceHandleFactory::CreateDeviceHandle(const QoUnknownPtr<QoDeviceHandleConfiguration>& iConfiguration) {
    if (!QO_CHECK(iConfiguration.Get()))
        return {};
    const QoDictionary settings = WithDefaults(iConfiguration->Dictionary());
    if (FaultOf(settings))
        return {};
    QoDeviceHandle::Locator locator = LocatorOf(settings);
    // Must run before the locator is moved into the handle, which needs it to find the device
    // again later.
    const auto hardware = locator();
    return hardware ? Open(hardware, std::move(locator), settings) : nullptr;
}
