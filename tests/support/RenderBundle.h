#pragma once

#include "rendering/QoSUIRenderTargetBundle.h"
#include "support/Viewer.h"

/// The window and viewpoint of one display of a viewer in multipipe mode.
inline QoVRDisplay DisplayOf(const TestViewer& iViewer, int iDisplay) {
    return QoVRDisplay::Create(qoRetain(iViewer.Window().GetSubWindow(iDisplay)),
                               qoRetain(&iViewer.DisplayViewpoint(iDisplay)));
}

/// Puts the viewer in multipipe mode, and answers an activated bundle that has its displays but no toggles.
inline QoUnknownPtr<QoSUIRenderTargetBundle> MakeActiveBundle(const TestViewer& iViewer, int iDisplayCount = 1) {
    iViewer.EnterMultipipe(iDisplayCount);
    const auto bundle = QoSUIRenderTargetBundle::Create(iViewer.Get(), QoSUIRenderTargetBundleKind::Multipipe);
    bundle->Activate();
    for (int display = 0; display < iDisplayCount; ++display)
        bundle->AddDisplay(DisplayOf(iViewer, display));
    return bundle;
}
