#pragma once

#include "platform/visbase/KryVuz3DViewer.h"

/// What is left of a viewer whose window was closed while somebody still held a reference.
inline QoUnknownPtr<KryVuz3DViewer> DestroyedViewer() {
    return qoRetain(KryVuz3DViewer::Create(1, 1).get());
}
