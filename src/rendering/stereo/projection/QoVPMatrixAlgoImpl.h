#pragma once

#include "platform/visbase/QoVPMatrixAlgo.h"

#include <memory>

class QoVPUpdateAlgo;

/// Lets the renderer compute an eye's matrices just before it draws, from the newest tracker samples.
class QoVPMatrixAlgoImpl final : public QoVPMatrixAlgo {
public:
    static std::shared_ptr<QoVPMatrixAlgoImpl> Create(std::shared_ptr<QoVPUpdateAlgo> iAlgo);

    QoVPMatrixResult Compute(const QoVPMatrixRequest& iRequest) override;

private:
    explicit QoVPMatrixAlgoImpl(std::shared_ptr<QoVPUpdateAlgo> iAlgo) : m_algo(std::move(iAlgo)) {}

    const std::shared_ptr<QoVPUpdateAlgo> m_algo;
};
