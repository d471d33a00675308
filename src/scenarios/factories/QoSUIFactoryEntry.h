#pragma once

#include "platform/objkit/Check.h"
#include "platform/objkit/QoUnknownPtr.h"

class KryVuzViewer;

/// The body of an entry point: a new factory whose one reference is the caller's, or null after a failed check. A
/// factory derives from its interface, so the pointer converts to it.
template <class Factory, class... Arguments>
Factory* qoCreateFactoryForHost(KryVuzViewer* iViewer, const Arguments&... iArguments) {
    if (!QO_CHECK(iViewer))
        return nullptr;
    QoUnknownPtr<Factory> f = Factory::Create(iViewer, iArguments...);
    return QO_CHECK(f.Get()) ? f.Detach() : nullptr;
}
