/*
 * Drives every rig's scenario through 3000 frames of random input and stops at the first frame
 * that leaves a matrix not finite, or a room bent out of shape. RandomUser supplies the input,
 * while FeatRecorder stores the room's matrix before a frame and compares it afterwards. At the
 * end the gathered feats are held against the rig's own list, so input that achieves too little
 * fails the test as well.
 */
#include "core/entities/QoSUIInteractionContext.h"
#include "navigation/headset/QoSUIAirGrabBehaviour.h"
#include "setups/Stage.h"
#include "support/Geometry.h"
#include "system/Observation.h"
#include "system/RandomUser.h"
#include "system/Rig.h"

#include <set>

namespace {

constexpr int kFrames = 3000;
constexpr int kFramesBetweenRescues = 100;

/// Neither flattened, sheared nor mirrored, which no navigation could undo.
bool KeepsShapes(const KryMathTransformation& iPose) {
    const double scale = iPose.GetScale();
    // A uniform scale is allowed, so it is divided out before the rest is tested. The sign is
    // tested first, which keeps a scale of zero out of the division.
    return scale > 0.0 && (iPose.GetMatrix() * (1.0 / scale)).IsIsometry();
}

/// An odd pose can fling the user into the void, where there is nothing left to try. Only the place is put right.
void BringBackIfLost(const Stage& iStage) {
    constexpr double kFarthest = 12000;
    constexpr KryMathVector kBeforeTheModel{0, -4000, 0};
    const auto context = ContextOf(iStage);
    // A room at (10000, 8000, 0) is about 12806 away and goes back to (0, -4000, 0), while its
    // rotation and scale stay as they are.
    if (context && context->GetMatrix().GetVector().Norm() > kFarthest)
        context->SetMatrix(KryMathTransformation(context->GetMatrix().GetMatrix(), kBeforeTheModel));
}

/// Tells from outside, frame by frame, what the user has brought about.
class FeatRecorder {
public:
    explicit FeatRecorder(Stage& ioStage) : m_stage(ioStage) {}

    void BeforeFrame() {
        if (const auto context = ContextOf(m_stage))
            m_roomBefore = context->GetMatrix();
    }

    void AfterFrame(const MatrixInspector& iInspector) {
        Note(Feat::ViewMoved, iInspector.ViewChanges() > kFrames / 20);
        Note(Feat::ModelMoved, iInspector.ModelMoves() > kMovesOfSettingUp);
        Note(Feat::Grabbed, IsGrabbing());
        for (const ShownText& shown : TextsShownOn(m_stage)) {
            Note(Feat::MenuShown, shown.text == "Commands");
            Note(Feat::MenuItemPressed, shown.text == "VR viewpoints");
        }
        if (const auto context = ContextOf(m_stage))
            FollowRoom(context->GetMatrix());
    }

    bool Has(Feat iFeat) const { return m_feats.contains(iFeat); }

private:
    /// A scenario places the room and the model during its first frames, without any input.
    static constexpr int kMovesOfSettingUp = 3;

    // A feat stays noted, so a single frame that shows it is enough for the whole run.
    void Note(Feat iFeat, bool iHappened) {
        if (iHappened)
            m_feats.insert(iFeat);
    }

    void FollowRoom(const KryMathTransformation& iSceneFromRoom) {
        const Hardware::Component* const pad = m_stage.Devices().Find("Headset.bCenter_1");
        // Taking the fades out leaves only new ones for the next frame. This has to precede the
        // return below, or a fade in a frame without a move would make a later move look like a
        // teleport.
        const bool hasFaded = pad && !std::exchange(pad->device->Fades(), {}).empty();
        if (m_roomBefore == iSceneFromRoom)
            return;
        Note(Feat::RoomMoved, ++m_roomMoves > kMovesOfSettingUp);
        Note(Feat::Teleported, hasFaded);
        // A jump shifts the room without turning it and without a fade. The controls must also
        // rule out the trigger and a grab, which could shift it just the same.
        Note(Feat::Jumped,
             pad && !hasFaded && m_roomBefore.GetMatrix() == iSceneFromRoom.GetMatrix() && UsesOnlyThePad());
    }

    bool UsesOnlyThePad() const {
        const auto isUsed = [this](const char* iName) {
            const Hardware::Component& control = *m_stage.Devices().Find(iName);
            return control.device->Read(control.type, control.channel).value != 0.0;
        };
        return isUsed("Headset.aVertical_1") && !isUsed("Headset.aTrigger_1") && !IsGrabbing();
    }

    bool IsGrabbing() const {
        QoISUIBehaviour_var behaviour;
        m_stage.Scenario()->GetApplicativeCommandsBehaviour(behaviour, "QoSUIAirGrabBehaviour");
        return behaviour && qoCast<QoSUIAirGrabBehaviour>(behaviour)->Engaged();
    }

    Stage& m_stage;
    KryMathTransformation m_roomBefore;
    int m_roomMoves = 0;
    std::set<Feat> m_feats;
};

using RandomInput = RigTest;

TEST_P(RandomInput, LeavesEveryMatrixFinite) {
    Stage stage(GetParam().setUp, {}, Stage::Start::Later);
    MatrixInspector inspector(stage);
    ASSERT_TRUE(stage.Activate());
    FeatRecorder feats(stage);
    RandomUser user(stage);

    for (int frame = 0; frame < kFrames; ++frame) {
        // The rescue comes before BeforeFrame, so that it does not count as a move of the user's.
        if (frame % kFramesBetweenRescues == 0)
            BringBackIfLost(stage);
        feats.BeforeFrame();
        user.RunFrame();
        ASSERT_TRUE(inspector.AllAreFinite()) << "in frame " << frame;
        if (const auto context = ContextOf(stage); context && !GetParam().roomCopiesTracker) {
            ASSERT_TRUE(KeepsShapes(context->GetMatrix())) << context->GetMatrix() << " in frame " << frame;
        }
        feats.AfterFrame(inspector);
    }
    EXPECT_TRUE(stage.Scenario()->IsActive());
    // Each missing feat is reported, by its place in the enum counted from 0: 5 stands for Jumped.
    for (const Feat feat : GetParam().feats)
        EXPECT_TRUE(feats.Has(feat)) << "the input never brought about feat " << static_cast<int>(feat);
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(Rigs()), NameOfRig);

} // namespace
