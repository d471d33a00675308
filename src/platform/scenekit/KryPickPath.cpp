#include "platform/scenekit/KryPickPath.h"

#include <algorithm>

bool KryRepPath::Contains(const KryRep* iRep) const {
    return iRep && std::ranges::find(m_reps, iRep, &KryRepWeakRef::Get) != m_reps.end();
}

KryRep* KryRepPath::InitToTopRep() {
    m_next = 0;
    return NextChildRep();
}

KryRep* KryRepPath::NextChildRep() {
    return m_next < m_reps.size() ? m_reps[m_next++].Get() : nullptr;
}

// Only the inverse transposed keeps a normal upright on a face that is stretched unevenly.
KryMathVectorf KryPickPath::GetGlobalNormal() const {
    const KryMath3x3Matrix globalFromLocalNormal = m_hit.globalFromLocal.Inverse().GetMatrix().Transposed();
    return KryMathVectorf((globalFromLocalNormal * m_hit.localNormal).Normalized());
}
