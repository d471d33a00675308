#include "platform/holoremote/QoHoloEnvVar.h"

#include "platform/syskit/KryEnvironment.h"
#include "platform/syskit/KryUnicodeString.h"

std::string QoHoloEnvVar::RemoteAddress() {
    const char* const address = KryGetEnv(kRemoteAddress);
    return address ? address : "";
}

unsigned int QoHoloEnvVar::SamplingPeriod() {
    unsigned int period = 0;
    return KryUnicodeString(KryGetEnv(kSamplingPeriod)).ConvertToNum(period) ? period : 0;
}
