/*
 * Turns stylus drags into the interaction context's placement and scale. Each Begin method stores
 * the state at the press, and Move or Scale computes afresh from it, so errors do not add up over
 * a drag.
 */
#include "scenarios/zspace/QoZSpaceSceneGrip.h"

#include "platform/objkit/Check.h"

#include <algorithm>

namespace {

constexpr double kMillimetresPerUnitOfScale = 200.0;
constexpr double kSmallestScale = 0.01;

} // namespace

void QoZSpaceSceneGrip::Reset() {
    _customGlobalTransfo = {};
    m_interactionScale = 1.0;
}

void QoZSpaceSceneGrip::BeginMove(const KryMathTransformation& iStylus, const KryMathTransformation& iSceneFromScreen) {
    m_stylusAtStart = iStylus;
    m_sceneFromScreenAtStart = iSceneFromScreen;
    m_placementAtStart = _customGlobalTransfo;
}

void QoZSpaceSceneGrip::Move(const KryMathTransformation& iStylus) {
    const KryMathTransformation virtualStylusTransfo0 = m_sceneFromScreenAtStart * m_stylusAtStart;
    KryMathTransformation virtualStylusTransfo0_inv;
    QO_CHECK(SUCCEEDED(virtualStylusTransfo0.ComputeInverse(virtualStylusTransfo0_inv)));
    // The stylus's motion since the start, in the scene's frame. The context takes its inverse:
    // for a motion of 10 to the right, the desk goes 10 to the left and the scene appears to
    // follow the hand.
    const KryMathTransformation stylusMotion = m_sceneFromScreenAtStart * iStylus * virtualStylusTransfo0_inv;
    _customGlobalTransfo = stylusMotion.Inverse() * m_placementAtStart;
}

void QoZSpaceSceneGrip::BeginScale(const KryMathTransformation& iStylus) {
    m_stylusAtStart = iStylus;
    m_scaleAtStart = m_interactionScale;
}

void QoZSpaceSceneGrip::Scale(const KryMathTransformation& iStylus) {
    const KryMathVector& start = m_stylusAtStart.GetVector();
    const KryMathVector& now = iStylus.GetVector();
    const double change = (now - start).Norm() / kMillimetresPerUnitOfScale;
    // From a scale of 1, 50 mm nearer the centre gives 1.25, while 300 mm farther gives -0.5,
    // raised to 0.01 so that the matrix stays invertible.
    m_interactionScale = std::max(kSmallestScale, m_scaleAtStart + (start.Norm() <= now.Norm() ? -change : change));
}
