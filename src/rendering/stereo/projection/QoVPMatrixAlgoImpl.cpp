/*
 * Hands each matrix request to a shared update algorithm and answers with a default-constructed
 * result when that yields nothing.
 */
#include "rendering/stereo/projection/QoVPMatrixAlgoImpl.h"

#include "rendering/stereo/projection/QoVPUpdateAlgo.h"

std::shared_ptr<QoVPMatrixAlgoImpl> QoVPMatrixAlgoImpl::Create(std::shared_ptr<QoVPUpdateAlgo> iAlgo) {
    // Compute uses m_algo without a test, so a null one is refused here.
    if (!QO_CHECK(iAlgo.get()))
        return {};
    return std::shared_ptr<QoVPMatrixAlgoImpl>(new QoVPMatrixAlgoImpl(std::move(iAlgo)));
}

QoVPMatrixResult QoVPMatrixAlgoImpl::Compute(const QoVPMatrixRequest& iRequest) {
    return m_algo->ComputeMatrices(iRequest).value_or(QoVPMatrixResult());
}
