#pragma once

#include "widgets/menu/QoViewpointMenu.h"

// How the library's behaviours set up the menu that they put in the user's left hand.

/// A title or an entry, from kViewpointsMenuCatalog.
KryUnicodeString qoMenuText(const char* iKey);

/// Hidden, and without entries.
/// @param iViewer may be null
/// @param iOnItemActivated hears the menu's ItemActivatedEvent
QoUnknownPtr<QoViewpointMenu> qoCreateHandMenu(KryVuzViewer* iViewer, const char* iTitleKey,
                                               const QoUnknownPtr<KryBexEventHandler>& iOnItemActivated);

/// Beside the left controller's menu button.
/// @param iDevice tells where that button is; may be null
KryMathTransformation qoHandFromMenu(const QoIDeviceHandle_var& iDevice);
