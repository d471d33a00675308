/*
 * Checks the formatting of a local time, built with mktime so that the expected text does not
 * depend on the time zone.
 */
#include "platform/syskit/KryTime.h"

#include <gtest/gtest.h>

TEST(Time, IsWrittenAsLocalTime) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 1;
    local.tm_mday = 29;
    local.tm_hour = 13;
    local.tm_min = 5;
    // A negative value lets mktime work out daylight saving itself.
    local.tm_isdst = -1;
    EXPECT_EQ(KryTime(std::mktime(&local)).ConvertToString("%Y-%m-%d-%Hh%Mm%Ss"), "2024-02-29-13h05m00s");
}
