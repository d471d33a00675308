/*
 * Builds the viewer that tests draw and click in, feeds its mouse, switches it to multipipe mode,
 * and resets the process-wide displays and settings after each test.
 */
#include "support/Viewer.h"

#include "platform/visbase/VisDisplayInfo.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "support/TestMain.h"

namespace {

const AfterEachTest kResetDesktop(AfterEachTest::Platform, [] {
    VisDisplayInfo::ResetMonitors();
    KryResetVisGlobalSettings();
});

} // namespace

TestViewer::TestViewer(int iWidth, int iHeight) : m_viewer(KryVuz3DViewer::Create(iWidth, iHeight)) {
    // The renderer is declared before m_viewer, so it outlives the viewer that is given its
    // address.
    m_viewer->SetRenderer(&renderer);
}

void TestViewer::MoveMouse(double iX, double iY) const {
    Mouse().MoveTo({iX, iY});
    Mouse().DeliverMotion();
}

void TestViewer::EnterMultipipe(int iDisplayCount) const {
    VisDisplayProperties display;
    display.SetScreenResolution(1920, 1080);
    VisMultipipeConfiguration configuration;
    // Displays that a new configuration may already hold count towards the total.
    while (configuration.GetDisplayCount() < iDisplayCount)
        configuration.AddDisplay(display);
    m_viewer->SetMultipipeConfiguration(configuration);
    m_viewer->SetMultipipeMode(true);
}

Kry3DViewpoint& TestViewer::DisplayViewpoint(int iDisplay) const {
    // Call it after EnterMultipipe, with an index below the number of displays.
    return *Window().GetMultipipeData()->GetSlaveViewpoint(&Viewpoint(), iDisplay);
}
