#include "platform/visbase/VisFramePainter.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/QoVPAlgoRepository.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"

namespace {

Kry3DBoundingSphere SceneBounds(const VisView& iView) {
    Kry3DBoundingSphere bounds = iView.viewpoint->GetBag()->GetBoundingElement();
    if (iView.secondViewpoint)
        bounds += iView.secondViewpoint->GetBag()->GetBoundingElement();
    return bounds;
}

void Aim(VisView& ioView, const KryMathTransformation& iSceneFromEye, const VisFrustum& iFrustum,
         KryProjectionType iProjectionType) {
    ioView.eyeFromScene = iSceneFromEye.Inverse();
    ioView.eyePosition = iSceneFromEye.GetOrigin();
    ioView.frustum = iFrustum;
    ioView.projectionType = iProjectionType;
}

/// The viewpoint that holds the eye's camera; null for an eye of a viewpoint that has no stereo viewpoints.
const Kry3DViewpoint* CameraOf(const VisView& iView) {
    if (iView.eye == QoVPRole::Main)
        return iView.viewpoint;
    const auto [left, right] = iView.viewpoint->GetStereoViewpoint();
    return iView.eye == QoVPRole::Left ? left : right;
}

QoVPMatrixResult ComputeAround(QoVPMatrixAlgo& ioAlgo, const Kry3DBoundingSphere& iSphere) {
    const KryMathPointf center(iSphere.GetCenter());
    return ioAlgo.Compute({center.x, center.y, center.z, static_cast<float>(iSphere.GetRadius())});
}

bool AimByAlgorithm(VisView& ioView, const Kry3DBoundingSphere& iScene) {
    const auto algo = QoVPAlgoRepository::Instance()->FindMatrixAlgo(ioView.window->GetLetter(), ioView.eye);
    if (!algo)
        return false;
    // Planes that coincide are given depth. A window that a renderer could not draw through counts as no result: the
    // eye's camera shows its last view instead.
    QoVPMatrixResult result = ComputeAround(*algo, iScene);
    result.frustum.GiveDepth();
    if (!result.valid || !result.frustum.HasDepthAndWindow())
        return false;
    const KryMathTransformation sceneFromEye = Kry4x4Matrix(result.eyeFrame.data()).ToTransformation();
    if (!sceneFromEye.IsFinite())
        return false;
    Aim(ioView, sceneFromEye, result.frustum, result.projectionType);
    return true;
}

/// False, and the view unchanged, for a camera whose view a renderer could not draw through: one whose eye, sight or
/// angle is not finite.
bool AimByCamera(VisView& ioView, const Kry3DViewpoint& iCamera, const Kry3DBoundingSphere& iScene) {
    const VisViewport viewport = iCamera.GetViewport().value_or(ioView.window->GetViewport());
    const VisFrustum frustum = iCamera.ComputeFrustum(viewport, iScene);
    const KryMathTransformation sceneFromEye = iCamera.GetPose();
    if (!frustum.HasDepthAndWindow() || !sceneFromEye.IsFinite())
        return false;
    Aim(ioView, sceneFromEye, frustum, iCamera.GetProjectionType());
    return true;
}

/// For a viewpoint without stereo viewpoints: the eye stands beside it, and sees the same picture at the focus
/// distance.
bool AimBesideCamera(VisView& ioView, const Kry3DBoundingSphere& iScene) {
    const Kry3DViewpoint& master = *ioView.viewpoint;
    const double side = ioView.eye == QoVPRole::Left ? -0.5 : 0.5;
    const auto [eye, pictureCenter] = master.ComputeModelFromPixel({}, {});

    const auto camera = qoMake<Kry3DViewpoint>(master);
    camera->SetEyePosition(eye + master.GetRightDirection() * (side * ioView.window->GetEyeDistance()));
    camera->SetProjectionDirectionAs(pictureCenter - camera->GetEyePosition());
    return AimByCamera(ioView, *camera, iScene);
}

/// False when the eye has no view that a renderer could draw through.
bool AimEye(VisView& ioView, const Kry3DBoundingSphere& iScene) {
    if (AimByAlgorithm(ioView, iScene))
        return true;
    if (const Kry3DViewpoint* const camera = CameraOf(ioView))
        return AimByCamera(ioView, *camera, iScene);
    return AimBesideCamera(ioView, iScene);
}

} // namespace

void VisFramePainter::Paint(KryVuzViewer& ioViewer, VisRenderer* ioRenderer) {
    const auto keepAlive = qoRetain(&ioViewer);
    const auto window = qoRetain(ioViewer.GetSupport());
    VisFramePainter painter(ioViewer, ioRenderer);
    if (ioRenderer)
        ioRenderer->BeginFrame();

    if (window->GetSubWindowCount() == 0) {
        painter.PaintOwnWindow(*window, 0);
    } else {
        window->DispatchCallbacks(KryGraphicWindow::GRAPHICWINDOW_BEGINTIMEWARP);
        painter.PaintDisplays(*window);
        window->DispatchCallbacks(KryGraphicWindow::GRAPHICWINDOW_ENDTIMEWARP);
        if (window->GetVirtualWindowDrawMode() == KryGraphicWindow::VirtualWindowDrawMode::On)
            painter.PaintOwnWindow(*window, VisView::kVirtualWindow);
    }
    window->DispatchCallbacks(KryGraphicWindow::GRAPHICWINDOW_SWAP);
}

void VisFramePainter::PaintDisplays(KryGraphicWindow& ioVirtualWindow) {
    for (int display = 0; display < ioVirtualWindow.GetSubWindowCount(); ++display) {
        const VisMultipipeData& data = *ioVirtualWindow.GetMultipipeData();
        const auto window = qoRetain(data.GetDisplayWindow(display));
        VisView view;
        view.display = display;
        view.window = window.Get();
        view.viewpoint = data.GetSlaveViewpoint(m_viewer.GetMain3DViewpoint(), display);
        view.secondViewpoint = data.GetSlaveViewpoint(m_viewer.GetV3DViewpoint(), display);
        PaintEyes(std::move(view));
        ++window->m_texture.frame;
        window->DispatchCallbacks(KryGraphicWindow::GRAPHICWINDOW_SWAP);
    }
}

void VisFramePainter::PaintOwnWindow(const KryGraphicWindow& iWindow, int iDisplay) {
    Kry3DViewpoint* const viewpoint = m_viewer.GetMain3DViewpoint();
    if (!viewpoint)
        return;
    VisView view;
    view.display = iDisplay;
    view.window = &iWindow;
    view.viewpoint = viewpoint;
    view.secondViewpoint = m_viewer.GetV3DViewpoint();
    view.overlays = m_viewer.Get2DViewpoints();
    PaintEyes(std::move(view));
    viewpoint->SetSpriteUpToDateFlag(true);
}

void VisFramePainter::PaintEyes(VisView iView) {
    if (!m_renderer)
        return;
    const Kry3DBoundingSphere scene = SceneBounds(iView);
    const bool isStereo = iView.window->GetStereoMode() != VisStereoMode::None;
    for (const QoVPRole eye : {QoVPRole::Main, QoVPRole::Left, QoVPRole::Right}) {
        if (isStereo == (eye == QoVPRole::Main))
            continue;
        iView.eye = eye;
        // Such an eye is left out of this draw, rather than handed to the renderer with numbers it cannot use.
        if (AimEye(iView, scene))
            m_renderer->Render(iView);
    }
}
