#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/mathcore/KryMathVector.h"
#include "platform/syskit/KryUnicodeString.h"

/// How a configuration wants its multipipe scenario composed. Each configuration starts from these defaults.
struct QoSUIScenarioMultipipeParams {
    QoISUIScenarioMultipipe::Mode mode = QoISUIScenarioMultipipe::Mode::Cave;
    /// The variant in which the user picks an object and examines it in a 3D ambiance.
    bool selectExamine = false;

    /// Whether the user's avatar is drawn.
    bool avatar = true;
    /// Whether the controllers carry the icons of the current navigation mode.
    bool renderModelNavigationModes = true;
    bool avatarOverlays = true;
    bool displayControllers = true;
    bool displayGenericTrackers = true;
    bool displayAnalogFeedback = true;

    QoISUIScenarioMultipipe::ICInitializationMode icInitMode =
        QoISUIScenarioMultipipe::ICInitializationMode::UprightCamera;
    /// Up, in the scene.
    KryMathVector groundAxis = kAxisZ;
    double groundHeight = 0.0;
    QoISUIScenarioMultipipe::ScaleMode scaleMode = QoISUIScenarioMultipipe::ScaleMode::Manual;
    /// Applies in the manual scale mode only.
    double modelScale = 1.0;
    double interactionContextScale = 1.0;

    bool humanAvatar = false;
    bool humanAvatarWoman = true;
    /// In millimetres.
    double humanAvatarHeight = 1750.0;

    bool highlight = true;
    bool prehighlight = true;
    bool groundLock = false;
    /// Whether the desktop viewer goes on drawing the scene.
    bool masterRendering = true;
    bool mirrorWindow = false;
    double reservedScale = 1.0;
    bool asynchronousRendering = true;
    /// Whether the headset is driven through OpenXR.
    bool openXR = false;

    bool vrCollaboration = false;
    /// Whether the scenario offers the capture command.
    bool giCapture = false;
    bool giImmersiveMode = false;
    bool productExplore = false;
    bool commandsMenu = false;
    bool navigationNext = false;
    /// Whether the scenario has a camera navigation at all.
    bool cameraNavigationSet = false;
    /// Whether the parts of a controller move as they are pressed.
    bool animatedComponents = false;
    bool cameraNavigationEnabled = false;
    /// The viewpoints that the camera navigation offers.
    KryListValKryUnicodeString cameraNames;
};
