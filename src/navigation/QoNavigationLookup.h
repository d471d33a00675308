#pragma once

#include "core/QoSUICollections.h"

struct QoDeviceComponent;

// For the behaviours that configure themselves from navigation modes and device mappings.

/// Whether one of the mode's transforms is a kind of that class.
bool qoHoldsTransform(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const char* iTransformClass);

/// The last such mode in name order, or null.
QoUnknownPtr<QoSUINavigationMode> qoLastModeHolding(const QoSUINavigationModes& iNavModes, const char* iTransformClass);

/// @{
/// Whether the component that a mapping names was found. When it was not, the user is told why.
bool qoCheckMappedAnalog(const QoDeviceComponent& iAnalog, const KryUnicodeString& iQualComponentName,
                         const KryUnicodeString& iBehaviourName);
bool qoCheckMappedButton(const QoDeviceComponent& iButton, const KryUnicodeString& iQualComponentName,
                         const KryUnicodeString& iBehaviourName);
/// @}
