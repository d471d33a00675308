/*
 * Calls one store's handlers with the sender lent to the arguments as their origin.
 */
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

int KryBexSingleEventPathBuilder::Dispatch(KryBaseUnknown* iSender, KryBexEventArgs* iArgs) const {
    if (!iArgs || !iArgs->GetEvent())
        return 0;
    if (m_store) {
        // A handler may release the arguments, yet their origin is restored afterwards.
        const QoUnknownPtr<KryBexEventArgs> args = qoRetain(iArgs);
        KryBaseUnknown* const outerOrigin = std::exchange(args->m_origin, iSender);
        m_store->CallHandlers(iSender, *args);
        args->m_origin = outerOrigin;
    }
    return 1;
}
