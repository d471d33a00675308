/*
 * Shows reps, the host's model and an ambiance on the viewpoints of a viewer, and answers rays
 * against what they show. Three inner bundles carry these contents, and AddDisplay registers a
 * viewpoint with the ones its kind uses. For the Multipipe kind the order is SetToggles, Activate,
 * an Update per frame, then Deactivate. The model's pose is kept in the root rep of the model
 * bundle, where SetModelPose writes it and Update reads it to carry the clipping planes along. The
 * viewer is held weakly, so methods ask Viewer() again at each call.
 */
#include "rendering/QoSUIRenderTargetBundle.h"

#include "core/QoSUIBehaviour.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/mathcore/KryMathPlane.h"
#include "platform/scenekit/KryPickPath.h"
#include "platform/uitools/QoEventSubscriber.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "rendering/QoSUIAmbianceBagRepAssembly.h"
#include "rendering/QoSUIVRBagRepAssembly.h"

#include <algorithm>

namespace {

/// What a hit carries besides its point and normal.
constexpr double kHitValue = 1.0;
/// Stands in for a pick depth that would lie behind the ray's origin.
constexpr double kLeastPickDepth = 0.0001;
constexpr double kPickRadius = 2.0;
constexpr decltype(VisPickRequest::options) kPickOptions{false, true, false, true, false, false};

/// A pick along a ray, over the stretch in which it may meet the scene.
VisPickRequest PickThrough(const Kry3DBoundingSphere& iScene, const KryMathPoint& iOrigin,
                           const KryMathVector& iDirection) {
    // The dot product is a depth along the ray because PickAll passes a unit direction. With the
    // centre 10 ahead and a radius of 3 the pick covers depths 7 to 13; with the centre 1 ahead,
    // the near end of -2 becomes 0.0001 and the far end is 4.
    const double centerDepth = (iScene.GetCenter() - iOrigin).Dot(iDirection);
    const auto ahead = [](double iDepth) { return iDepth < 0.0 ? kLeastPickDepth : iDepth; };
    const KryPickRay ray{iOrigin, iDirection, ahead(centerDepth - iScene.GetRadius()),
                         ahead(centerDepth + iScene.GetRadius())};
    return {ray, kPickRadius, kPickRadius, kPickOptions};
}

} // namespace

QoUnknownPtr<QoSUIRenderTargetBundle> QoSUIRenderTargetBundle::Create(KryVuzViewer* iViewer,
                                                                      QoSUIRenderTargetBundleKind iKind) {
    if (!QO_CHECK(iViewer))
        return {};
    return qoAdopt(new QoSUIRenderTargetBundle(iViewer, iKind));
}

QoSUIRenderTargetBundle::QoSUIRenderTargetBundle(KryVuzViewer* iViewer, QoSUIRenderTargetBundleKind iKind)
    : m_kind(iKind), m_viewer(iViewer) {
    if (!QO_CHECK_AS(iViewer, "m_viewer"))
        return;
    m_mainVP = iViewer->GetMain3DViewpoint();
    // Both kinds get this bundle. The model and ambiance bundles stay null for MainViewpoint,
    // which is why later methods check them before use.
    m_VRRenderBundle = QoRenderTargetBundle::Create(QoSUIVRBagRepAssembly::Create());
    if (m_kind == QoSUIRenderTargetBundleKind::Multipipe)
        CreateModelAndAmbianceBundles();
}

QoSUIRenderTargetBundle::~QoSUIRenderTargetBundle() = default;

void QoSUIRenderTargetBundle::CreateModelAndAmbianceBundles() {
    // Without a main viewpoint or its bag neither bundle is created, so the two are either both
    // present or both null.
    Kry3DBagRep* const modelBagRep = m_mainVP ? m_mainVP.Get()->GetBag() : nullptr;
    if (!QO_CHECK(modelBagRep))
        return;
    m_modelVRBundle = QoRenderTargetBundle::Create();
    m_modelVRBundle->AddRep(modelBagRep);
    // A weak reference, since the bag belongs to the host's viewpoint and may go before this
    // bundle does.
    m_modelBagRep = modelBagRep->GetRepWeakRef();
    m_VRAmbianceRenderBundle = QoRenderTargetBundle::Create(QoSUIAmbianceBagRepAssembly::Create());
}

bool QoSUIRenderTargetBundle::CheckMultipipe() const {
    return QO_CHECK(m_kind==QoSUIRenderTargetBundleKind::Multipipe);
}

