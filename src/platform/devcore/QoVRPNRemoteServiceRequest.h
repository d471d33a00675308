#pragma once

#include "platform/syskit/KryUnicodeString.h"

/// Where a VRPN service is to be found.
struct QoVRPNRemoteServiceRequest {
    static constexpr const char* kLocalHost = "localhost";
    static constexpr int kDefaultPort = 3883;

    KryUnicodeString service;
    KryUnicodeString host = kLocalHost;
    int port = kDefaultPort;
    /// Milliseconds that the client would like between two samples; 0 leaves it to the service.
    unsigned int samplingPeriod = 0;

    bool HasSameAddress(const QoVRPNRemoteServiceRequest& iOther) const {
        return service == iOther.service && host == iOther.host && port == iOther.port;
    }
};
