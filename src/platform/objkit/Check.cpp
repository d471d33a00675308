/*
 * Passes failed checks to one process-wide handler, or prints them when none is set.
 */
#include "platform/objkit/Check.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct Reporting {
    // Recursive because the handler runs with the lock held, and a check that fails inside it
    // reports again on the same thread.
    std::recursive_mutex mutex;
    KryCheck::Handler handler;
};

/// Never destroyed, since destructors that run at exit may still report.
Reporting& TheReporting() {
    static auto* const reporting = new Reporting;
    return *reporting;
}

} // namespace

KryCheck::Handler KryCheck::SetHandler(Handler iHandler) {
    const std::lock_guard lock(TheReporting().mutex);
    return std::exchange(TheReporting().handler, std::move(iHandler));
}

void KryCheck::Report(const char* iText, const char* iFile, int iLine) {
    Reporting& reporting = TheReporting();
    const std::lock_guard lock(reporting.mutex);
    if (reporting.handler)
        reporting.handler({iText, iFile, iLine});
    else
        std::fprintf(stderr, "%s:%d: check failed: %s\n", iFile, iLine, iText);
}

// Goes straight to the standard error, without the lock or the handler, so neither can delay or
// prevent the stop.
void KryCheck::Abort(const char* iText, const char* iFile, int iLine) {
    std::fprintf(stderr, "%s:%d: AssertionFailed:%s\n", iFile, iLine, iText);
    std::abort();
}
