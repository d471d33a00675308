/*
 * Puts its own handler in place of the library's for failed checks, and hands the former one back
 * when it is destroyed.
 */
#include "CheckReporter.h"

#include <ostream>
#include <utility>

CheckReporter::CheckReporter(std::ostream& oStream)
    : m_stream(oStream), m_previous(KryCheck::SetHandler([this](const KryFailedCheck& iCheck) { Report(iCheck); })) {}

CheckReporter::~CheckReporter() {
    KryCheck::SetHandler(std::move(m_previous));
}

void CheckReporter::Report(const KryFailedCheck& iCheck) {
    m_stream << iCheck.file << ':' << iCheck.line << ": check failed: " << iCheck.text << '\n';
}
