#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUIBehaviourEvents.h"
#include "selection/examine/QoModelTurntableStream.h"
#include "selection/examine/QoTurntableStage.h"
#include "support/Scene.h"
#include "support/TestAvatar.h"

inline constexpr double kTurntableHeight = 710.0;
inline constexpr KryMathTransformation kTurntableStart = PoseAt(0, 0, kTurntableHeight);
inline constexpr KryMathTransformation kModelStart = PoseAt(500, 500, 810);

/// Picked points are in single precision.
inline constexpr double kPickTolerance = 1e-2;

inline KryMathTransformation QuarterTurn() {
    return KryMathTransformation::Rotation(KryPI / 2.0, kAxisZ);
}

/// An ambiance with a square turntable 2000 wide, and a cube of 200 that stands on it off centre.
struct TurntableScene {
    explicit TurntableScene(Kry3DBagRep& ioScene)
        : ambiance(AddBag(ioScene)), turntable(AddBag(*ambiance, kTurntableStart)),
          model(AddBag(ioScene, kModelStart)) {
        AddBox(*turntable, {-1000, -1000, -10}, {1000, 1000, 0});
        AddCube(*model, {}, 200);
    }

    QoModelTurntableStream Stream() const { return {"Test", {.turntable = turntable, .model = model}}; }

    Kry3DBagRep* ambiance;
    Kry3DBagRep* turntable;
    Kry3DBagRep* model;
};

/// Another site of the collaboration, with a scene of its own. It leads if it is the first.
struct TurntableSite {
    explicit TurntableSite(const QoSessionSpecs& iSpecs = qoAvatarTurntableSessionSpecs()) {
        site->SessionSpecs(iSpecs);
    }

    void Exchange() const {
        const QoSessionServer::Scope here(site);
        site->Step();
        scene.Stream().PublishOrFollow();
    }

    const QoUnknownPtr<QoSessionServer> site = QoSessionServer::CreateSite("host1", "Pat");
    const KryRepOwner<Kry3DBagRep> root = KryMakeRep<Kry3DBagRep>();
    const TurntableScene scene{*root};
};

/// Appends every pointer that the behaviour announces.
inline void RecordPointers(QoSUIBehaviour& ioBehaviour, std::vector<QoPointerInfo>& ioPointers) {
    const auto handler = qoFunctionHandler<QoPointerEvtArgs>(
        [&ioPointers](const QoPointerEvtArgs& iArgs) { ioPointers.push_back(iArgs); });
    ioBehaviour.AddEventHandler(QoSUIBehaviourEvents::QoPointerEvent(), handler.Get());
}
