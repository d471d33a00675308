#pragma once

#include "platform/visbase/QoVPMatrixAlgo.h"

#include <map>
#include <memory>
#include <mutex>

class l_KrySupport;

/// The matrix algorithm of each window and role. It may be used on any thread.
class QoVPAlgoRepository {
public:
    /// Never null.
    static QoVPAlgoRepository* Instance();

    /// Replaces the role's algorithm. Ignores a null support or algorithm.
    void RegisterMatrixAlgo(const l_KrySupport* iSupport, QoVPRole iRole, std::shared_ptr<QoVPMatrixAlgo> iAlgo);
    /// A support does this itself when it dies.
    void UnregisterAll(const l_KrySupport* iSupport);

    /// Null when none is registered.
    std::shared_ptr<QoVPMatrixAlgo> FindMatrixAlgo(const l_KrySupport* iSupport, QoVPRole iRole) const;
    /// Of all supports together.
    int GetMatrixAlgoCount() const;

private:
    using AlgosByRole = std::map<QoVPRole, std::shared_ptr<QoVPMatrixAlgo>>;

    QoVPAlgoRepository() = default;

    mutable std::mutex m_mutex;
    std::map<const l_KrySupport*, AlgosByRole> m_algos;
};
