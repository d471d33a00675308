#pragma once

#include "platform/scenekit/Kry3DFilterBagRep.h"

/// Exempts the contents of a filter bag from the window's clipping planes.
class KryVisUncutFilter final : public KryVisFilter {
    KRY_DECLARE_CLASS(KryVisUncutFilter, KryVisFilter)

public:
    explicit KryVisUncutFilter(KryRepWeakRef iRep) : m_rep(std::move(iRep)) {}

    /// The rep, below the bag, from which on nothing is cut.
    KryRep* GetRep() const { return m_rep.Get(); }

private:
    KryRepWeakRef m_rep;
};

/// Keeps an uncut filter on a filter bag until it is released. It may outlive both reps.
class QoUncutFilterLock final : public QoRefCounted {
public:
    /// Null, after a failed check, without either rep.
    static QoUnknownPtr<QoUncutFilterLock> Create(Kry3DFilterBagRep* iFilterBag, Kry3DRep* iRep);

    ~QoUncutFilterLock() override;

private:
    QoUncutFilterLock(Kry3DFilterBagRep& ioFilterBag, const Kry3DRep& iRep);

    KryRepWeakRef m_filterBag;
    QoUnknownPtr<KryVisUncutFilter> m_filter;
};
