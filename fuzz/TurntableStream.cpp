// The turntable and the model as the leader publishes them on "ModelTurntable", in any version: both poses are taken,
// invertible and in the follower's own version, or neither moves.

#include "Harness.h"

#include "avatars/QoAvatarSessionSpecs.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/scenekit/KryRepOwner.h"
#include "selection/examine/QoModelTurntableStream.h"
#include "selection/examine/QoTurntableStage.h"

using Qo3DRepHelpers::qoPose;

namespace {

/// A plate with a model on it, as the examine behaviour finds them.
struct Stage {
    KryRepOwner<Kry3DBagRep> turntable = KryMakeRep<Kry3DBagRep>();
    KryRepOwner<Kry3DBagRep> model = KryMakeRep<Kry3DBagRep>();
    QoModelTurntableStream stream{"QoSUISelectExamineBehaviour", QoTurntableStage{turntable.Get(), model.Get()}};
};

bool IsInvertible(const KryMathTransformation& iPose) {
    KryMathTransformation inverse;
    return iPose.IsFinite() && SUCCEEDED(iPose.ComputeInverse(inverse)) && inverse.IsFinite();
}

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    static Stage stage;
    const QoOpt<QoVersionedStream> received = AsAPeerSendsIt(kTurntableStream, iInput);
    if (!received)
        return;

    const KryMathTransformation turntableBefore = qoPose(stage.turntable.Get());
    const KryMathTransformation modelBefore = qoPose(stage.model.Get());
    if (stage.stream.ReadSnapshot(received->version, received->buffer)) {
        FUZZ_REQUIRE(received->version == kTurntableStreamVersion);
        FUZZ_REQUIRE(IsInvertible(qoPose(stage.turntable.Get())) && IsInvertible(qoPose(stage.model.Get())));
        // What a follower takes, it could publish again unchanged.
        const QoUnknownPtr<QoConstBuffer> written = stage.stream.WriteSnapshot(kTurntableStreamVersion);
        FUZZ_REQUIRE(written && stage.stream.ReadSnapshot(kTurntableStreamVersion, written));
    } else {
        FUZZ_REQUIRE(qoPose(stage.turntable.Get()) == turntableBefore && qoPose(stage.model.Get()) == modelBefore);
    }
}
