/*
 * Reads the list of the library's single error manager afresh on each call and turns its entries
 * into UTF-8 text, request first and diagnostic on the next line.
 */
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

namespace {

std::vector<KryError*> Errors() {
    std::vector<KryError*> errors;
    ErrorManager().GetErrorsList(errors);
    return errors;
}

std::string MessageOf(const KryError& iError) {
    return (iError.GetNLSRequest() + "\n" + iError.GetNLSDiagnostic()).Utf8();
}

} // namespace

std::vector<std::string> ErrorMessages() {
    std::vector<std::string> messages;
    for (const KryError* const error : Errors()) {
        std::string message = MessageOf(*error);
        // Compares whole messages, so the first of several equal ones keeps its place in the
        // order.
        if (std::ranges::find(messages, message) == messages.end())
            messages.push_back(std::move(message));
    }
    return messages;
}

std::size_t ErrorCount() {
    return Errors().size();
}

std::vector<std::string> ErrorMessagesAfter(std::size_t& ioCount) {
    const std::vector<KryError*> errors = Errors();
    std::vector<std::string> messages;
    // With ioCount 2 and five errors recorded, this takes indices 2, 3 and 4, and ioCount becomes
    // 5. If the list has shrunk since, nothing is taken and ioCount drops to the new size.
    for (std::size_t index = ioCount; index < errors.size(); ++index)
        messages.push_back(MessageOf(*errors[index]));
    ioCount = errors.size();
    return messages;
}

std::string SaveErrorLog() {
    ErrorManager().SaveInLogFile();
    return ErrorManager().GetLogFilePath().Utf8();
}
