/*
 * Formats the local time in the classic locale, so month names stay English; a failed conversion
 * gives the empty string.
 */
#include "platform/syskit/KryTime.h"

#include <iomanip>
#include <sstream>

KryUnicodeString KryTime::ConvertToString(const char* iFormat) const {
    std::tm local{};
    if (!localtime_r(&m_time, &local))
        return {};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&local, iFormat);
    return text.str();
}