void QoSUIRenderTargetBundle::AddDisplay(const QoVRDisplay& iVRDisplay) {
    if (!QO_CHECK(!!iVRDisplay))
        return;
    // Must come before the display is listed: RegisterTarget skips viewpoints it finds in
    // m_displays, so a display listed first would find itself and never get a target.
    RegisterTarget(iVRDisplay.Viewpoint());
    RecordClipping(iVRDisplay.GraphicWindow());
    m_displays.push_back(iVRDisplay);
}

void QoSUIRenderTargetBundle::RegisterTarget(const QoUnknownPtr<Kry3DViewpoint>& iTgt) {
    if (!QO_CHECK(iTgt) || !QO_CHECK(m_VRRenderBundle))
        return;
    // Displays that share a viewpoint share its targets; a second registration would create them
    // twice.
    if (std::ranges::any_of(m_displays, [&](const QoVRDisplay& iDisplay) { return iDisplay.Viewpoint() == iTgt; }))
        return;
    if (m_kind == QoSUIRenderTargetBundleKind::MainViewpoint) {
        if (QO_CHECK(iTgt==m_mainVP.Lock()))
            QO_CHECK(m_VRRenderBundle->CreateTarget(iTgt.Get()));
    } else if (CheckMultipipe()) {
        RegisterMultipipeTarget(iTgt);
    }
}

void QoSUIRenderTargetBundle::RegisterMultipipeTarget(const QoUnknownPtr<Kry3DViewpoint>& iTgt) {
    // A display needs a viewpoint of its own, because the steps below change what its bag holds,
    // and the desktop's view must keep its contents.
    if (!QO_CHECK(iTgt!=m_mainVP.Lock()))
        return;
    QO_CHECK(m_VRRenderBundle->CreateTarget(iTgt.Get()));
    // This check covers m_modelVRBundle too, as both bundles are created together.
    if (!QO_CHECK(m_VRAmbianceRenderBundle))
        return;
    QO_CHECK(m_VRAmbianceRenderBundle->CreateTarget(iTgt.Get()));

    Kry3DBagRep* const vpBag = iTgt->GetBag();
    // Viewer() is null once the main viewpoint has died, so it guards the access to m_mainVP as
    // well.
    Kry3DBagRep* const initModelBagRep = Viewer() ? m_mainVP.Get()->GetBag() : nullptr;
    if (!QO_CHECK(vpBag) || !QO_CHECK(initModelBagRep))
        return;
    // From here on the display shows the model only under the model root, which can pose and hide it.
    vpBag->RemoveChild(initModelBagRep);
    QO_CHECK(m_modelVRBundle->CreateTarget(iTgt.Get()));
}

void QoSUIRenderTargetBundle::RecordClipping(const QoUnknownPtr<KryGraphicWindow>& iGW) {
    // The first record of a window wins. By the time a second display brings the same window, its
    // planes may already have been moved with the model, and recording those would apply the pose
    // twice. The record also owns the window, which keeps the address used as key valid.
    if (QO_CHECK(iGW))
        m_clippings.try_emplace(iGW.Get(), ClippingRecord{iGW, QoGraphicWindowClipping(iGW.Get())});
}

void QoSUIRenderTargetBundle::AddRep(Kry3DRep* iRep) {
    if (QO_CHECK(m_VRRenderBundle))
        m_VRRenderBundle->AddRep(iRep);
}

void QoSUIRenderTargetBundle::RemoveRep(Kry3DRep* iRep) {
    if (QO_CHECK(m_VRRenderBundle))
        m_VRRenderBundle->RemoveRep(iRep);
}

QoOpt<QoMathPointer> QoSUIRenderTargetBundle::Pick(const QoMathPointer& iRay) {
    KryPickPath nearest;
    KryPickPathList paths;
    PickAll(paths, iRay.origin, iRay.axis);
    // Paths are counted from 1. With no path, also when PickAll gave up early, nearest stays empty
    // and the result is empty.
    if (const KryPickPath* const first = paths.GetPath(1))
        nearest = *first;
    if (nearest.Size() == 0)
        return {};
    nearest.InitToTopRep();
    return QoMathPointer{nearest.GetGlobalIntersectionPoint(), KryMathVector(nearest.GetGlobalNormal()), kHitValue};
}

