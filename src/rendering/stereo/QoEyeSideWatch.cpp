/*
 * Compares each frame's eye side with the last one told, and reports only a change.
 */
#include "rendering/stereo/QoEyeSideWatch.h"

#include "core/QoSUIErrorHandler.h"

void QoEyeSideWatch::Note(QoEyeSide iSide, std::optional<double> iDistance) {
    if (iSide == QoEyeSide::Unknown)
        return;
    const bool isAway = iSide == QoEyeSide::NotInFront;
    m_framesInFront = isAway ? 0 : m_framesInFront + 1;
    if (isAway == m_hasToldAway)
        return;
    // A known distance decides alone: at 30 mm the eye stays away however many frames pass.
    // Without one, the third frame in front in a row is enough.
    const bool isClearlyInFront =
        iDistance ? *iDistance >= kMarginBeforeBack : m_framesInFront >= kFramesInFrontBeforeBack;
    if (!isAway && !isClearlyInFront)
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
