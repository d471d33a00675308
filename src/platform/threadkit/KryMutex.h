#pragma once

#include <mutex>

/// A lock that its holder may take again. Hold it with `std::scoped_lock`.
using KryMutex = std::recursive_mutex;
