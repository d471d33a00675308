/*
 * Reads environment variables, with a null name answered like an unset one.
 */
#include "platform/syskit/KryEnvironment.h"

#include <cstdlib>

const char* KryGetEnv(const char* iName) {
    return iName ? std::getenv(iName) : nullptr;
}
