#include "CheckReporter.h"

#include <ostream>
#include <string_view>
#include <utility>

namespace {

/// A report that the library makes, rightly, about a set-up that works as it should.
struct Explanation {
    std::string_view file; ///< the end of the reporting source file's path
    std::string_view text;
    const char* meaning;
};

constexpr Explanation kExplanations[] = {
    // Only a headset with controllers or tracked hands has an avatar, and a CAVE's wand selects without one.
    {"QoSUIStylusDeviceLaserSelectionEditor.cpp", "iAvatar.Get()",
     "this set-up has no avatar, so the selection laser leaves its aim element along the configured axis; "
     "selecting works (the library notes this as \"iAvatar.Get()\")"},
};

const Explanation* ExplanationOf(const KryFailedCheck& iCheck) {
    for (const Explanation& explanation : kExplanations) {
        if (std::string_view(iCheck.file).ends_with(explanation.file) && iCheck.text == explanation.text)
            return &explanation;
    }
    return nullptr;
}

} // namespace

CheckReporter::CheckReporter(std::string iSubject, std::ostream& oStream)
    : m_subject(std::move(iSubject)), m_stream(oStream),
      m_previous(KryCheck::SetHandler([this](const KryFailedCheck& iCheck) { Report(iCheck); })) {}

CheckReporter::~CheckReporter() {
    KryCheck::SetHandler(std::move(m_previous));
}

void CheckReporter::Report(const KryFailedCheck& iCheck) {
    const Explanation* const explanation = ExplanationOf(iCheck);
    if (!explanation)
        m_stream << iCheck.file << ':' << iCheck.line << ": check failed: " << iCheck.text << '\n';
    else if (m_explained.insert(explanation->meaning).second)
        m_stream << m_subject << ": " << explanation->meaning << '\n';
}
