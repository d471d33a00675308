#pragma once

#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/ifacekit/entities/QoISUIInteractionContext.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"

class VisStylusDevice;

// What widgets know of the set-up in which they are shown. "The multipipe scenario" of a viewer is the registered one
// that runs in it; a widget of no viewer, or of a viewer in which no registered scenario runs, has the first one
// registered.

/// A weak reference on a viewer, which may be null but must be the viewer itself and none of its extensions.
QoWeakPtr<KryVuzViewer> qoWeakViewer(KryVuzViewer* iViewer);
/// Null for a null viewer.
VisStylusDevice* qoStylusOf(const KryVuzViewer* iViewer);

/// The first registered scenario that answers the interface, or null.
QoISUIScenario_var qoFindScenarioWithInterface(const GUID& iIID);

/// The multipipe scenario of a widget's viewer, or null.
QoISUIScenario_var qoGetMultipipeScenario(const KryVuzViewer* iViewer);
/// Null without a multipipe scenario.
QoISUIInteractionContext_var qoGetMultipipeInteractionContext(const KryVuzViewer* iViewer);
/// That of the context's first user, or null.
QoISUIHand_var qoGetMultipipeLeftHand(const KryVuzViewer* iViewer);

/// Where a button sits on its controller; the identity when nobody can tell, as for a null device.
KryMathTransformation qoControllerFromButton(const QoIDeviceHandle_var& iDevice, QoAtomicID iButton);

/// Where a tracker is in the scene, according to the last device of the viewer's multipipe scenario that tracks it.
/// E_FAIL, with the pose untouched, when none does or the scenario is not active.
/// @param iTracker the devices' id of it: on a headset 1 is the right hand and 2 the left
HRESULT qoGetTrackedPoseInModel(const KryVuzViewer* iViewer, unsigned int iTracker,
                                KryMathTransformation& oSceneFromTracker);
