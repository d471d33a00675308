/*
 * Gathers failed checks through a swapped-in handler; ExpectedChecks compares them before its
 * member's destructor puts the previous handler back.
 */
#include "support/Checks.h"

#include <gtest/gtest.h>

CapturedChecks::CapturedChecks()
    : m_previous(KryCheck::SetHandler([this](const KryFailedCheck& iCheck) { m_texts.emplace_back(iCheck.text); })) {}

CapturedChecks::~CapturedChecks() {
    KryCheck::SetHandler(std::move(m_previous));
}

ExpectedChecks::~ExpectedChecks() {
    EXPECT_EQ(m_captured.Texts(), m_expected) << "The failed checks are not the expected ones.";
}
