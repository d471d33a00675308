/*
 * Counts the allocations made while a callable runs, and holds a frame of the manager, a reading
 * of an eye's global matrices and a repeated interface query to none. The results are checked
 * after the counting, which proves that the counted code did its work.
 */
#include "core/QoSUIManager.h"
#include "support/Allocations.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"
#include "support/TestScenario.h"

#include <gtest/gtest.h>

namespace {

TEST(Allocation, TheManagersFrameNeedsNone) {
    int directed = 0;
    for (const bool active : {true, false, true}) {
        const auto scenario = qoMake<TestScenario>();
        scenario->onDirector = [&directed] { ++directed; };
        scenario->Register();
        if (active)
            scenario->Activate(nullptr);
    }
    // The first frame of a process registers the profiler's names.
    QoISUIManager::GetManager()->RunTask();

    EXPECT_EQ(CountAllocations([] { QoISUIManager::GetManager()->RunTask(); }), 0U);
    // Two of the three scenarios are active and two frames run, the first one and the counted one,
    // so the director is called 2 x 2 = 4 times.
    EXPECT_EQ(directed, 4);
}

TEST(Allocation, EvenTheFirstReadingOfAGlobalMatrixNeedsNone) {
    const TestRoom room;
    room.ic->SetMatrix(PoseAt(100, 0, 0));
    const QoISUIEye_var eye = room.rightEye;
    KryMathTransformation inRoom;
    KryMathTransformation inScene;
    KryMathPoint position;
    // Nothing may read these matrices before the counted call, or it would no longer be the first
    // reading.
    const auto read = [&] {
        inRoom = eye->GetPhysicalGlobalMatrix();
        inScene = eye->GetVirtualGlobalMatrix();
        position = eye->GetVirtualGlobalPose();
    };

    EXPECT_EQ(CountAllocations(read), 0U);
    EXPECT_TRUE(IsNear(inRoom, PoseAt(32.5, 1700, 0)));
    // The matrix set above moves only the virtual reading: 32.5 + 100 = 132.5.
    EXPECT_TRUE(IsNear(inScene, PoseAt(132.5, 1700, 0)));
    EXPECT_TRUE(IsNear(position, inScene.GetOrigin()));
}

TEST(Allocation, OnlyTheFirstQueryOfAnInterfaceNeedsAny) {
    const auto hand = qoMake<QoSUIHand>();
    QoISUIHand_var handle;
    const auto query = [&] { hand->QueryInterface(handle.Out()); };

    EXPECT_GT(CountAllocations(query), 0U);
    // Must follow the call above on the same object, since only a repeated query is free.
    EXPECT_EQ(CountAllocations(query), 0U);
    EXPECT_TRUE(hand->IsEqual(handle.Get()));
}

} // namespace
