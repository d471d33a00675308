/*
 * Compares the text that the debug services produce with the exact expected output, and checks
 * that a viewpoint can be forced in a single change. DumpPathElement returns its text, whereas the
 * other dumps write to standard output, so those calls are captured. The expected strings fix
 * spacing, line ends and six decimals.
 */
#include "core/services/QoSUIDebugServices.h"

#include "platform/uitools/KryEventSubscriber.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryPathElement.h"
#include "support/Geometry.h"
#include "support/TestRoom.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugServices, DumpAPathWithItsBrothersAndGaps) {
    const TestRoom room;
    KryPathElement path;
    // The head and the null are brothers below the user, so they print indented under entry 0
    // without numbers of their own. The null child that follows is an entry itself and prints as
    // \"1 : NULL\".
    path.AddChildElement(room.user, {room.head, nullptr});
    path.AddChildElement(nullptr);
    EXPECT_EQ(QoSUIDebugServices::DumpPathElement(path, "Picked"),
              "Picked\n0 : QoSUIUser\n   QoSUIHead\n   NULL\n1 : NULL\n");
}

TEST(DebugServices, PrintATransformation) {
    testing::internal::CaptureStdout();
    // The axes print as rows and the origin fills the last column: the first axis, Y, gives 0 1 0
    // and is followed by the origin's 7.
    QoSUIDebugServices::DumpTransfo("Pose", KryMathTransformation::Frame({7, 8, 9}, kAxisY, kAxisZ, kAxisX));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(50, '-') +
                                                          "\nPose\n"
                                                          "  0.000000   1.000000   0.000000   7.000000\n"
                                                          "  0.000000   0.000000   1.000000   8.000000\n"
                                                          "  1.000000   0.000000   0.000000   9.000000\n");
}

TEST(DebugServices, ForceAViewpointInOneChangeAndPrintIt) {
    const auto viewpoint = qoMake<Kry3DViewpoint>();
    // The projection direction starts out different from the sight direction, so the dump can show
    // that ForceVP aligns them. It is set before the subscription so that it does not count as a
    // change.
    viewpoint->SetProjectionDirectionAs(kAxisZ);
    int changes = 0;
    KryEventSubscriber subscriber;
    subscriber.AddCallback(viewpoint.Get(), KryViewpoint::VIEWPOINT_MODIFIED, [&](KryNotification*) { ++changes; });

    QoSUIDebugServices::ForceVP(viewpoint.Get(), {1, 2, 3}, kAxisX, kAxisY, 30, 500);
    testing::internal::CaptureStdout();
    QoSUIDebugServices::DumpViewpoint("Main", viewpoint.Get());

    EXPECT_EQ(testing::internal::GetCapturedStdout(), ">>>>> Main\n"
                                                      "Origin: (1.000000, 2.000000, 3.000000)\n"
                                                      "Sight (1.000000, 0.000000, 0.000000)\n"
                                                      "Up: (0.000000, 1.000000, 0.000000)\n"
                                                      "Proj dir: (1.000000, 0.000000, 0.000000)\n"
                                                      "Focus: 500.000000\n"
                                                      "Angle: 30.000000\n");
    // Origin, sight, up, angle and focus all changed, yet listeners were notified once.
    EXPECT_EQ(changes, 1);
}

} // namespace
