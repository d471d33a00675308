#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryList.h"
#include "platform/syskit/KryUnicodeString.h"

/// The type of a tracker mapping whose target follows the tracker.
inline constexpr const char* kTrackMappingType = "Track";

// The first field of each record is a qualified component name: the device's alias, a point, and the name of the
// component, as in "Vive.bTrigger_1".

/// Says what a tracker drives.
struct TrackerMapping {
    KryUnicodeString tracker{};
    KryUnicodeString target{};
    KryUnicodeString type{};

    bool operator==(const TrackerMapping&) const = default;
};

/// Says which navigation transform or action an analog axis drives.
struct AnalogMapping {
    KryUnicodeString analog{};
    KryUnicodeString transform{};
    KryUnicodeString action{};

    bool operator==(const AnalogMapping&) const = default;
};

/// Says which navigation transform or action a button drives.
struct ButtonMapping {
    KryUnicodeString button{};
    KryUnicodeString transform{};
    KryUnicodeString action{};
    KryUnicodeString type{};

    bool operator==(const ButtonMapping&) const = default;
};

using KryListValTrackerMapping = KryListVal<TrackerMapping>;
using KryListValAnalogMapping = KryListVal<AnalogMapping>;
using KryListValButtonMapping = KryListVal<ButtonMapping>;

/// Which device component drives what in a scenario.
class QoISUIDeviceMappings : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoISUIDeviceMappings, KryBaseUnknown)

public:
    virtual const KryListValTrackerMapping& GetTrackerMappings() const = 0;
    virtual const KryListValAnalogMapping& GetAnalogMappings() const = 0;
    virtual const KryListValButtonMapping& GetButtonMappings() const = 0;
};

using QoISUIDeviceMappings_var = KryVar<QoISUIDeviceMappings>;
