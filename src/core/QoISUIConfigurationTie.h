#pragma once

#include "platform/ifacekit/QoISUIConfiguration.h"
#include "platform/objkit/KryModeler.h"

/// The interface is an opaque handle, so its adapter has nothing to forward.
template <class Impl>
using QoISUIConfigurationTie = KryTie<Impl, QoISUIConfiguration>;
