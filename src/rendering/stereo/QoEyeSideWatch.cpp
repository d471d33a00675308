#include "rendering/stereo/QoEyeSideWatch.h"

#include "core/QoSUIErrorHandler.h"

void QoEyeSideWatch::Note(QoEyeSide iSide) {
    const bool isAway = iSide == QoEyeSide::NotInFront;
    if (iSide == QoEyeSide::Unknown || isAway == m_hasToldAway)
        return;
    m_hasToldAway = isAway;
    QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
    if (!handler)
        return;
    if (isAway)
        handler->RecordError(QoSUIErrorKey::kEyeBehindScreen, KryErrorType::Warning, 0, 1, m_screen);
    else
        handler->RecordError(QoSUIErrorKey::kEyeInFront, KryErrorType::Information, 0, 1, m_screen);
}
