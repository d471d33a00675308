#pragma once

#include "platform/ifacekit/QoISUIErrorManager.h"
#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/objkit/KryModeler.h"

#include <ostream>
#include <string>
#include <vector>

/// An error as an application prints it.
struct Reason {
    std::string key;
    std::string request;
    std::string diagnostic;
    unsigned long long times = 1; ///< with its repeats
};

inline void PrintTo(const Reason& iReason, std::ostream* oStream) {
    *oStream << iReason.key << ": " << iReason.request << " / " << iReason.diagnostic;
}

/// The library's error manager, found by the name of its manager factory as an application finds it.
inline QoISUIErrorManager& ErrorManager() {
    void* manager = nullptr;
    KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory")
        ->GetSingleton(QoISingletonFactory::kSUIErrorManagerId, &manager);
    return *static_cast<QoISUIErrorManager*>(manager);
}

/// What the error manager holds, in the order of first recording.
inline std::vector<Reason> Reasons() {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    std::vector<Reason> reasons;
    for (const KryError* error : errors)
        reasons.push_back({error->GetMsgId().ConvertToChar(), error->GetNLSRequest().Utf8(),
                           error->GetNLSDiagnostic().Utf8(), ErrorManager().GetTimesRecorded(*error)});
    return reasons;
}
