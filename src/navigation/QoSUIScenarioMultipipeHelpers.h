#pragma once

#include "core/Export.h"
#include "core/QoSUICollections.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/mathcore/KryMathTransformation.h"

class Kry3DViewpoint;
class QoSUIInteractionContext;
class QoSUIScenario;
struct QoCameraData;

/// One-shot placements of the room that a host asks for. They raise no entity-updated event.
namespace QoSUIScenarioMultipipeHelpers {

/// Brings the user's head to a camera. A free camera gives the head its whole frame. The others keep the room upright
/// and at its scale, and are given in the frame of the context's model; a standing one puts the room on the floor of
/// what the viewpoint shows.
void ApplyCameraToInteractionContext(const Kry3DViewpoint& iViewpoint,
                                     const QoUnknownPtr<QoSUIInteractionContext>& i_hInteractionContext,
                                     const QoCameraData& iCamera);

/// Jumps so that the headset, without its pitch and roll, is at the target. Does nothing without a tracked headset.
/// @param iTarget a pose in the scene with Z up that looks along +Y
void ResetInteractionContext(QoSUIScenario* iScenario, const KryMathTransformation& iTarget);

/// The pose, turned in place by the smallest angle that makes its Y axis follow iUp.
KryMathTransformation AlignUpAxis(const KryMathTransformation& iPose, const KryMathVector& iUp);

QoDeviceHandles CollectDeviceHandles(QoSUIScenario* iScenario);

} // namespace QoSUIScenarioMultipipeHelpers

extern "C" {

PELORN_EXPORT void QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext(
    const Kry3DViewpoint& iViewpoint, const QoISUIScenarioMultipipe_var& iScenario, const QoCameraData& iCamera);

/// @param iScenario a multipipe scenario, or any of its interfaces
/// @param iTargetPose an isometry
PELORN_EXPORT void QoSUIScenarioMultipipeHelpers_ResetInteractionContext(KryBaseUnknown* iScenario,
                                                                         const KryMathTransformation& iTargetPose);
}
