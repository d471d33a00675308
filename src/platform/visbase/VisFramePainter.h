#pragma once

#include "platform/visbase/VisRenderer.h"

class KryVuzViewer;

/// One draw of a viewer: works out the view of each display and eye, hands it to the renderer, and raises the windows'
/// events. Their callbacks may leave multipipe mode, or destroy the viewer.
class VisFramePainter {
public:
    /// @param ioRenderer may be null
    static void Paint(KryVuzViewer& ioViewer, VisRenderer* ioRenderer);

private:
    VisFramePainter(KryVuzViewer& ioViewer, VisRenderer* ioRenderer) : m_viewer(ioViewer), m_renderer(ioRenderer) {}

    void PaintDisplays(KryGraphicWindow& ioVirtualWindow);
    void PaintOwnWindow(const KryGraphicWindow& iWindow, int iDisplay);
    /// @param iView complete but for the eye and its matrices
    void PaintEyes(VisView iView);

    KryVuzViewer& m_viewer;
    VisRenderer* m_renderer;
};
