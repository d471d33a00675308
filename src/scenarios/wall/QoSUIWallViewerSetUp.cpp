/*
 * Changes a viewer for use as a wall and puts it back, tied to one object's lifetime. The
 * constructor saves the camera and pixel values before it touches anything, then notes in flags
 * and in the full-screen toggle which changes it really made. The destructor reads those notes, so
 * it reverses no optional change that was never made.
 */
#include "scenarios/wall/QoSUIWallViewerSetUp.h"

#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIScreen.h"
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuz3DViewer.h"
#include "rendering/toggles/QoSUIFullScreenToggle.h"

#include <algorithm>

namespace {

/// Tells the window how large its pixels are on the wall. A screen without a size says nothing about that.
void MatchPixelsToScreen(KryGraphicWindow& ioWindow, const QoSUIScreen& iScreen) {
    const auto [width, height] = iScreen.PhysicalSize();
    const auto [columns, rows] = iScreen.DisplayResolution();
    if (width > 0.0 && height > 0.0) {
        // A screen of 7680 by 2160 at 1920 by 1080 has pixels 4 wide and 2 high: the smaller side
        // gives a density of 1 / 2 = 0.5, and the ratio is 2.
        const double pixelWidth = width / columns;
        const double pixelHeight = height / rows;
        ioWindow.SetMMInSupportUnit(static_cast<float>(1.0 / std::min(pixelWidth, pixelHeight)));
        ioWindow.SetRatioWH(static_cast<float>(pixelWidth / pixelHeight));
    }
}

} // namespace

QoSUIWallViewerSetUp::QoSUIWallViewerSetUp(KryVuzViewer& ioViewer, const QoSUIScreen& iScreen, const QoSUIHead& iHead,
                                           bool iLockCamera, int iFullScreenMode)
    : m_viewer(&ioViewer), m_savedPose(QoViewpointServices::GetVPPose(ioViewer.GetMain3DViewpoint())),
      m_savedAngle(ioViewer.GetMain3DViewpoint()->GetAngle()),
      m_savedFocus(ioViewer.GetMain3DViewpoint()->GetFocusDistance()),
      m_savedPixelDensity(ioViewer.GetSupport()->GetMMInSupportUnit()),
      m_savedPixelAspect(ioViewer.GetSupport()->GetRatioWH()), m_cameraLocked(iLockCamera) {
    MatchPixelsToScreen(*ioViewer.GetSupport(), iScreen);

    Kry3DViewpoint& camera = *ioViewer.GetMain3DViewpoint();
    if (m_cameraLocked)
        camera.GetEditor()->SetTransformationsEventsLocks(KryViewpointEditor::Locks::Locked);
    if (camera.GetProjectionType() == KryProjectionType::Parallel) {
        camera.SetProjectionType(KryProjectionType::Perspective);
        m_projectionChanged = true;
    }

    if (const auto cyclops = iHead.Cyclops(); cyclops && iScreen.GetStereoscopyMode() == e_QO_Stereoscopy_Active)
        ioViewer.SetStereoMode(VisStereoMode::Active, static_cast<float>(cyclops->PupillaryDistance()));

    // Kept only if it activated, so the destructor does not leave a full screen that was never
    // entered.
    if (auto toggle = qoMake<QoSUIFullScreenToggle>(&ioViewer, "", iFullScreenMode); SUCCEEDED(toggle->Activate()))
        m_fullScreen = std::move(toggle);

    if (auto* const viewer3D = qoCast<KryVuz3DViewer>(&ioViewer); viewer3D && viewer3D->IsAxisShown()) {
        viewer3D->ShowAxis(false);
        m_axisHidden = true;
    }
}

QoSUIWallViewerSetUp::~QoSUIWallViewerSetUp() {
    KryVuzViewer* const viewer = m_viewer.Get();
    // The viewer is held weakly and may be gone before the wall; then there is nothing to restore.
    if (!viewer)
        return;

    Kry3DViewpoint& camera = *viewer->GetMain3DViewpoint();
    QoViewpointServices::SetVPPose(&camera, m_savedPose);
    viewer->SetStereoMode(VisStereoMode::None, 0.0F);
    if (m_cameraLocked)
        camera.GetEditor()->SetTransformationsEventsLocks(KryViewpointEditor::Locks::Unlocked);
    if (m_projectionChanged)
        camera.SetProjectionType(KryProjectionType::Parallel);
    if (m_fullScreen)
        m_fullScreen->Deactivate();
    // The cast needs no check: the flag is set only after the same cast succeeded in the
    // constructor.
    if (m_axisHidden)
        qoCast<KryVuz3DViewer>(viewer)->ShowAxis(true);

    camera.SetAngle(m_savedAngle);
    camera.SetFocus(m_savedFocus);
    camera.ResetProjectionDirection();
    // Written back in every case; for a screen without a size, MatchPixelsToScreen had left both
    // values alone.
    viewer->GetSupport()->SetMMInSupportUnit(m_savedPixelDensity);
    viewer->GetSupport()->SetRatioWH(m_savedPixelAspect);
}
