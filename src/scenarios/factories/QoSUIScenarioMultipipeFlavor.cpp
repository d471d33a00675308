/*
 * Sorts a set-up into one flavour, then maps the flavour to the features it can have. The mode
 * decides first; for a headset the stereo option of the head's screen and the name of the tracking
 * system follow. A new flavour needs a way to be chosen in the first function and a case in the
 * second.
 */
#include "scenarios/factories/QoSUIScenarioMultipipeFlavor.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "scenarios/multipipe/QoHeadsetLookup.h"

namespace {

struct TrackingSystem {
    const char* name;
    QoSUIScenarioMultipipeFlavor flavor;
};

/// Stands for the tracking system when there is no headset.
constexpr const char* kNoHeadset = "None";
constexpr const char* kHandTrackingSystem = "meta";

// Searched only when the head's screen is not see-through, so "meta" with an opaque screen is
// unknown.
constexpr TrackingSystem kOpaqueTrackingSystems[] = {
    {"holographic", QO_MP_HMD},
    {"lighthouse", QO_MP_HMD},
    {"vrg", QO_MP_HMD},
    {"vive_eyes", QO_MP_HMD},
    {"Windows Mixed Reality", QO_MP_HMD},
    {"oculus", QO_MP_HMD},
    {"Oculus Rift", QO_MP_HMD_NO_CONTROLLERS},
    {"zSight", QO_MP_HMD_NO_CONTROLLERS},
    {kNoHeadset, QO_MP_NO_HMD},
};

} // namespace

QoSUIScenarioMultipipeFlavor qoMultipipeFlavor(QoISUIScenarioMultipipe::Mode iMode,
                                               const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                               const QoDeviceHandles& iDevices) {
    if (!QO_CHECK(iIC.Get()))
        return QO_MP_UNKNOWN;
    // The devices count only in the Hmd mode: a cave stays QO_MP_CAVE even if a headset is among
    // them.
    if (iMode != QoISUIScenarioMultipipe::Mode::Hmd)
        return iMode == QoISUIScenarioMultipipe::Mode::Cave ? QO_MP_CAVE : QO_MP_UNKNOWN;

    const QoUnknownPtr<QoDeviceHandle> hmd = qoFindHMDDevice(iDevices);
    const KryUnicodeString name = hmd ? qoHMDTrackingSystemName(*hmd) : kNoHeadset;
    const QoUnknownPtr<QoSUIScreen> headScreen = QoSUIModelHelpers::qoGetUserHeadScreen(iIC);
    // See-through screens bypass the table: "meta" gives QO_MP_HMD_HANDS, but "holographic" gives
    // QO_MP_UNKNOWN here.
    if (headScreen && headScreen->GetStereoOption() == QoSUIScreen::kSeeThroughStereoOption)
        return name == kHandTrackingSystem ? QO_MP_HMD_HANDS : QO_MP_UNKNOWN;

    for (const TrackingSystem& system : kOpaqueTrackingSystems) {
        if (name == system.name)
            return system.flavor;
    }
    return QO_MP_UNKNOWN;
}

QoSUIScenarioMultipipeFeatures qoMultipipeFlavorFeatures(QoSUIScenarioMultipipeFlavor iFlavor) {
    switch (iFlavor) {
    case QO_MP_CAVE:
        return {.auditorium = true};
    case QO_MP_HMD:
        return {.avatar = true,
                .navigation = true,
                .interactionSwitch = true,
                .ambiance = true,
                .collaboration = true,
                .selectExamine = true};
    case QO_MP_HMD_HANDS:
        return {.avatar = true, .examineWithHands = true};
    case QO_MP_HMD_NO_CONTROLLERS:
        return {.navigation = true};
    case QO_MP_NO_HMD:
        return {.navigation = true, .interactionSwitch = true};
    case QO_MP_UNKNOWN:
        break;
    }
    // Reached for QO_MP_UNKNOWN, which gets a report and no features.
    QO_REPORT("Unknown scenario flavor");
    return {};
}
