#pragma once

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "platform/visbase/input/KryMouseDevice.h"
#include "support/RecordingRenderer.h"

/// A viewer with an empty scene, whose draws are recorded. Its camera stands at (0, -1000, 0) and looks at the origin.
class TestViewer {
public:
    explicit TestViewer(int iWidth = 800, int iHeight = 600);
    TestViewer(const TestViewer&) = delete;

    /// Null after Destroy().
    KryVuz3DViewer* Get() const { return m_viewer.get(); }
    KryVuz3DViewer* operator->() const { return Get(); }
    KryGraphicWindow& Window() const { return *m_viewer->GetSupport(); }
    Kry3DViewpoint& Viewpoint() const { return *m_viewer->GetMain3DViewpoint(); }
    Kry3DBagRep& Scene() const { return *Viewpoint().GetBag(); }
    KryMouseDevice& Mouse() const { return *m_viewer->GetMouseDevice(); }

    /// Moves the mouse to a pixel and delivers the motion at once.
    void MoveMouse(double iX, double iY) const;

    /// Opens that many sub-windows of 1920 x 1080.
    void EnterMultipipe(int iDisplayCount) const;
    /// The slave of the main viewpoint on a display.
    Kry3DViewpoint& DisplayViewpoint(int iDisplay) const;

    /// As when the user closes the window.
    void Destroy() { m_viewer.reset(); }

    RecordingRenderer renderer;

private:
    KryViewerOwner m_viewer;
};
