/*
 * Reports a Get() that found no record of the requested type, with a message of its own for a
 * failed result.
 */
#include "platform/devcore/QoResult.h"

#include "platform/objkit/Check.h"

#include <string>

void QoResult::ReportIllegalGet(const char* iRequestedType) const {
    // A failure has a null m_typeName, which must not be appended to a std::string, so this case
    // returns first.
    if (!Succeeded()) {
        QO_REPORT("QoResult is tagged as failed, calling Get() is illegal");
        return;
    }
    std::string message =
        std::string("Error: calling Get<") + iRequestedType + "> whereas QoResult value type is " + m_typeName;
    if (m_value.has_value()) {
        QO_REPORT("requestedType == realType");
        message += '>';
    }
    QO_REPORT(message.c_str());
}
