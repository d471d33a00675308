#include "CheckReporter.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

constexpr const char* kLaserEditor = "src/selection/stylus/QoSUIStylusDeviceLaserSelectionEditor.cpp";

// A set-up that works fails no check, so each that fails is a fault, printed where it was found.
TEST(CheckReporter, PrintsEveryFailedCheckWithItsFileAndLine) {
    std::ostringstream printed;
    {
        const CheckReporter reporter(printed);
        KryCheck::Report("iAvatar.Get()", kLaserEditor, 38);
        KryCheck::Report("m_laser", kLaserEditor, 90);
    }
    EXPECT_EQ(printed.str(), std::string(kLaserEditor) + ":38: check failed: iAvatar.Get()\n" + kLaserEditor +
                                 ":90: check failed: m_laser\n");
}

} // namespace
