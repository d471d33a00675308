#pragma once

#include "core/QoSUICollections.h"

#include <string>
#include <vector>

class QoDeviceDefinition;
class QoSUIDeviceMappings;
class QoSUIElement;
struct QoSUIScenarioMultipipeParams;

// What a configuration builds, as text, so that a test states it whole and a failure shows the line that differs.

using Lines = std::vector<std::string>;

/// In the order of addition: "button 0 bSystem_l"; a tracker with a pose other than the identity ends in " moved".
Lines Describe(const QoDeviceDefinition& iDefinition);

/// Trackers, then analogs, then buttons: "Vive.bGrip_2 type=SwitchNavigationMode". Empty fields are left out.
Lines Describe(const QoSUIDeviceMappings& iMappings);

/// Transforms, then constraints: "Turn: rotate about User(0, 1, 0) at Head(0, 0, 0) speed 0.6 inverted".
Lines Describe(const QoSUINavigationMode& iMode);

/// "Name: Type along RightHand(0, 0, -1) State=Action"
Lines Describe(const QoSUIInteractionModes& iInteractions);

/// "User[Head[...] LeftHand RightHand]"; a nameless element goes by its class.
std::string DescribeTree(QoSUIElement& iRoot);

/// The names, with a star after that of a default mode.
Lines ModeNames(const QoSUINavigationModes& iModes);

/// The names of the flags that are set, in the record's order.
Lines SetFlags(const QoSUIScenarioMultipipeParams& iParams);
