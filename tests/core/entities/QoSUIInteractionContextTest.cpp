/*
 * Tests the root of the element tree, which carries the scene matrix, separate scale settings,
 * borrowed scene reps, several users and one physical environment. Calls go partly through the
 * implementation class and partly through interface handles, so the tests also show that both see
 * the same state. The last test does the same for the environment's own children, its screens and
 * markers.
 */
#include "core/entities/QoSUIMarker.h"
#include "support/Checks.h"
#include "support/Scene.h"
#include "support/TestRoom.h"
#include "support/UpdateCounter.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(InteractionContext, TakesItsScaleFromTheMatrixAlone) {
    const auto ic = qoMake<QoSUIInteractionContext>();
    ic->InteractionContextScale(7);
    ic->ModelScale(3);
    const QoISUIInteractionContext_var handle = ic;
    handle->SetMatrix(PoseAt(1, 2, 3) * UprightRoom() * KryMathTransformation::Scaling(2));

    // The 2 comes from the matrix; the 7 and the 3 set above do not affect it. The inverse is 1 /
    // 2, not 1 / 7.
    EXPECT_DOUBLE_EQ(handle->GetScale(), 2.0);
    EXPECT_DOUBLE_EQ(ic->GetInvInteractionContextScale(), 0.5);
    EXPECT_EQ(handle->GetModelScale(), 3.0);
    std::array<double, 16> coefficients{};
    EXPECT_EQ(ic->GetMatrix(coefficients.data()), S_OK);
    // Four numbers for each axis, then the origin 1, 2, 3. The second group shows y turned to z
    // and the third z turned to -y, both with length 2.
    EXPECT_EQ(coefficients, (std::array<double, 16>{2, 0, 0, 0, 0, 0, 2, 0, 0, -2, 0, 0, 1, 2, 3, 1}));
}

TEST(InteractionContext, RefusesScalesAndAxesWithoutLength) {
    const auto ic = qoMake<QoSUIInteractionContext>();
    const ExpectedChecks checks{"iScale>0.", "iScale>0.", "iAxis.SquareNorm()"};
    ic->ModelScale(0.0);
    ic->InteractionContextScale(-1.0);
    ic->GroundAxis({0, 0, 0});

    EXPECT_EQ(ic->ModelScale(), 1.0);
    EXPECT_EQ(ic->InteractionContextScale(), 1.0);
    EXPECT_EQ(ic->GroundAxis(), kAxisZ);
    // An accepted axis keeps its length of 2 and is not normalized.
    ic->GroundAxis({0, 2, 0});
    EXPECT_EQ(ic->GroundAxis(), KryMathVector(0, 2, 0));
}

TEST(InteractionContext, AnnouncesAJumpAndNothingElse) {
    const auto ic = qoMake<QoSUIInteractionContext>();
    const UpdateCounter jumps(ic, QoSUIInteractionContext::QoSUIInteractionContextJumped());
    const UpdateCounter updates(ic);

    ic->SetMatrix(PoseAt(1, 0, 0));
    ic->Jump(PoseAt(2, 0, 0));
    EXPECT_EQ(ic->GetMatrix(), PoseAt(2, 0, 0));
    EXPECT_EQ(jumps.Count(), 1);
    // Neither SetMatrix nor Jump sends the general update; a jump is announced by its own event
    // alone.
    EXPECT_EQ(updates.Count(), 0);
}

TEST(InteractionContext, ForgetsRepsThatAreDestroyed) {
    const auto ic = qoMake<QoSUIInteractionContext>();
    KryRepOwner<Kry3DBagRep> ambiance(Kry3DBagRep::CreateRep());
    const KryRepOwner<Kry3DBagRep> model(Kry3DBagRep::CreateRep());
    ic->Ambiance(ambiance.Get());
    ic->Turntable(model.Get());
    ic->Model(model.Get());
    EXPECT_EQ(ic->Ambiance(), ambiance.Get());

    // Here the owner destroys the rep, whereas the turntable is cleared by hand. The model uses
    // the same rep as the turntable did and must keep it, so the roles are tracked separately.
    ambiance.Reset();
    ic->Turntable(nullptr);
    EXPECT_EQ(ic->Ambiance(), nullptr);
    EXPECT_EQ(ic->Turntable(), nullptr);
    EXPECT_EQ(ic->Model(), model.Get());
}

TEST(InteractionContext, HoldsManyUsersButOneRoom) {
    const TestRoom room;
    const QoISUIInteractionContext_var handle = room.ic;
    const auto guest = qoMake<QoSUIUser>();
    const auto otherRoom = qoMake<QoSUIPhysicalEnvironment>();

    EXPECT_EQ(room.ic->AddUser(nullptr), E_INVALIDARG);
    EXPECT_EQ(room.ic->AddUser(guest.Get()), S_OK);
    EXPECT_EQ(room.ic->SetPhysicalEnvironment(otherRoom.Get()), S_OK);

    EXPECT_EQ(handle->GetUserCount(), 2U);
    EXPECT_TRUE(guest->IsEqual(handle->GetUser(1).Get()));
    QoISUIUser_var missing;
    EXPECT_EQ(handle->GetUser(2, missing.Out()), E_FAIL);
    EXPECT_TRUE(otherRoom->IsEqual(handle->GetPhysicalEnvironment().Get()));
    // Two users and one environment: the new room replaced the old one in the list, although the
    // old one keeps its parent link.
    EXPECT_EQ(room.ic->GetChildCount(), 3U);
    EXPECT_EQ(room.environment->Parent(), room.ic);

    // Listing the old room again gives the context two environments, and replacing "the"
    // environment is then refused.
    room.ic->AddChild(room.environment.Get());
    EXPECT_EQ(room.ic->SetPhysicalEnvironment(otherRoom.Get()), E_UNEXPECTED);
}

TEST(PhysicalEnvironment, CountsScreensAndMarkersApart) {
    const TestRoom room;
    const auto marker = qoMake<QoSUIMarker>();
    room.environment->AddMarker(marker.Get());
    room.AddWall("Front", 3000, 2000, PoseAt(0, 1000, -1500));
    const QoISUIPhysicalEnvironment_var handle = room.environment;

    // The marker was added first, yet screen 0 is the wall, because each kind has its own
    // numbering.
    EXPECT_EQ(handle->GetScreenCount(), 1U);
    EXPECT_EQ(handle->GetScreen(0)->GetName(), "Front");
    handle->GetMarker(0)->SetSize(0.2, 0.1);
    double width = 0.0;
    double height = 0.0;
    marker->GetSize(width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(0.2, 0.1));

    EXPECT_EQ(room.environment->RemoveMarker(marker.Get()), S_OK);
    EXPECT_EQ(handle->GetMarkerCount(), 0U);
    // A null screen is refused without a failed check, so it stands before the list that covers
    // the two marker calls.
    EXPECT_EQ(room.environment->AddScreen(nullptr), E_INVALIDARG);
    const ExpectedChecks checks{"iMarker", "iMarker"};
    EXPECT_EQ(room.environment->AddMarker(nullptr), E_INVALIDARG);
    EXPECT_EQ(room.environment->RemoveMarker(nullptr), E_INVALIDARG);
}

} // namespace
