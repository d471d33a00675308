/*
 * Tries to activate the stereo desk with cameras whose angle or focus distance gives no usable
 * size, and checks that each attempt fails with one message in words. The same scenario object
 * goes through all attempts and must start at the end, once the camera is corrected, so a failure
 * may leave nothing behind that blocks the next try.
 */
#include "scenarios/zspace/QoSUIScenarioZSpace.h"

#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "support/Checks.h"
#include "support/RecordedErrors.h"
#include "support/RegisteredScenario.h"
#include "support/Viewer.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::ElementsAre;
using testing::Field;

/// A host's camera that the desk cannot be seen through, and what the user reads of it.
struct Camera {
    float angle;
    float focus;
    // Compared as the beginning of the message, so a case may give just the part that differs.
    const char* diagnostic;
};

TEST(ZSpaceCamera, ACameraThatGivesTheDeskNoSizeIsToldInWordsAndTheDeskStartsOnceItIsCorrected) {
    // Each case spoils one value and keeps the other usable, so the message can be traced to that
    // value. Zero, negative and too large angles are covered, and for the focus zero and infinity;
    // an infinite focus is above 0 but still gives no size.
    const Camera cameras[] = {
        {0, 297,
         "The main viewpoint's angle is 0 degrees: give half a vertical angle above 0 and below 90 degrees, "
         "such as 30, with Kry3DViewpoint::SetAngle, then activate the desk again."},
        {-10, 297, "The main viewpoint's angle is -10 degrees"},
        {200, 297, "The main viewpoint's angle is 200 degrees"},
        {45, 0,
         "The main viewpoint's focus distance is 0 mm: give a finite distance above 0 mm, with "
         "Kry3DViewpoint::SetFocus, then activate the desk again."},
        {45, std::numeric_limits<float>::infinity(), "The main viewpoint's focus distance is inf mm"},
    };
    // The device is present so that the final activation has no missing sensor to report, as the
    // error list must then be empty.
    const auto desk = QoSimulatedDevice::PlugVRPN({.service = "Tracker0", .port = 3883});
    VisDisplayInfo::SetMonitors({{"Desktop", {0, 0, 1920, 1080}}, {"IFZ", {1920, 0, 1600, 900}}});
    TestViewer viewer;
    const auto scenario = MakeRegistered<QoSUIScenarioZSpace>();
    for (const Camera& camera : cameras) {
        viewer.Viewpoint().SetAngle(camera.angle);
        viewer.Viewpoint().SetFocus(camera.focus);
        {
            const ExpectedChecks checks{"SUCCEEDED(CaptureVirtualMapping())"};
            EXPECT_EQ(scenario->Activate(viewer.Get()), E_FAIL);
        }
        const std::vector<RecordedError> errors = RecordedErrors();
        ASSERT_EQ(errors.size(), 1U) << camera.angle;
        EXPECT_EQ(errors[0].key, "DeskCameraERR_0001");
        EXPECT_EQ(errors[0].request, "The stereo desk was not started, because the viewer's camera gives it no size "
                                     "to show the scene at.");
        EXPECT_THAT(errors[0].diagnostic, testing::StartsWith(camera.diagnostic));
        // Clears the record, so that the count of one holds for each case on its own.
        QoSUIErrorHandler::GetInstance()->Reset();
    }

    viewer.Viewpoint().SetAngle(45);
    viewer.Viewpoint().SetFocus(297);
    EXPECT_EQ(scenario->Activate(viewer.Get()), S_OK);
    EXPECT_TRUE(RecordedErrors().empty());
    EXPECT_EQ(scenario->Deactivate(), S_OK);
}

} // namespace
