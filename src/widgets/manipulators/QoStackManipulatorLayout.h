#pragma once

#include "widgets/manipulators/QoManipulatorLayout.h"

/// Puts manipulators one after the other, from the origin of their father's frame, with a gap between their areas.
class PELORN_EXPORT QoStackManipulatorLayout final : public QoManipulatorLayout {
public:
    using QoManipulatorLayout::QoManipulatorLayout;

    /// E_FAIL unless it is above 0.
    HRESULT SetSpacing(double iSpacing, bool iUpdate);
    /// In the father's frame, of any length but 0. Until it has one, the layout moves nothing.
    HRESULT SetDirection(const KryMathVector& iDirection, bool iUpdate);

    /// E_FAIL while disabled.
    HRESULT ComputeLayout() override;

private:
    void OnManipulatorGeomAreaUpdated(KryBaseUnknown* iOrigin, KryBexEventArgs* iArgs) override;

    double m_spacing = 0.0;
    KryMathVector m_direction;
};
