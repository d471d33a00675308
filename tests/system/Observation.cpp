/*
 * Looks at a stage from outside while it runs: finds its interaction context, reads the texts on
 * its first display, and checks matrices and frusta. The inspector takes the renderer's place, so
 * the views of each draw pass through Render, which notes faults and compares the camera and the
 * model with the draw before. AllAreFinite adds a walk through the elements as they stand at the
 * call. A noted fault is not cleared, so one bad draw fails all later checks of that inspector.
 */
#include "system/Observation.h"

#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "platform/ifacekit/entities/QoISUIPositionedElement.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/multipipe/VisMultipipeData.h"
#include "setups/Stage.h"
#include "support/Scene.h"

namespace {

// Goes depth first and stops at the first pose that is not finite. An element without a position
// is passed over, but its children are still visited.
testing::AssertionResult ArePosesFinite(const QoISUIElement_var& iElement) {
    if (const QoISUIPositionedElement_var positioned = iElement) {
        // Every other matrix of the element is a factor of this one.
        if (const KryMathTransformation pose = positioned->GetVirtualGlobalMatrix(); !pose.IsFinite())
            return testing::AssertionFailure() << iElement->GetImpl()->IsA() << " is at " << pose;
    }
    for (unsigned int child = 0; child < iElement->GetChildCount(); ++child) {
        if (testing::AssertionResult result = ArePosesFinite(iElement->GetChild(child)); !result)
            return result;
    }
    return testing::AssertionSuccess();
}

} // namespace

QoUnknownPtr<QoSUIInteractionContext> ContextOf(const Stage& iStage) {
    QoUnknownPtr<QoSUIInteractionContext> context;
    // The context stays null if there is no scenario of this class.
    if (const auto scenario = qoCast<QoSUIScenario>(iStage.Scenario()))
        scenario->GetInteractionContext(context.Out());
    return context;
}

std::vector<ShownText> TextsShownOn(const Stage& iStage) {
    const KryVuzViewer& viewer = iStage.Viewer();
    // The window is asked for first, because the support is dereferenced right after.
    if (!viewer.HasWindow() || viewer.GetSupport()->GetSubWindowCount() == 0)
        return {};
    const VisMultipipeData& displays = *viewer.GetSupport()->GetMultipipeData();

    std::vector<ShownText> texts;
    const auto addText = [&](const KryShownPrimitive& iShown) {
        if (const auto* const text = dynamic_cast<const Kry2DGeometricTextGP*>(&iShown.primitive)) {
            // The shift is applied in the text's own frame, before its placement: an extent from
            // (0, 0) to (40, 10) gives the point (20, 5).
            const auto toMiddle = KryMathTransformation::Translation(text->GetExtent().GetCenter().AsVector());
            texts.push_back({text->GetText().Utf8(), iShown.worldFromLocal * toMiddle});
        }
    };
    KryForEachShownPrimitive(*displays.GetSlaveViewpoint(viewer.GetMain3DViewpoint(), 0)->GetBag(), addText);
    return texts;
}

bool IsFinite(const VisFrustum& iFrustum) {
    const auto& [left, right, bottom, top, nearDistance, farDistance] = iFrustum;
    // One NaN or infinity is enough to spoil the sum, and infinities of opposite sign add up to
    // NaN.
    return std::isfinite(left + right + bottom + top + nearDistance + farDistance);
}

bool HasDepthAndWindow(const VisFrustum& iFrustum) {
    const auto& [left, right, bottom, top, nearDistance, farDistance] = iFrustum;
    // Comparisons with NaN are false, so a frustum with a NaN in it is refused as well.
    return nearDistance > 0.0 && farDistance > nearDistance && left < right && bottom < top;
}

MatrixInspector::MatrixInspector(Stage& ioStage) : m_stage(ioStage) {
    m_stage.Viewer().SetRenderer(this);
    // Needs at least one primitive in the scene, since the last one shown is taken as the model.
    m_model = ShownUnder(*m_stage.Viewer().GetMain3DViewpoint()->GetBag()).back().rep;
}

MatrixInspector::~MatrixInspector() {
    m_stage.Viewer().SetRenderer(nullptr);
}

testing::AssertionResult MatrixInspector::AllAreFinite() const {
    if (const auto context = ContextOf(m_stage)) {
        if (!context->GetMatrix().IsFinite())
            return testing::AssertionFailure() << "the room is at " << context->GetMatrix();
        if (testing::AssertionResult result = ArePosesFinite(context); !result)
            return result;
    }
    // Faults of past draws come last, after the present state of the elements has passed.
    return m_fault.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << m_fault;
}

void MatrixInspector::Render(const VisView& iView) {
    // Checked for each view. A later fault replaces an earlier one, so the message tells of the
    // latest.
    if (!iView.eyeFromScene.IsFinite() || !iView.eyePosition.IsFinite() || !iView.viewpoint->GetPose().IsFinite())
        m_fault = "the camera of display " + std::to_string(iView.display) + " is not finite";
    else if (!IsFinite(iView.frustum))
        m_fault = "the frustum of display " + std::to_string(iView.display) + " is not finite";
    else if (!HasDepthAndWindow(iView.frustum))
        m_fault = "the frustum of display " + std::to_string(iView.display) + " has no depth or no window";

    // The other views show the same reps.
    if (!std::exchange(m_isFirstView, false))
        return;
    InspectReps(*iView.viewpoint);
    // Stores the new camera and compares it with the old one in one step. The first draw is
    // compared with the initial value of m_lastView and may count as a change, so compare two
    // readings of the counter rather than its absolute value.
    if (std::exchange(m_lastView, iView.eyeFromScene) != iView.eyeFromScene)
        ++m_viewChanges;
}

void MatrixInspector::InspectReps(const Kry3DViewpoint& iViewpoint) {
    KryForEachShownPrimitive(*iViewpoint.GetBag(), [this](const KryShownPrimitive& iShown) {
        if (!iShown.worldFromLocal.IsFinite())
            m_fault = std::string(iShown.primitive.IsA()) + " is at " + testing::PrintToString(iShown.worldFromLocal);
        // The model is known by the address of its rep. Only the first view of a draw gets here,
        // so further displays do not add to the moves.
        if (&iShown.rep == m_model && std::exchange(m_sceneFromModel, iShown.worldFromLocal) != iShown.worldFromLocal)
            ++m_modelMoves;
    });
}
