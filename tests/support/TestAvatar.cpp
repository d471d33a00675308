/*
 * Connects a TestRoom, a simulated headset and an avatar model, and simulates remote peers with
 * trackers of their own. A change to a tracker takes effect through a step: TestAvatar steps its
 * model after Move and Lose, and TestPeer steps its engine through Publish. The role helpers at
 * the top keep trackers and room elements matched, so both structures address the same body parts.
 */
#include "support/TestAvatar.h"

#include "avatars/QoAvatarFactory.h"

namespace {

constexpr QoAvatar::Role kBodyRoles[] = {QoAvatar::HMD, QoAvatar::HandLeft, QoAvatar::HandRight};

// Any role other than HMD and HandLeft yields the right hand's tracker, and ElementOf falls
// through likewise. Keep the two in step if a role is added.
QoAtomicID TrackerOf(QoAvatar::Role iRole) {
    if (iRole == QoAvatar::HMD)
        return QoHeadsetIDs::kHead;
    return iRole == QoAvatar::HandLeft ? QoHeadsetIDs::kLeft.tracker : QoHeadsetIDs::kRight.tracker;
}

QoSUIPositionedElement& ElementOf(const TestRoom& iRoom, QoAvatar::Role iRole) {
    if (iRole == QoAvatar::HMD)
        return *iRoom.head;
    return iRole == QoAvatar::HandLeft ? *iRoom.leftHand : *iRoom.rightHand;
}

QoDeviceDefinition BodyTrackers() {
    QoDeviceDefinition definition;
    definition.AddNamedTracker(TrackerOf(QoAvatar::HMD), "head");
    definition.AddNamedTracker(TrackerOf(QoAvatar::HandRight), "right");
    definition.AddNamedTracker(TrackerOf(QoAvatar::HandLeft), "left");
    return definition;
}

} // namespace

// The room, mappings and scene are members with their own initialisers, so they are ready before
// this body runs. The model comes last because the factory takes the render target and the
// mappings.
TestAvatar::TestAvatar(TestDevice iHeadset, QoUnknownPtr<QoRenderTarget> iRenderTarget)
    : headset(std::move(iHeadset)), renderTarget(std::move(iRenderTarget)) {
    if (!renderTarget) {
        const auto bundle = QoRenderTargetBundle::Create();
        bundle->CreateTarget(scene.Get());
        renderTarget = bundle;
    }
    for (const QoAvatar::Role role : kBodyRoles) {
        const QoSUIPositionedElement& element = ElementOf(room, role);
        const KryUnicodeString tracker = headset.handle->GetComponentName(QoAtomicType::TRACKER, TrackerOf(role));
        // The mapping names its source as the device alias, a dot and the component name, so a
        // component "head" of a device "Vive" would be "Vive.head".
        mappings->AddTrackerMapping({headset.handle->GetAlias() + "." + tracker, element.GetName(), "Track"});
        // Starting each tracker at its element's pose means that the first step finds device and
        // room in agreement.
        headset->SetTracker(TrackerOf(role), element.GetPhysicalLocalMatrix());
    }
    model = QoAvatarFactory::Create(room.ic, renderTarget, {headset.handle}, mappings, true, true, true, true, true);
    model->Step();
}

// The element and the tracker get the same matrix before the step; setting just one would leave
// the room and the device disagreeing about where the body part is.
void TestAvatar::Move(QoAvatar::Role iRole, const KryMathTransformation& iRoomFromObject) const {
    ElementOf(room, iRole).SetPhysicalLocalMatrix(iRoomFromObject);
    headset->SetTracker(TrackerOf(iRole), iRoomFromObject);
    model->Step();
}

void TestAvatar::Lose(QoAvatar::Role iRole) const {
    headset->LoseTracker(TrackerOf(iRole));
    model->Step();
}

// Asserts that the role has a rep, so call it only after the role has been tracked.
const QoTrackedObjectRenderRep& TestAvatar::Rep(QoAvatar::Role iRole) const {
    const QoTrackedObjectRenderRep* const rep = model->RenderRep()->TrackedObject(iRole);
    QO_ASSERT(rep);
    return *rep;
}

QoUnknownPtr<QoSessionServer> JoinCollaboration(const QoSessionSpecs& iSpecs) {
    auto site = QoSessionServer::Create();
    site->SessionSpecs(iSpecs);
    return site;
}

// The engine is built from the trackers' handle, so the trackers must stay declared before it. No
// step is taken here, which is why nothing is published until Move, Lose or Publish is called.
TestPeer::TestPeer(const KryUnicodeString& iHostId, const KryUnicodeString& iUserName, const QoSessionSpecs& iSpecs)
    : site(QoSessionServer::CreateSite(iHostId, iUserName)), trackers(ReadyVRPN(iHostId, BodyTrackers())),
      engine(QoAvatarEngineVRPN::Create(trackers.handle, qoMake<QoSUIInteractionContext>())) {
    site->SessionSpecs(iSpecs);
    engine->SetHeadSUI("Head", TrackerOf(QoAvatar::HMD));
    engine->SetHandSUI(QoAvatar::HandRight, "RightHand", TrackerOf(QoAvatar::HandRight));
    engine->SetHandSUI(QoAvatar::HandLeft, "LeftHand", TrackerOf(QoAvatar::HandLeft));
}

void TestPeer::Move(QoAvatar::Role iRole, const KryMathTransformation& iSceneFromObject) const {
    trackers->SetTracker(TrackerOf(iRole), iSceneFromObject);
    Publish();
}

void TestPeer::Lose(QoAvatar::Role iRole) const {
    trackers->LoseTracker(TrackerOf(iRole));
    Publish();
}

void TestPeer::Publish() const {
    // The scope covers the step, so that the engine acts at the peer's site and not at the
    // application's.
    const QoSessionServer::Scope atPeer(site);
    engine->Step();
}

bool TestPeer::Leader() const {
    const QoSessionServer::Scope atPeer(site);
    return engine->Leader();
}
