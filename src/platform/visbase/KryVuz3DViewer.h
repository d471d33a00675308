#pragma once

#include "platform/visbase/KryVuzViewer.h"

class KryVuz3DViewer;

struct KryViewerDestroyer {
    void operator()(KryVuzViewer* ioViewer) const {
        ioViewer->Destroy();
        ioViewer->Release();
    }
};

/// The one owner of a viewer. Letting go destroys the viewer, whoever else still holds it.
using KryViewerOwner = std::unique_ptr<KryVuz3DViewer, KryViewerDestroyer>;

/// The viewer that a host creates for a 3D scene.
class KryVuz3DViewer final : public KryVuzViewer {
    KRY_DECLARE_CLASS(KryVuz3DViewer, KryVuzViewer)

public:
    /// @param iWidth, iHeight of the window, in pixels
    static KryViewerOwner Create(int iWidth, int iHeight) {
        return KryViewerOwner(new KryVuz3DViewer(iWidth, iHeight));
    }

    /// Whether the scene's axes are shown in a corner of the window. On at first.
    bool IsAxisShown() const { return m_isAxisShown; }
    void ShowAxis(bool iShown) { m_isAxisShown = iShown; }

private:
    using KryVuzViewer::KryVuzViewer;

    bool m_isAxisShown = true;
};
