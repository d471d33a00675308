#pragma once

#include "platform/objkit/Check.h"

#include <iosfwd>
#include <set>
#include <string>

/// While it lives, the library's failed checks are printed as they come, but for those that a set-up raises by its
/// nature: each of these is explained once, in plain words, since nothing has gone wrong.
class CheckReporter {
public:
    /// @param iSubject what the explanations are about, such as the set-up's name
    CheckReporter(std::string iSubject, std::ostream& oStream);
    CheckReporter(const CheckReporter&) = delete;
    CheckReporter& operator=(const CheckReporter&) = delete;
    ~CheckReporter();

private:
    void Report(const KryFailedCheck& iCheck);

    std::string m_subject;
    std::ostream& m_stream;
    std::set<const char*> m_explained;
    KryCheck::Handler m_previous;
};
