#pragma once

#include "platform/objkit/Check.h"

#include <iosfwd>

/// While it lives, the library's failed checks are printed as they come, each with its file and line. A set-up that
/// works as it should fails none.
class CheckReporter {
public:
    explicit CheckReporter(std::ostream& oStream);
    CheckReporter(const CheckReporter&) = delete;
    CheckReporter& operator=(const CheckReporter&) = delete;
    ~CheckReporter();

private:
    void Report(const KryFailedCheck& iCheck);

    std::ostream& m_stream;
    KryCheck::Handler m_previous;
};
