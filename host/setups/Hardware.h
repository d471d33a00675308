#pragma once

#include "platform/devcore/QoDeviceDefinition.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"

#include <map>
#include <string>
#include <string_view>

/// The simulated devices and monitors of a set-up. When it dies, every device is unplugged and the desktop is reset.
class Hardware {
public:
    /// One tracker, analog or button.
    struct Component {
        QoUnknownPtr<QoSimulatedDevice> device;
        QoAtomicType::Type type;
        QoAtomicID channel;
    };
    /// By qualified name, such as "Wand.aStickY".
    using Components = std::map<std::string, Component, std::less<>>;

    Hardware() = default;
    Hardware(const Hardware&) = delete;
    ~Hardware();

    /// Names a device that has been plugged in, and its components.
    QoSimulatedDevice& Add(const KryUnicodeString& iAlias, const QoUnknownPtr<QoSimulatedDevice>& iDevice,
                           const QoDeviceDefinition& iLayout);

    /// Plugs in the devices of a configuration file, and a monitor that holds all its screens. False, with an error
    /// recorded, when the file cannot be loaded.
    bool AddFromFile(const KryUnicodeString& iPath);

    const Components& AllComponents() const { return m_components; }
    /// Null for an unknown name.
    const Component* Find(std::string_view iQualifiedName) const;

private:
    Components m_components;
};
