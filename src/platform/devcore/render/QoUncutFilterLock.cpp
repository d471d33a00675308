/*
 * Adds a filter to a bag on construction and takes the same filter off on destruction, so the
 * exemption lasts as long as the lock.
 */
#include "platform/devcore/render/QoUncutFilterLock.h"

QoUnknownPtr<QoUncutFilterLock> QoUncutFilterLock::Create(Kry3DFilterBagRep* iFilterBag, Kry3DRep* iRep) {
    if (!QO_CHECK_AS(iFilterBag && iRep, "iRep"))
        return {};
    return qoAdopt(new QoUncutFilterLock(*iFilterBag, *iRep));
}

QoUncutFilterLock::QoUncutFilterLock(Kry3DFilterBagRep& ioFilterBag, const Kry3DRep& iRep)
    : m_filterBag(&ioFilterBag), m_filter(qoMake<KryVisUncutFilter>(iRep.GetRepWeakRef())) {
    ioFilterBag.AddFilter(m_filter);
}

QoUncutFilterLock::~QoUncutFilterLock() {
    // The bag is held weakly: once it has died this is null, and nothing is left to remove.
    if (auto* const filterBag = m_filterBag.As<Kry3DFilterBagRep>())
        filterBag->RemoveFilter(m_filter.Get());
}
