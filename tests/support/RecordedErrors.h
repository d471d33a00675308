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
};

/// What the error handler has recorded in this test.
inline std::vector<RecordedError> RecordedErrors() {
    std::vector<KryError*> errors;
    QoSUIErrorHandler::GetInstance()->GetErrorsList(errors);
    std::vector<RecordedError> recorded;
    for (const KryError* error : errors) {
        recorded.push_back({error->GetMsgId().ConvertToChar(), error->GetInformationOnErrorType(),
                            error->GetNLSRequest().Utf8(), error->GetNLSDiagnostic().Utf8()});
    }
    return recorded;
}

inline std::vector<std::string> RecordedErrorKeys() {
    std::vector<std::string> keys;
    for (const RecordedError& error : RecordedErrors())
        keys.push_back(error.key);
    return keys;
}
