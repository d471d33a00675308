// A peer's avatar as its site publishes it on "AvatarEngine", in any version: the engine takes a whole snapshot of its
// own version or nothing, and what it takes is drawn with finite poses.

#include "Harness.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/QoRemoteAvatarContainer.h"
#include "avatars/engines/QoAvatarEngineRemote.h"
#include "platform/devcore/avatar/QoAvatarRenderRep.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/scenekit/KryRepOwner.h"

#include <algorithm>
#include <array>

namespace {

constexpr QoAvatar::Role kRoles[] = {QoAvatar::HMD, QoAvatar::HandRight, QoAvatar::HandLeft};

/// All that the engine answers about the peer.
struct Seen {
    QoAvatar::SystemType systemType;
    std::array<QoOpt<KryMathTransformation>, std::size(kRoles)> poses;
    std::array<QoOpt<KryMathTransformation>, std::size(kRoles)> lasers;
};

// The system type is read through the head's role alone. Slot i of both arrays belongs to
// kRoles[i], so two Seen values compare role by role.
Seen SeenOf(const QoAvatarEngineRemote& iEngine) {
    Seen seen{iEngine.SystemType(QoAvatar::HMD), {}, {}};
    for (std::size_t index = 0; index < std::size(kRoles); ++index) {
        seen.poses[index] = iEngine.TrackedObject(kRoles[index]);
        seen.lasers[index] = iEngine.Laser(kRoles[index]);
    }
    return seen;
}

// Two empty poses are equal, and an empty one differs from a set one. The has_value comparison
// comes first, so iOtherPose is dereferenced only when both sides hold a value.
bool operator==(const Seen& iOne, const Seen& iOther) {
    const auto same = [](const QoOpt<KryMathTransformation>& iPose, const QoOpt<KryMathTransformation>& iOtherPose) {
        return iPose.has_value() == iOtherPose.has_value() && (!iPose || *iPose == *iOtherPose);
    };
    return iOne.systemType == iOther.systemType && std::ranges::equal(iOne.poses, iOther.poses, same) &&
           std::ranges::equal(iOne.lasers, iOther.lasers, same);
}

// A role without a pose or laser passes: an absent value is a valid answer, a present one has to
// be finite.
bool IsFinite(const Seen& iSeen) {
    for (const auto* group : {&iSeen.poses, &iSeen.lasers}) {
        for (const QoOpt<KryMathTransformation>& pose : *group) {
            if (pose && !pose->IsFinite())
                return false;
        }
    }
    return true;
}

/// The application's scene, in which the peers that the container finds are drawn.
struct Room {
    KryRepOwner<Kry3DBagRep> scene = KryMakeRep<Kry3DBagRep>();
    // Members are initialised in the order of their declaration: this lambda reads scene, and
    // container takes renderTarget, so the three have to stay in this order.
    QoUnknownPtr<QoRenderTargetBundle> renderTarget = [this] {
        auto bundle = QoRenderTargetBundle::Create();
        bundle->CreateTarget(scene.Get());
        return bundle;
    }();
    QoUnknownPtr<QoRemoteAvatarContainer> container = QoRemoteAvatarContainer::Create(renderTarget);
    // FuzzOneInput hands this engine its snapshots directly, while the container is given none and
    // draws the peers it finds when it is stepped.
    QoUnknownPtr<QoAvatarEngineRemote> engine = QoAvatarEngineRemote::Create("fuzz-peer", "Peer");
};

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    // The room outlives each input, so a refused snapshot is compared with whatever earlier inputs
    // left in the engine, and a failure may need those inputs to show again.
    static Room room;
    const QoOpt<QoVersionedStream> received = AsAPeerSendsIt(kAvatarStream, iInput);
    if (!received)
        return;

    const Seen before = SeenOf(*room.engine);
    // The version is required only on acceptance, because bytes of the right version may still be
    // malformed and refused. After a refusal the engine must answer exactly as in the copy taken
    // before the call, which catches a snapshot that was applied in part.
    if (room.engine->ReadSnapshot(received->version, received->buffer))
        FUZZ_REQUIRE(received->version == kAvatarStreamVersion && IsFinite(SeenOf(*room.engine)));
    else
        FUZZ_REQUIRE(SeenOf(*room.engine) == before);

    room.container->Step();
    for (const auto& avatar : room.container->Avatars()) {
        for (const QoAvatar::Role role : kRoles) {
            // A role that the avatar does not draw has no rep and is skipped.
            if (const QoTrackedObjectRenderRep* const rep = avatar->RenderRep()->TrackedObject(role))
                FUZZ_REQUIRE(rep->Pose().IsFinite());
        }
    }
    // The loop above reads the poses of the tracked objects; this walks every shape shown in the
    // scene and checks its bounds as well.
    FUZZ_REQUIRE(ShowsOnlyFiniteShapes(*room.scene));
}
