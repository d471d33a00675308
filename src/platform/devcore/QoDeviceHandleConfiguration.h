#pragma once

#include "platform/devcore/QoDeviceDefinition.h"
#include "platform/devcore/QoDeviceFamily.h"
#include "platform/streamkit/QoDictionary.h"

#include <utility>

/// The keys of a device's configuration.
namespace QoDeviceConfKey {

/// A name of QoDeviceFamily.
inline constexpr const char* TYPE = "Type";
/// What comes before the point in a qualified component name; the family's name by default.
inline constexpr const char* ALIAS = "Alias";
/// A QoDeviceDefinition; the family's standard layout by default. A VRPN device has none and needs one.
inline constexpr const char* DEFINITION = "Definition";
/// A double: a headset's pupillary distance in millimetres, in place of the one it measures.
inline constexpr const char* MANUALIPD = "ManualIPD";

/// @{
/// The address of a VRPN device: two texts and an int. Only the service is required.
inline constexpr const char* SERVICE = "Service";
inline constexpr const char* HOST = "Host";
inline constexpr const char* PORT = "Port";
/// @}

} // namespace QoDeviceConfKey

/// Describes one device for QoDeviceHandleFactory to open.
class QoDeviceHandleConfiguration final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(QoDeviceHandleConfiguration, KryBaseUnknown)

public:
    /// With an empty dictionary.
    static QoUnknownPtr<QoDeviceHandleConfiguration> Create() { return qoAdopt(new QoDeviceHandleConfiguration); }

    QoDictionary& Dictionary() { return m_dictionary; }
    const QoDictionary& Dictionary() const { return m_dictionary; }

    /// The family's name; empty when there is none or it is no text.
    KryUnicodeString Type() const {
        return m_dictionary.Find<KryUnicodeString>(QoDeviceConfKey::TYPE).value_or(KryUnicodeString());
    }

    /// @{
    /// Where a file describes the device, such as "room.xml, line 12"; empty for one described in code.
    const KryUnicodeString& Where() const { return m_where; }
    void SetWhere(KryUnicodeString iWhere) { m_where = std::move(iWhere); }
    /// @}

private:
    QoDeviceHandleConfiguration() = default;

    QoDictionary m_dictionary;
    KryUnicodeString m_where;
};
