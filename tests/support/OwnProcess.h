#pragma once

#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <cstdlib>

/// Runs the rest of a test in a process that has the variable set from its very start, for a setting that the library
/// reads only once. It must be the test's first statement.
template <class Body>
void InOwnProcess(const char* iVariable, const char* iValue, Body iBody) {
    SetTestEnvironment(iVariable, iValue);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [&iBody] {
        iBody();
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = 0; part < result.total_part_count(); ++part)
            std::cerr << result.GetTestPartResult(part);
        std::_Exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}
