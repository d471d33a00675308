#pragma once

#include "core/QoSUICollections.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"

class QoSUIInteractionContext;

/// The kind of multipipe set-up, which is decided once for each composition.
enum QoSUIScenarioMultipipeFlavor {
    QO_MP_CAVE = 0,               ///< screens in a room that follows the desktop camera
    QO_MP_HMD = 1,                ///< a headset with tracked controllers
    QO_MP_HMD_HANDS = 2,          ///< a see-through headset that tracks bare hands
    QO_MP_HMD_NO_CONTROLLERS = 3, ///< a headset that is steered with a gamepad
    QO_MP_NO_HMD = 4,             ///< screens in a room that the user steers
    QO_MP_UNKNOWN = 5
};

/// What a flavour can have. Some features also have to be asked for by the configuration.
struct QoSUIScenarioMultipipeFeatures {
    bool avatar = false;
    bool navigation = false;
    bool interactionSwitch = false;
    bool ambiance = false;
    bool collaboration = false;
    bool examineWithHands = false;
    bool selectExamine = false;
    bool auditorium = false;
};

/// The flavour of a headset goes by the exact name of its tracking system.
/// @param iIC with the screens of its head already configured for the headset
QoSUIScenarioMultipipeFlavor qoMultipipeFlavor(QoISUIScenarioMultipipe::Mode iMode,
                                               const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                               const QoDeviceHandles& iDevices);

QoSUIScenarioMultipipeFeatures qoMultipipeFlavorFeatures(QoSUIScenarioMultipipeFlavor iFlavor);
