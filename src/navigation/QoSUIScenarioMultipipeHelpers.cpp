/*
 * Moves the room of a VR session so that the user's head ends up where a camera or a target pose
 * asks. The two exported functions at the end resolve the scenario they are given and pass on to
 * the functions of the namespace. The camera path rewrites the matrix of the interaction context,
 * either with the camera's full frame or upright in the model's frame. The reset path looks for a
 * headset among the scenario's devices, reads its tracked pose and makes the context jump. When a
 * needed object is missing, the room stays where it is.
 */
#include "navigation/QoSUIScenarioMultipipeHelpers.h"

#include "core/QoAlignSecondAxis.h"
#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIUser.h"
#include "navigation/QoModelFloor.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/devcore/headsets/QoOpenVRHandle.h"
#include "platform/devcore/headsets/QoOpenXRHandle.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/ifacekit/QoCameraData.h"

namespace QoSUIScenarioMultipipeHelpers {
namespace {

// The head's global pose contains the context's matrix, so multiplying camera, inverse head and
// old context puts the head exactly on the camera. Without turns, a head at x = 2 in a context at
// x = 1 and a camera at x = 5 give a context at 5 - 2 + 1 = 4.
void PlaceAtFreeCamera(QoSUIInteractionContext& ioContext, const QoSUIHead& iHead, const QoCameraData& iCamera) {
    const KryMathTransformation sceneFromCamera =
        KryMathTransformation::Frame(iCamera.origin, iCamera.sight.Cross(iCamera.up).Normalized(),
                                     iCamera.up.Normalized(), -iCamera.sight.Normalized());
    ioContext.SetMatrix(sceneFromCamera * iHead.GetVirtualGlobalMatrix().Inverse() * ioContext.GetMatrix());
}

/// The turn about the vertical from one direction's heading to another's; none when either is itself vertical.
double HeadingChange(const KryMathVector& iFrom, const KryMathVector& iTo, const KryMathVector& iUp) {
    // A vertical direction has no horizontal part left to measure an angle from.
    if (iFrom.IsParallel(iUp) || iTo.IsParallel(iUp))
        return 0.0;
    return iFrom.Across(iUp).GetAngleTo(iTo.Across(iUp), iUp);
}

void PlaceUprightAtCamera(QoSUIInteractionContext& ioContext, const QoSUIHead& iHead, const QoCameraData& iCamera,
                          const Kry3DViewpoint& iViewpoint) {
    const KryMathVector up = ioContext.GroundAxis();
    const KryMathTransformation sceneFromModel = Qo3DRepHelpers::qoPose(ioContext.Model());

    // The model's scale comes back with the last product; taking it out here leaves the user's size as it was.
    KryMathTransformation modelFromRoom =
        AlignUpAxis(ioContext.GetMatrix(), up) * KryMathTransformation::Scaling(1.0 / sceneFromModel.GetScale());
    // Set for now so that the head pose read next already belongs to the levelled room in the
    // model's frame; the old matrix would give a turn and an offset that no longer fit.
    ioContext.SetMatrix(modelFromRoom);

    const KryMathTransformation headPose = iHead.GetVirtualGlobalMatrix();
    const double turn = HeadingChange(-headPose.GetColumn(2), iCamera.sight, up);
    // The rightmost factor applies first. Turning about the head's own origin leaves that origin
    // in place, so the translation measured before the turn still carries it onto the camera.
    modelFromRoom = KryMathTransformation::Translation(iCamera.origin - headPose.GetOrigin()) *
                    KryMathTransformation::Rotation(turn, up, headPose.GetOrigin()) * modelFromRoom;

    // Only the height of the room is replaced, so the eyes of a standing user are as high above
    // the model's floor as they really are, whatever the height of the camera.
    if (iCamera.type == QoCameraType::Standing) {
        const KryMathVector position = modelFromRoom.GetVector();
        modelFromRoom.SetVector({position.x, position.y, qoModelFloorHeight(iViewpoint)});
    }
    // Back from the model's frame to the scene. With a model scale of 2, a room of scale 1 was
    // worked on at 0.5 and is at 1 again here.
    ioContext.SetMatrix(sceneFromModel * modelFromRoom);
}

template <class Handle>
QoUnknownPtr<QoDeviceHandle> FirstOfClass(const QoDeviceHandles& iDevices) {
    for (const QoUnknownPtr<QoDeviceHandle>& device : iDevices) {
        if (qoCast<Handle>(device))
            return device;
    }
    return {};
}

// An OpenVR handle wins over an OpenXR one wherever the two stand in the list; null when there is
// neither.
QoUnknownPtr<QoDeviceHandle> FindHeadset(const QoDeviceHandles& iDevices) {
    const QoUnknownPtr<QoDeviceHandle> openVR = FirstOfClass<QoOpenVRHandle>(iDevices);
    return openVR ? openVR : FirstOfClass<QoOpenXRHandle>(iDevices);
}

} // namespace

void ApplyCameraToInteractionContext(const Kry3DViewpoint& iViewpoint,
                                     const QoUnknownPtr<QoSUIInteractionContext>& i_hInteractionContext,
                                     const QoCameraData& iCamera) {
    if (!QO_CHECK(i_hInteractionContext.Get()))
        return;
    // Both placements measure from the head, so a context without a user or a head is left
    // untouched.
    const QoUnknownPtr<QoSUIUser> user = i_hInteractionContext->User();
    if (!QO_CHECK_AS(user, "i_hInteractionContext->GetUser() != NULL_var"))
        return;
    const QoUnknownPtr<QoSUIHead> head = user->Head();
    if (!QO_CHECK_AS(head, "i_hInteractionContext->GetUser()->GetHead() != NULL_var"))
        return;

    if (iCamera.type == QoCameraType::Free)
        PlaceAtFreeCamera(*i_hInteractionContext, *head, iCamera);
    else
        PlaceUprightAtCamera(*i_hInteractionContext, *head, iCamera, iViewpoint);
}

void ResetInteractionContext(QoSUIScenario* iScenario, const KryMathTransformation& iTarget) {
    if (!QO_CHECK(iScenario))
        return;
    // A null scenario gives an empty list and thus no headset.
    const QoUnknownPtr<QoDeviceHandle> headset = FindHeadset(CollectDeviceHandles(iScenario));
    KryMathTransformation roomFromHeadset;
    if (!headset || FAILED(headset->GetTrackerPose(QoHeadsetIDs::kHead, roomFromHeadset)))
        return;

    QoUnknownPtr<QoSUIInteractionContext> ic;
    const HRESULT result = iScenario->GetInteractionContext(ic.Out());
    if (!QO_CHECK_AS(SUCCEEDED(result), "SUCCEEDED(iScenario->GetInteractionContext(c))") || !QO_CHECK(ic.Get()))
        return;

    // Turns the target's convention, Z up and looking along +Y, into the headset's, Y up and
    // looking along -Z. An identity target gives the axes (1,0,0), (0,0,1) and (0,-1,0), so -Z of
    // the headset is +Y of the scene.
    const KryMathTransformation sceneFromHeadset = KryMathTransformation::Frame(
        iTarget.GetOrigin(), iTarget.GetColumn(0), iTarget.GetColumn(2), -iTarget.GetColumn(1));
    // The headset pose is levelled in the room, where Y is up, before it is inverted. Otherwise a
    // user who looks down during the reset would get a tilted floor.
    ic->Jump(sceneFromHeadset * AlignUpAxis(roomFromHeadset, kAxisY).Inverse());
}

KryMathTransformation AlignUpAxis(const KryMathTransformation& iPose, const KryMathVector& iUp) {
    return qoAlignSecondAxis(iPose, iUp);
}

QoDeviceHandles CollectDeviceHandles(QoSUIScenario* iScenario) {
    if (!QO_CHECK(iScenario))
        return {};
    QoDeviceHandles handles;
    // Keeps the scenario's order but skips a device that is no QoDeviceHandle, so an index in the
    // result need not be the scenario's index.
    for (unsigned int index = 0; index < iScenario->GetDeviceCount(); ++index) {
        QoUnknownPtr<QoDeviceHandle> handle = qoCast<QoDeviceHandle>(iScenario->GetDevice(index));
        if (QO_CHECK_AS(handle, "Internal error"))
            handles.push_back(std::move(handle));
    }
    return handles;
}

} // namespace QoSUIScenarioMultipipeHelpers

