/*
 * Keeps the reps of an avatar's objects in an array indexed by role and those of extra trackers in
 * a map by id, all created under its own root. Creating one for a role or id that is already
 * filled drops the held rep, so a pointer fetched earlier should be looked up again. Meshes and
 * feedback marks go through the role lookup and do nothing when the role is empty.
 */
#include "platform/devcore/avatar/QoAvatarRenderRep.h"

#include "platform/devcore/headsets/QoHeadsetIDs.h"

QoUnknownPtr<QoAvatarRenderRep> QoAvatarRenderRep::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                          QoRenderMode iMode) {
    if (!QO_CHECK(iRenderTarget))
        return {};
    return qoAdopt(new QoAvatarRenderRep(std::move(iRenderTarget), iMode));
}

QoTrackedObjectRenderRep* QoAvatarRenderRep::TrackedObject(QoAvatar::Role iRole) const {
    // The slots run from 0 to 3, so RoleUndef, which is 0xFFFF, fails this test and gives null.
    return iRole < m_objects.size() ? m_objects[iRole].Get() : nullptr;
}

QoTrackedObjectRenderRep* QoAvatarRenderRep::CreateTrackedObject(QoAvatar::Role iRole, QoAvatar::SystemType iSystem,
                                                                 bool iAnimated) {
    if (iRole < m_objects.size())
        m_objects[iRole] = QoTrackedObjectRenderRep::Create(Root(), iRole, iSystem, iAnimated);
    return TrackedObject(iRole);
}

QoAvatar::SystemType QoAvatarRenderRep::SystemType(QoAvatar::Role iRole) const {
    const QoTrackedObjectRenderRep* const object = TrackedObject(iRole);
    return object ? object->SystemType() : QoAvatar::SystemType::Invalid;
}

QoTrackedObjectRenderRep* QoAvatarRenderRep::CreateGenericTrackedObject(QoAtomicID iID) {
    return (m_trackers[iID] = QoTrackedObjectRenderRep::CreateTracker(Root())).Get();
}

void QoAvatarRenderRep::UpdateRenderModelMesh(const QoISUIController_var& iLeft, const QoISUIController_var& iRight) {
    UpdateMesh(QoAvatar::HandLeft, iLeft);
    UpdateMesh(QoAvatar::HandRight, iRight);
}

void QoAvatarRenderRep::UpdateMesh(QoAvatar::Role iHand, const QoISUIController_var& iController) {
    QoTrackedObjectRenderRep* const hand = TrackedObject(iHand);
    // The controller is asked by the hand's system number, so the hand's rep must exist first. A
    // rep created later starts without a mesh until this runs again.
    if (hand && iController)
        hand->Mesh(iController->GetComponentMesh(static_cast<int>(hand->SystemType())));
}

void QoAvatarRenderRep::DisplayAnalogFeedback(bool iShown, QoAtomicID iAnalogID, const KryMathTransformation& iPose) {
    // Any id other than the two of the left pad counts as the right hand's.
    const bool onLeftHand = iAnalogID == QoHeadsetIDs::kLeft.padX || iAnalogID == QoHeadsetIDs::kLeft.padY;
    const QoAvatar::Role hand = onLeftHand ? QoAvatar::HandLeft : QoAvatar::HandRight;
    const bool holdsStylus = SystemType(hand) == QoAvatar::SystemType::Stylus;
    if (QoTrackedObjectRenderRep* const object = TrackedObject(holdsStylus ? QoAvatar::Stylus : hand))
        object->FeedbackMark(iShown ? QoOpt<KryMathTransformation>(iPose) : std::nullopt);
}
