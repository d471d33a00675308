/*
 * Switches the host's product-explore mode on and off, through one method that serves both
 * directions.
 */
#include "navigation/cameras/QoProductExploreBehaviour.h"

#include "platform/ifacekit/QoICameraServices.h"

QoUnknownPtr<QoProductExploreBehaviour> QoProductExploreBehaviour::Create() {
    return qoAdopt(new QoProductExploreBehaviour);
}

HRESULT QoProductExploreBehaviour::Switch(bool iOn) {
    if (m_activated == iOn)
        return E_FAIL;
    if (const auto services = QoICameraServices::GetInstance())
        services->SetProductExploreMode(iOn);
    // Changes even without camera services, so that activation and deactivation still alternate.
    m_activated = iOn;
    return S_OK;
}
