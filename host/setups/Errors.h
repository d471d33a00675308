#pragma once

#include "platform/ifacekit/QoISUIErrorManager.h"

#include <string>
#include <vector>

QoISUIErrorManager& ErrorManager();

/// The faults of the set-up that the library has found so far, each once, in the words of its catalog.
std::vector<std::string> ErrorMessages();

/// Writes the faults found so far to the library's log, after the steps that it has already written there, and
/// answers the log's path.
std::string SaveErrorLog();