void QoSUIRenderTargetBundle::PickAll(KryPickPathList& ioPaths, const KryMathPoint& iOrigin,
                                      const KryMathVector& iAxis) {
    // Another kind is reported, and picks all the same.
    CheckMultipipe();
    if (m_displays.empty())
        return;
    const QoUnknownPtr<Kry3DViewpoint> viewpoint = m_displays.front().Viewpoint();
    // A pointer's axis points back from the target, so the ray runs against it: an axis of (0, 0,
    // 2) picks along (0, 0, -1).
    const KryMathVector pickDir = (-iAxis).Normalized();
    KryVuzViewer* const viewer = Viewer();
    if (!QO_CHECK(pickDir.SquareNorm()) || !QO_CHECK(viewer))
        return;
    // The viewer's own window does the picking, but in the first display's viewpoint, whose bag
    // also gives the sphere that bounds the depths.
    if (KryGraphicWindow* const sceneGW = viewer->GetSupport(); QO_CHECK(sceneGW))
        sceneGW->Pick(*viewpoint, PickThrough(viewpoint->GetBag()->GetBoundingElement(), iOrigin, pickDir), ioPaths);
}

QoOpt<QoMathPointer> QoSUIRenderTargetBundle::IntersectPlane(const QoMathPointer& iRay, double iHeight,
                                                             const KryMathVector& iNormal) {
    // No line or plane can be built on a zero direction: such a ray, or such a plane, meets nothing.
    if (iRay.axis.SquareNorm() == 0.0 || iNormal.SquareNorm() == 0.0)
        return {};
    // The height is measured along z whatever the normal is, since the plane goes through (0, 0,
    // iHeight). From (0, 0, 2) with axis (0, 0, 1), height 0 and an upright normal, the line runs
    // down and meets the plane at the origin, at parameter 2.
    const KryMathPlane plane({0.0, 0.0, iHeight}, iNormal);
    const KryMathLine line(iRay.origin, -iRay.axis);
    double parameter = 0.0;
    // A plane behind the origin of the ray, or through it, counts as a miss. Writing the test as a
    // negation turns away a NaN parameter too.
    if (plane.Intersect(line, parameter) != KryMathPlane::OnePoint || !(parameter > 0.0))
        return {};
    return QoMathPointer{line.EvalPoint(parameter), iNormal, kHitValue};
}

// Call this before Activate. Toggles set later would be stepped and deactivated without having
// been activated.
void QoSUIRenderTargetBundle::SetToggles(const std::vector<QoUnknownPtr<QoSUIBehaviour>>& iToggles) {
    if (CheckMultipipe())
        m_toggles = iToggles;
}

void QoSUIRenderTargetBundle::Activate() {
    if (!CheckMultipipe() || m_activated)
        return;
    KryVuzViewer* const viewer = Viewer();
    if (!QO_CHECK(viewer))
        return;
    // A toggle that fails is reported and does not keep the following ones from being activated.
    for (const auto& it : m_toggles)
        QO_CHECK(SUCCEEDED(it->Activate()));

    // Read after the toggles have run, so that the subscription goes to the window the viewer has
    // by then.
    KryGraphicWindow* const gw = viewer->GetSupport();
    if (!QO_CHECK(gw))
        return;
    m_swapSubscription = QoEventSubscriber<QoSUIRenderTargetBundle>::Create(gw, KryGraphicWindow::GRAPHICWINDOW_SWAP,
                                                                            this, &QoSUIRenderTargetBundle::OnSwap);
    m_activated = true;
}

void QoSUIRenderTargetBundle::Deactivate() {
    if (!CheckMultipipe() || !m_activated)
        return;
    // Cleared first, so that an Update reached from a toggle's Deactivate returns at once. The
    // toggles also find the display list already empty.
    m_activated = false;
    m_displays.clear();
    m_swapSubscription.Reset();
    for (auto it = m_toggles.rbegin(); it != m_toggles.rend(); ++it)
        QO_CHECK(SUCCEEDED((*it)->Deactivate()));
    // Toggles are created with this bundle, so one that holds it in return would keep both alive
    // if the list were not emptied.
    m_toggles.clear();
}

void QoSUIRenderTargetBundle::Update() {
    if (!CheckMultipipe() || !m_activated || !QO_CHECK(m_VRRenderBundle))
        return;
    // Toggles go first, so that a pose set during a step reaches the clipping planes and the
    // picture in the same frame. They are given no elapsed time.
    for (const auto& toggle : m_toggles)
        toggle->Step(0.0);
    MoveClippingWithModel();
    DrawViewer();
}

