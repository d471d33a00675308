#pragma once

#include <functional>

/// A check that did not hold. The texts are valid only during the report.
struct KryFailedCheck {
    const char* text;
    const char* file;
    int line;
};

/// Where failed checks go. They are never fatal; without a handler they are printed on the standard error.
namespace KryCheck {

using Handler = std::function<void(const KryFailedCheck&)>;

/// Installs a handler and answers the one it replaces. Reports from several threads reach it one at a time.
Handler SetHandler(Handler iHandler);

void Report(const char* iText, const char* iFile, int iLine);

[[noreturn]] void Abort(const char* iText, const char* iFile, int iLine);

} // namespace KryCheck

/// Reports a plain message.
#define QO_REPORT(text) KryCheck::Report(text, __FILE__, __LINE__)

/// Yields the truth of the condition, and reports the text when it is false.
#define QO_CHECK_AS(condition, text) ((condition) ? true : (QO_REPORT(text), false))

/// Yields the truth of the expression, and reports the expression's own text when it is false.
#define QO_CHECK(...) ((__VA_ARGS__) ? true : (QO_REPORT(#__VA_ARGS__), false))

/// Stops the process with "AssertionFailed:" and the text when the condition is false.
#define QO_ASSERT_AS(condition, text) ((condition) ? void() : KryCheck::Abort(text, __FILE__, __LINE__))

/// Stops the process with "AssertionFailed:" and the expression's own text when it is false.
#define QO_ASSERT(...) ((__VA_ARGS__) ? void() : KryCheck::Abort(#__VA_ARGS__, __FILE__, __LINE__))
