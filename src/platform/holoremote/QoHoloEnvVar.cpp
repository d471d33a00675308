/*
 * Wraps the environment lookup so that null never reaches std::string's constructor.
 */
#include "platform/holoremote/QoHoloEnvVar.h"

#include "platform/syskit/KryEnvironment.h"

std::string QoHoloEnvVar::RemoteAddress() {
    const char* const address = KryGetEnv(kRemoteAddress);
    return address ? address : "";
}