void QoSUIRenderTargetBundle::MoveClippingWithModel() {
    const KryMathTransformation sceneFromModel = ModelPose();
    for (const auto& [address, record] : m_clippings) {
        // Computed from the recorded planes each time, not from the window's present ones, so
        // rounding does not build up. A plane recorded at x = 10 goes to 15 when the model moves
        // by 5, and back to 10 when it returns.
        const QoGraphicWindowClipping wanted = record.inModel.Transformed(sceneFromModel);
        // The window is written to only when its planes differ, which also restores planes changed
        // from elsewhere.
        if (QoGraphicWindowClipping(record.window.Get()) != wanted)
            wanted.Apply(record.window.Get());
    }
}

void QoSUIRenderTargetBundle::DrawViewer() {
    KryVuzViewer* const viewer = Viewer();
    if (!viewer)
        return;
    Kry3DViewpoint* const vp = viewer->GetMain3DViewpoint();
    if (!QO_CHECK(vp))
        return;
    // Done before the pause is looked at, so sprites are marked out of date in paused frames too.
    vp->SetSpriteUpToDateFlag(false);
    if (m_drawPaused)
        return;

    // Retained so that the window outlives Draw, even if the viewer lets go of it meanwhile; the
    // flag is lowered on it afterwards.
    const QoUnknownPtr<KryGraphicWindow> window = qoRetain(viewer->GetSupport());
    window->SetTrackingDraw(true);
    viewer->Draw();
    window->SetTrackingDraw(false);
}

void QoSUIRenderTargetBundle::OnSwap() {
    if (KryVuzViewer* const viewer = Viewer())
        viewer->GetSupport()->SetTrackingDrawEnd();
}

Kry3DBagRep* QoSUIRenderTargetBundle::ModelBagRep() const {
    return CheckMultipipe() ? m_modelBagRep.As<Kry3DBagRep>() : nullptr;
}

// Null for a MainViewpoint bundle, which has no model bundle. The pose, visibility and bounding
// sphere of the model are all set on this rep.
Kry3DBagRep* QoSUIRenderTargetBundle::ModelRootRep() const {
    if (!QO_CHECK(m_modelVRBundle))
        return nullptr;
    const QoBagRepAssembly* const rootAssembly = m_modelVRBundle->RootAssembly();
    if (!QO_CHECK(rootAssembly))
        return nullptr;
    Kry3DBagRep* const rootRep = rootAssembly->RootRep();
    QO_CHECK(rootRep);
    return rootRep;
}

void QoSUIRenderTargetBundle::SetModelBoundingSphere(const Kry3DBoundingSphere& iSphere) {
    Kry3DBagRep* const rootRep = ModelRootRep();
    if (!QO_CHECK(rootRep))
        return;
    rootRep->SetBoundingElement(iSphere);
    rootRep->ComputeBoundingElement(true);
}

void QoSUIRenderTargetBundle::SetModelVisibility(bool iVisible) {
    // The flag means hidden, hence the negation: false for iVisible sets kNoShow.
    if (Kry3DBagRep* const rootRep = ModelRootRep(); QO_CHECK(rootRep))
        rootRep->SetAttributeFlags(KryGraphicAttributeSet::kNoShow, !iVisible);
}

void QoSUIRenderTargetBundle::SetModelPose(const KryMathTransformation& iPose) {
    // The clipping planes do not move here; they follow at the next Update.
    if (Kry3DBagRep* const rootRep = ModelRootRep(); QO_CHECK(rootRep))
        Qo3DRepHelpers::qoPose(rootRep, iPose);
}

KryMathTransformation QoSUIRenderTargetBundle::ModelPose() const {
    const Kry3DBagRep* const rootRep = ModelRootRep();
    return QO_CHECK(rootRep) ? Qo3DRepHelpers::qoPose(rootRep) : KryMathTransformation();
}

Kry3DBagRep* QoSUIRenderTargetBundle::AmbianceRep() const {
    return CheckMultipipe() ? m_ambianceRep.As<Kry3DBagRep>() : nullptr;
}

void QoSUIRenderTargetBundle::SetAmbianceRep(Kry3DBagRep* iRep) {
    if (!CheckMultipipe() || !QO_CHECK(m_VRAmbianceRenderBundle))
        return;
    Kry3DBagRep* const current = AmbianceRep();
    // Setting the present ambiance again changes nothing. A destroyed one reads as null, so it is
    // not removed below either.
    if (iRep == current)
        return;
    if (current)
        m_VRAmbianceRenderBundle->RemoveRep(current);
    if (iRep)
        m_VRAmbianceRenderBundle->AddRep(iRep);
    m_ambianceRep = iRep;
}
