/*
 * Keeps the matrix algorithms by support and role behind one mutex; VisFramePainter looks here for
 * an eye's view before it turns to a camera.
 */
#include "platform/visbase/QoVPAlgoRepository.h"

QoVPAlgoRepository* QoVPAlgoRepository::Instance() {
    // Never deleted: windows may still die while static objects are being destroyed.
    static auto* const instance = new QoVPAlgoRepository;
    return instance;
}

void QoVPAlgoRepository::RegisterMatrixAlgo(const l_KrySupport* iSupport, QoVPRole iRole,
                                            std::shared_ptr<QoVPMatrixAlgo> iAlgo) {
    if (!iSupport || !iAlgo)
        return;
    const std::scoped_lock lock(m_mutex);
    // The swap leaves the replaced algorithm in the parameter, which outlives the lock, so its
    // destructor does not run with the mutex held.
    m_algos[iSupport][iRole].swap(iAlgo);
}

void QoVPAlgoRepository::UnregisterAll(const l_KrySupport* iSupport) {
    // Declared first, so that the algorithms die after the lock is given up.
    decltype(m_algos)::node_type removed;
    const std::scoped_lock lock(m_mutex);
    removed = m_algos.extract(iSupport);
}

// The shared pointer keeps the algorithm alive for the caller, even if another thread replaces or
// unregisters it during Compute().
std::shared_ptr<QoVPMatrixAlgo> QoVPAlgoRepository::FindMatrixAlgo(const l_KrySupport* iSupport, QoVPRole iRole) const {
    const std::scoped_lock lock(m_mutex);
    const auto support = m_algos.find(iSupport);
    if (support == m_algos.end())
        return nullptr;
    const auto algo = support->second.find(iRole);
    return algo == support->second.end() ? nullptr : algo->second;
}

int QoVPAlgoRepository::GetMatrixAlgoCount() const {
    const std::scoped_lock lock(m_mutex);
    std::size_t count = 0;
    for (const auto& [support, algos] : m_algos)
        count += algos.size();
    return static_cast<int>(count);
}
