#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <ctime>

/// A moment of calendar time, for time stamps that people read.
class KryTime {
public:
    explicit KryTime(std::time_t iTime) : m_time(iTime) {}

    static KryTime GetCurrentLocalTime() { return KryTime(std::time(nullptr)); }

    /// The local time, written with the fields of `strftime`.
    KryUnicodeString ConvertToString(const char* iFormat) const;

private:
    std::time_t m_time;
};
