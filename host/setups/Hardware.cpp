/*
 * Plugs simulated devices in and keeps their components under qualified names, by which input
 * samples find them. AddFromFile reads a configuration in two passes: the first builds a context
 * just to learn where the screens lie and sets one monitor around them, the second plugs in the
 * devices and passes them to Add. The names belong to the object, but the devices and the monitor
 * are state of the whole process. The destructor clears both for everyone, so two objects alive at
 * once would disturb each other.
 */
#include "setups/Hardware.h"

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "core/QoSUICaveScenarioKey.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "core/entities/QoSUIUser.h"
#include "platform/devcore/QoDeviceHandleConfiguration.h"
#include "platform/devcore/QoDeviceHandleFactory.h"
#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoMessageLog.h"
#include "platform/visbase/VisDisplayInfo.h"
#include "setups/Errors.h"

#include <algorithm>

namespace {

/// Pixels from the origin. A screen beyond that is left for the library to refuse.
constexpr std::int64_t kLargestDesktop = 1'000'000;

// The monitor is the smallest rectangle around the screens of the room and of the user's head. Two
// screens of 1920 by 1080 at x = 0 and x = 1920 give xs of 0, 1920, 1920 and 3840, so one monitor
// 3840 wide.
void CoverWithMonitor(const QoSUIInteractionContext& iContext) {
    std::vector<std::int64_t> xs;
    std::vector<std::int64_t> ys;
    const auto addSpan = [](auto& ioEnds, int iStart, int iLength) {
        // The sum is made in 64 bits because a start plus a length from a file may overflow an
        // int. After clamping, the ends are at most 2,000,000 apart, which fits the int casts
        // below.
        for (const std::int64_t end : {std::int64_t{iStart}, std::int64_t{iStart} + iLength})
            ioEnds.push_back(std::clamp(end, -kLargestDesktop, kLargestDesktop));
    };
    const auto addScreensOf = [&](const auto& iParent) {
        // A null parent, such as a context without a physical environment, ends the loop at once
        // and adds no screens.
        for (unsigned int index = 0; iParent && index < iParent->GetScreenCount(); ++index) {
            const auto [x, y] = iParent->Screen(index)->DisplayPosition();
            const auto [width, height] = iParent->Screen(index)->DisplayResolution();
            addSpan(xs, static_cast<int>(x), static_cast<int>(width));
            addSpan(ys, static_cast<int>(y), static_cast<int>(height));
        }
    };
    addScreensOf(iContext.PhysicalEnvironment());
    if (const auto user = iContext.User())
        addScreensOf(user->Head());
    // minmax needs at least one element, so without screens the monitors stay as they are.
    if (xs.empty())
        return;

    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    VisDisplayInfo::SetMonitors({{"Screens",
                                  {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                   static_cast<int>(bottom - top)}}});
}

/// Two entries of a file may describe the same device.
QoUnknownPtr<QoSimulatedDevice> FindOrPlug(const QoDeviceHandleConfiguration& iConfiguration) {
    const KryUnicodeString family = iConfiguration.Type();
    // A VRPN device is told apart by service, host and port, so two entries share one only if all
    // three agree. The other families are looked up by family alone, which gives one device for
    // each.
    if (family == QoDeviceFamily::VRPN) {
        const QoDictionary& settings = iConfiguration.Dictionary();
        const QoVRPNRemoteServiceRequest address{settings.Get<KryUnicodeString>(QoDeviceConfKey::SERVICE),
                                                 settings.Get<KryUnicodeString>(QoDeviceConfKey::HOST),
                                                 settings.Get<int>(QoDeviceConfKey::PORT)};
        const auto plugged = QoDeviceManager::GetInstance()->Connect(address);
        return plugged ? plugged : QoSimulatedDevice::PlugVRPN(address);
    }
    if (auto plugged = QoDeviceManager::GetInstance()->Find(family))
        return plugged;
    if (family == QoDeviceFamily::GAMEPAD)
        return QoSimulatedDevice::PlugGamepad();
    // Whatever is neither VRPN nor a gamepad is plugged in as a headset.
    const bool isZSight = family == QoDeviceFamily::SENSICSZSIGHT;
    return QoSimulatedDevice::PlugHeadset(isZSight ? QoHeadsetSpec::Opaque(family) : QoHeadsetSpec::Opaque(), family);
}

} // namespace

Hardware::~Hardware() {
    QoDeviceManager::GetInstance()->UnplugAll();
    VisDisplayInfo::ResetMonitors();
}

QoSimulatedDevice& Hardware::Add(const KryUnicodeString& iAlias, const QoUnknownPtr<QoSimulatedDevice>& iDevice,
                                 const QoDeviceDefinition& iLayout) {
    // Alias "Wand" and component "aStickY" give the key "Wand.aStickY". A name that is there
    // already gets the new component in place of the old one.
    for (const QoDeviceDefinition::Component& component : iLayout.Components())
        m_components[(iAlias + "." + component.name).Utf8()] = {iDevice, component.type, component.channel};
    return *iDevice;
}

bool Hardware::AddFromFile(const KryUnicodeString& iPath) {
    QoDictionary settings;
    settings.Set(QoSUICaveScenarioKey::FILENAME, iPath);
    const QoUnknownPtr<QoSUIScenarioConfiguration> file = QoSUICaveScenarioConfiguration::Create(settings);

    QoUnknownPtr<QoSUIInteractionContext> context;
    file->ConstructSUIScenario(context, /*iScenarioType=*/"");
    // Without a context there are no screens or devices to add, and the result is true only if the
    // library's error list is empty.
    if (!context)
        return ErrorManager().GetErrorCount() == 0;
    CoverWithMonitor(*context);
    // That reading has complained of the screens, since their monitor was not there yet.
    ErrorManager().Reset();

    // What is wrong with a device is recorded when the scenario is built.
    QoMessageLog ignored;
    QoDeviceHandleConfigurations devices;
    file->ConstructInputDeviceConfigurations(devices, ignored);
    for (const auto& device : devices) {
        // An entry that cannot be normalized is left out, and the method still returns true.
        if (QoDeviceHandleFactory::NormalizeConfiguration(device, ignored)) {
            Add(device->Dictionary().Get<KryUnicodeString>(QoDeviceConfKey::ALIAS), FindOrPlug(*device),
                device->Dictionary().Get<QoDeviceDefinition>(QoDeviceConfKey::DEFINITION));
        }
    }
    return true;
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer stays valid while the map keeps that entry, even when others are added.
const Hardware::Component* Hardware::Find(std::string_view iQualifiedName) const {
    const auto found = m_components.find(iQualifiedName);
    return found != m_components.end() ? &found->second : nullptr;
}
