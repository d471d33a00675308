#pragma once

#include "core/entities/QoSUIPositionedElement.h"

// The configuration layer has the rest of this namespace.
namespace QoSUIConfigHelpers {

/// The root or else its first descendant of that name, depth first; null when that element is not a positioned one.
QoUnknownPtr<QoSUIPositionedElement> FindPositionedElement(const KryUnicodeString& iName, QoSUIElement* iRoot);

} // namespace QoSUIConfigHelpers
