#pragma once

#include "platform/objkit/Check.h"

#include <initializer_list>
#include <string>
#include <vector>

/// Collects the failed checks of its scope, which would otherwise fail the test.
class CapturedChecks {
public:
    CapturedChecks();
    CapturedChecks(const CapturedChecks&) = delete;
    ~CapturedChecks();

    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
    KryCheck::Handler m_previous;
};

/// Fails the test unless exactly these checks fail, in this order, within its scope.
class ExpectedChecks {
public:
    ExpectedChecks(std::initializer_list<std::string> iTexts) : m_expected(iTexts) {}
    ~ExpectedChecks();

private:
    std::vector<std::string> m_expected;
    CapturedChecks m_captured;
};
