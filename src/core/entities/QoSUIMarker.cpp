/*
 * Stores a marker's width and height, and lets callers of the public interface reach them through
 * a forwarding tie.
 */
#include "core/entities/QoSUIMarker.h"

#include "core/entities/QoSUIElementTies.h"

namespace {

template <class Impl>
class QoISUIMarkerTie : public QoISUIPositionedElementTie<Impl, QoISUIMarker> {
    HRESULT SetSize(double iWidth, double iHeight) override { return this->Target().SetSize(iWidth, iHeight); }
    HRESULT GetSize(double& oWidth, double& oHeight) const override { return this->Target().GetSize(oWidth, oHeight); }
};

} // namespace

QO_BIND_TIE(QoISUIMarker, QoSUIMarker);

HRESULT QoSUIMarker::GetSize(double& oWidth, double& oHeight) const {
    oWidth = m_width;
    oHeight = m_height;
    return S_OK;
}

// Keeps both values exactly as given, without a range test, and returns S_OK in every case.
HRESULT QoSUIMarker::SetSize(const double& iWidth, const double& iHeight) {
    m_width = iWidth;
    m_height = iHeight;
    return S_OK;
}
