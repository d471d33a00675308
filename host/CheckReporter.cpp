#include "CheckReporter.h"

#include "platform/devcore/QoDeviceFamily.h"
#include "platform/devcore/QoDeviceManager.h"

#include <ostream>
#include <string_view>
#include <utility>

namespace {

/// The library gives an avatar, which a selection laser can follow, only to a set-up with a headset.
bool HasNoHeadset() {
    const QoDeviceManager* const devices = QoDeviceManager::GetInstance();
    for (const KryUnicodeString& family : {QoDeviceFamily::OPENVRDEVICE, QoDeviceFamily::OPENXRDEVICE,
                                           QoDeviceFamily::SENSICSZSIGHT, QoDeviceFamily::HOLOLENS}) {
        if (!devices || !devices->FindAll(family).empty())
            return false;
    }
    return true;
}

/// A report that the library makes, rightly, about a set-up that works as it should, when the set-up is such.
struct Explanation {
    std::string_view file; ///< the end of the reporting source file's path
    std::string_view text;
    bool (*applies)();
    const char* meaning;
};

constexpr Explanation kExplanations[] = {
    // The selection laser asks for the avatar's hand, to aim as the controller's model does. With a headset there is
    // an avatar, and a report of its absence is a fault.
    {"QoSUIStylusDeviceLaserSelectionEditor.cpp", "iAvatar.Get()", HasNoHeadset,
     "without a headset there is no avatar, so the selection laser starts at the entity that the Select interaction "
     "names and points along the axis that it gives; selecting works all the same"},
};

const Explanation* ExplanationOf(const KryFailedCheck& iCheck) {
    for (const Explanation& explanation : kExplanations) {
        if (std::string_view(iCheck.file).ends_with(explanation.file) && iCheck.text == explanation.text &&
            explanation.applies())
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
