#pragma once

#include "platform/ifacekit/QoISUIErrorManager.h"

#include <cstddef>
#include <string>
#include <vector>

QoISUIErrorManager& ErrorManager();

/// The faults of the set-up that the library has found so far, each once, in the words of its catalog.
std::vector<std::string> ErrorMessages();

/// How many faults the library has recorded so far, repeats included.
std::size_t ErrorCount();

/// The faults recorded after the first ioCount, in the words of its catalog and in the order recorded, such as the news
/// of a running set-up that a device is unplugged. ioCount becomes the count of all.
std::vector<std::string> ErrorMessagesAfter(std::size_t& ioCount);

/// Writes the faults found so far to the library's log, after the steps that it has already written there, and
/// answers the log's path.
std::string SaveErrorLog();
