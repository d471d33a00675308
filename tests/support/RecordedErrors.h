#pragma once

#include "core/QoSUIErrorHandler.h"

#include <string>
#include <vector>

/// One error as the user would read it.
struct RecordedError {
    std::string key;
    KryErrorType type;
    std::string request;
    std::string diagnostic;
    unsigned long long times; ///< with its repeats
};

/// What the error handler has recorded in this test.
inline std::vector<RecordedError> RecordedErrors() {
    std::vector<KryError*> errors;
    QoSUIErrorHandler::GetInstance()->GetErrorsList(errors);
    std::vector<RecordedError> recorded;
    for (const KryError* error : errors) {
        recorded.push_back({error->GetMsgId().ConvertToChar(), error->GetInformationOnErrorType(),
                            error->GetNLSRequest().Utf8(), error->GetNLSDiagnostic().Utf8(),
                            QoSUIErrorHandler::GetInstance()->GetTimesRecorded(*error)});
    }
    return recorded;
}

/// Less the warning that a file is read in the earlier format, which each file of UnvalidatedFile earns.
inline std::vector<RecordedError> RecordedFaults() {
    std::vector<RecordedError> faults = RecordedErrors();
    std::erase_if(faults, [](const RecordedError& iError) { return iError.key == QoSUIErrorKey::kEarlierFormat; });
    return faults;
}

inline std::vector<std::string> KeysOf(const std::vector<RecordedError>& iErrors) {
    std::vector<std::string> keys;
    for (const RecordedError& error : iErrors)
        keys.push_back(error.key);
    return keys;
}

inline std::vector<std::string> RecordedErrorKeys() {
    return KeysOf(RecordedErrors());
}

inline std::vector<std::string> RecordedFaultKeys() {
    return KeysOf(RecordedFaults());
}
