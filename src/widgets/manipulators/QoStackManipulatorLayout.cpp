/*
 * Walks the manipulators in list order and moves each one along the direction by the extents and
 * gaps of those before it; a change in one of their areas runs the placement again.
 */
#include "widgets/manipulators/QoStackManipulatorLayout.h"

#include "widgets/manipulators/QoManipulator.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"

HRESULT QoStackManipulatorLayout::SetSpacing(double iSpacing, bool iUpdate) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(iSpacing > 0.0))
        return E_FAIL;
    m_spacing = iSpacing;
    return UpdateIf(iUpdate);
}

HRESULT QoStackManipulatorLayout::SetDirection(const KryMathVector& iDirection, bool iUpdate) {
    if (!(iDirection.Norm() > 0.0))
        return E_FAIL;
    m_direction = iDirection;
    return UpdateIf(iUpdate);
}

HRESULT QoStackManipulatorLayout::ComputeLayout() {
    if (!IsEnabled())
        return E_FAIL;
    if (m_direction == KryMathVector())
        return S_OK;

    const KryMathVector direction = m_direction.Normalized();
    double offset = 0.0;
    for (const QoUnknownPtr<QoManipulator>& manipulator : Manipulators()) {
        if (const QoNRGeometricalArea* const area = manipulator->GeometricalArea(true)) {
            manipulator->SetPositionInFatherRef(KryMathTransformation::Translation(direction * offset), false);
            // With direction (0, -1, 0), gap 2 and heights 10 and 20, the offsets are 0, 12 and
            // 34.
            offset += std::abs(area->Box().Diagonal().Dot(direction));
        }
        // A manipulator without an area still adds a gap.
        offset += m_spacing;
    }
    return S_OK;
}

void QoStackManipulatorLayout::OnManipulatorGeomAreaUpdated(KryBaseUnknown* /*iOrigin*/, KryBexEventArgs* /*iArgs*/) {
    Update();
}
