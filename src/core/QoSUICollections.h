/*
 * Gives short names to the containers of shared objects that configurations, scenarios and
 * behaviours hand to each other.
 */
#pragma once

#include "platform/objkit/QoUnknownPtr.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>
#include <vector>

// Naming a pointer type needs no more than a declaration; code that uses the elements includes the
// header of their class.
class QoDeviceHandle;
class QoDeviceHandleConfiguration;
class QoSUIBehaviour;
class QoSUIInteractionMode;
class QoSUINavigationMode;

// The collections that pass between configurations, scenarios and behaviours.

using QoUStringLess = std::less<KryUnicodeString>;

using QoDeviceHandles = std::vector<QoUnknownPtr<QoDeviceHandle>>;
using QoDeviceHandleConfigurations = std::vector<QoUnknownPtr<QoDeviceHandleConfiguration>>;
using QoSUIBehaviours = std::vector<QoUnknownPtr<QoSUIBehaviour>>;
using QoSUIInteractionModes = std::vector<QoUnknownPtr<QoSUIInteractionMode>>;
using QoSUINavigationModes = std::map<KryUnicodeString, QoUnknownPtr<QoSUINavigationMode>, QoUStringLess>;