void QoSUIScenarioMultipipeHelpers_ApplyCameraToInteractionContext(const Kry3DViewpoint& iViewpoint,
                                                                   const QoISUIScenarioMultipipe_var& iScenario,
                                                                   const QoCameraData& iCamera) {
    const QoUnknownPtr<QoSUIInteractionContext> pInteractionContext =
        iScenario ? qoCast<QoSUIInteractionContext>(iScenario->GetInteractionContext()) : nullptr;
    if (QO_CHECK(pInteractionContext))
        QoSUIScenarioMultipipeHelpers::ApplyCameraToInteractionContext(iViewpoint, pInteractionContext, iCamera);
}

void QoSUIScenarioMultipipeHelpers_ResetInteractionContext(KryBaseUnknown* iScenario,
                                                           const KryMathTransformation& iTargetPose) {
    // The target's axes go into the new frame without being normalized, so a target with a scale
    // is refused here.
    if (!QO_CHECK(iScenario) || !QO_CHECK(iTargetPose.IsIsometry()))
        return;
    // The multipipe scenario lives in a higher layer, so it is known here only by its name.
    const bool isMultipipe = iScenario->GetImpl()->IsAKindOf("QoSUIScenarioMultipipe");
    QoSUIScenario* const scenario = isMultipipe ? qoCast<QoSUIScenario>(iScenario) : nullptr;
    if (QO_CHECK(scenario))
        QoSUIScenarioMultipipeHelpers::ResetInteractionContext(scenario, iTargetPose);
}
