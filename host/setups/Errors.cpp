#include "setups/Errors.h"

#include "platform/ifacekit/QoISingletonFactory.h"
#include "platform/objkit/KryModeler.h"

#include <algorithm>

QoISUIErrorManager& ErrorManager() {
    void* manager = nullptr;
    KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory")
        ->GetSingleton(QoISingletonFactory::kSUIErrorManagerId, &manager);
    QO_ASSERT(manager);
    return *static_cast<QoISUIErrorManager*>(manager);
}

std::vector<std::string> ErrorMessages() {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    std::vector<std::string> messages;
    for (const KryError* const error : errors) {
        std::string message = (error->GetNLSRequest() + "\n" + error->GetNLSDiagnostic()).Utf8();
        if (std::ranges::find(messages, message) == messages.end())
            messages.push_back(std::move(message));
    }
    return messages;
}

std::string SaveErrorLog() {
    ErrorManager().SaveInLogFile();
    return ErrorManager().GetLogFilePath().Utf8();
}
