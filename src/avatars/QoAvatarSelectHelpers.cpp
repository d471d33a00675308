#include "avatars/QoAvatarSelectHelpers.h"

#include "avatars/QoAvatarRenderModel.h"
#include "platform/msgkit/QoSessionServer.h"

#include <algorithm>

namespace QoAvatarSelectHelpers {

QoOpt<KryMathPoint> qoSelectableHeadPosition(const QoAvatarRenderModel& iPeer) {
    const auto head = iPeer.TrackedPose(QoAvatar::HMD);
    if (!iPeer.Display() || !head)
        return {};
    return head->GetOrigin();
}

double qoPresenceFactor(double iClearance, double iFadeLength) {
    // A clearance that is not a number, as a peer's extreme pose may give, counts as none.
    return iClearance > 0.0 ? std::min(1.0, iClearance / iFadeLength) : 0.0;
}

void qoSetPresence(QoAvatarRenderModel& ioPeer, double iPresenceFactor) {
    ioPeer.Alpha(static_cast<unsigned char>(iPresenceFactor * KryColor::kFull));
}

void qoAssignLeadership(const QoAvatarRenderModel& iPeer, const char* iRefusal) {
    const auto sessionServer = QoSessionServer::FindInstance();
    if (QO_CHECK(sessionServer.Get()) && QO_CHECK_AS(sessionServer->VRCollabMode() == QO_VRCOLLAB_ON_PUB, iRefusal))
        sessionServer->LeaderSession(iPeer.HostId());
}

} // namespace QoAvatarSelectHelpers
