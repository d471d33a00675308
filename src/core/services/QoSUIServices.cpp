/*
 * Offers stateless helpers that read or write poses, build a head, pick along a ray, send keys to
 * a viewer's window and hold a screen's corners against the displays. Outputs are written only
 * once the checks have passed, so a failed call leaves the caller's values as they were. Both
 * public picks share one ray search, which takes its depth range from the main viewpoint; they
 * differ in what they hand back and in the reach that one of them imposes.
 */
#include "core/services/QoSUIServices.h"

#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIBuilder.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIUser.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisDisplayInfo.h"

#include <cmath>
#include <cstdint>

namespace {

/// A configuration writes a pair of pixel counts as "int2(a,b)"; the user need not see the keyword.
constexpr int kPixelPairKeywordLength = 4;

/// The nearest hit within the stretch of the ray onto which the main viewpoint's depth range projects.
QoOpt<KryPickPath> PickFirst(const KryVuzViewer& iViewer, const KryMathPoint& iOrigin, const KryMathVector& iDirection,
                             double iDiameter) {
    const Kry3DViewpoint* const viewpoint = iViewer.GetMain3DViewpoint();
    // Without a viewpoint there is no depth range, and a zero vector cannot be normalized; both
    // count as no hit.
    if (!viewpoint || iDirection.SquareNorm() == 0.0)
        return {};
    const KryMathVector direction = iDirection.Normalized();
    // Projects the point at that depth on the line of sight onto the ray. With a unit sight
    // direction, the eye at the ray's origin and the ray 60 degrees off the sight, a depth of 100
    // gives a distance of 50.
    const auto distanceAtDepth = [&](double iDepth) {
        const KryMathPoint onSight = viewpoint->GetEyePosition() + viewpoint->GetSightDirection() * iDepth;
        return std::abs((onSight - iOrigin).Dot(direction));
    };
    const KryNearFar planes = viewpoint->GetNearFar();
    const KryPickPathList paths = iViewer.Pick(
        {.ray = {iOrigin, direction, distanceAtDepth(planes.nearDistance), distanceAtDepth(planes.farDistance)},
         .halfWidth = iDiameter / 2.0,
         .halfHeight = iDiameter / 2.0});
    if (paths.GetPathCount() == 0)
        return {};
    // Paths are counted from 1, and the test above guarantees that there is a first one.
    return *paths.GetPath(1);
}

/// Borders count as inside.
bool IsOnADisplay(std::int64_t iX, std::int64_t iY) {
    for (int index = 0; index < VisDisplayInfo::GetDisplayCount(); ++index) {
        const VisRect display = VisDisplayInfo::GetDisplayPositionAndResolution(index);
        // A display at x 0 with a width of 1920 accepts x from 0 to 1920, so a screen that fills
        // it exactly passes, although its right edge is computed as 1920.
        if (iX >= display.x && iX - display.x <= display.width && iY >= display.y && iY - display.y <= display.height)
            return true;
    }
    return false;
}

} // namespace

HRESULT QoSUIServices::GetGlobalPhysicalPosition(QoSUIPositionedElement* iSUIElt, KryMathTransformation& oTransfo) {
    if (!QO_CHECK(iSUIElt))
        return E_FAIL;
    oTransfo = iSUIElt->GetPhysicalGlobalMatrix();
    return S_OK;
}

HRESULT QoSUIServices::GetGlobalVirtualPosition(QoSUIPositionedElement* iSUIElt, KryMathTransformation& oTransfo) {
    if (!QO_CHECK(iSUIElt))
        return E_FAIL;
    oTransfo = iSUIElt->GetVirtualGlobalMatrix();
    return S_OK;
}

HRESULT QoSUIServices::GetVirtualMapping(QoSUIPositionedElement* iSUIElt, KryMathTransformation& oTransfo) {
    if (!QO_CHECK(iSUIElt))
        return E_FAIL;
    oTransfo = iSUIElt->GetVirtualMapping();
    return S_OK;
}

HRESULT QoSUIServices::SetLocalPhysicalPosition(QoSUIPositionedElement* iSUIElt,
                                                const KryMathTransformation& iTransfo) {
    if (!QO_CHECK(iSUIElt))
        return E_FAIL;
    iSUIElt->SetPhysicalLocalMatrix(iTransfo);
    return S_OK;
}

HRESULT QoSUIServices::SetVirtualMapping(QoSUIPositionedElement* iSUIElt, const KryMathTransformation& iTransfo) {
    if (!QO_CHECK(iSUIElt))
        return E_FAIL;
    iSUIElt->SetVirtualMapping(iTransfo);
    return S_OK;
}

HRESULT QoSUIServices::GetInteractionContextPosition(QoSUIInteractionContext* iInteractionCtx,
                                                     KryMathTransformation& oTransfo) {
    if (!QO_CHECK(iInteractionCtx))
        return E_FAIL;
    oTransfo = iInteractionCtx->GetMatrix();
    return S_OK;
}

HRESULT QoSUIServices::SetInteractionContextPosition(QoSUIInteractionContext* iInteractionCtx,
                                                     const KryMathTransformation& iTransfo) {
    // A context that refuses the matrix fails a check too, and its own error code is replaced by
    // E_FAIL.
    if (!QO_CHECK(iInteractionCtx) || !QO_CHECK(SUCCEEDED(iInteractionCtx->SetMatrix(iTransfo))))
        return E_FAIL;
    return S_OK;
}

QoSUIHead* QoSUIServices::CreateSUIHead(QoSUIUser* iUser, const KryMathTransformation& iTransfo) {
    if (!QO_CHECK(iUser))
        return nullptr;
    QoSUIBuilder builder;
    QoUnknownPtr<QoSUIEntity> entity;
    if (!QO_CHECK_AS(SUCCEEDED(builder.BuildHead(iUser, entity.Out())),
                     "SUCCEEDED(QoFactory.BuildHead(iUser, pSUIHeadEntity))"))
        return nullptr;
    // The builder hands back a general entity, so the cast has to confirm that it is a head.
    QoUnknownPtr<QoSUIHead> pSUIHead = qoCast<QoSUIHead>(entity);
    if (!QO_CHECK(pSUIHead))
        return nullptr;
    pSUIHead->SetPhysicalLocalMatrix(iTransfo);
    // Detach gives up this pointer's reference without releasing it, which is how the caller comes
    // to own one. On the earlier returns the smart pointers release whatever they hold.
    return pSUIHead.Detach();
}

// The diameter widens the pick, but unlike in PickComponent2 no maximum distance limits the hit.
KryMathPoint* QoSUIServices::PickIntersect(KryVuzViewer* iViewer, const KryMathPoint& iOrigin,
                                           const KryMathVector& iDirection, double iDiameter) {
    if (!QO_CHECK(iViewer))
        return nullptr;
    const QoOpt<KryPickPath> hit = PickFirst(*iViewer, iOrigin, iDirection, iDiameter);
    return hit ? new KryMathPoint(hit->GetGlobalIntersectionPoint()) : nullptr;
}

HRESULT QoSUIServices::PickComponent2(KryPickPath& oPath, KryVuzViewer* iViewer, const KryMathPoint& iOrigin,
                                      const KryMathVector& iDirection, double iMaxDistance, double iDiameter,
                                      KryMathPoint* oPoint) {
    if (!QO_CHECK(iViewer))
        return E_FAIL;
    const QoOpt<KryPickPath> hit = PickFirst(*iViewer, iOrigin, iDirection, iDiameter);
    if (!hit)
        return E_FAIL;
    const KryMathPoint point = hit->GetGlobalIntersectionPoint();
    // With a reach of 100 and a diameter of 10, a hit at 95 still counts and one at 96 fails. A
    // reach shorter than half the diameter rejects every hit.
    if (iOrigin.DistanceTo(point) > iMaxDistance - iDiameter / 2.0)
        return E_FAIL;
    oPath = *hit;
    if (oPoint)
        *oPoint = point;
    return S_OK;
}

void QoSUIServices::SendKeyboardEvent(KryVuzViewer* iViewer, unsigned int iKeyCode, unsigned int iModifiers,
                                      KeySequence iSequence) {
    if (!QO_CHECK(iViewer))
        return;
    // Held, since the key may close the viewer.
    const QoUnknownPtr<KryGraphicWindow> pGW = qoRetain(iViewer->GetSupport());
    if (!QO_CHECK(pGW))
        return;
    const unsigned int key = KryKeybdEvent::GetKeyFromKryKeyCode(iKeyCode);
    // PressAndRelease satisfies both tests, so the window gets the press and then the release,
    // with the same key and modifiers.
    if (iSequence == KeySequence::Press || iSequence == KeySequence::PressAndRelease)
        pGW->OnKeybdEvent(KryKeybdEvent::Type::Press, key, iModifiers);
    if (iSequence == KeySequence::Release || iSequence == KeySequence::PressAndRelease)
        pGW->OnKeybdEvent(KryKeybdEvent::Type::Release, key, iModifiers);
}

HRESULT QoSUIServices::CheckScreenValidity(const int* iSize, const int* iPosition, const KryUnicodeString& iName,
                                           const KryUnicodeString& iResolutionText,
                                           const KryUnicodeString& iPositionText) {
    // The numbers come from a file, and their sums need not fit an int.
    const std::int64_t left = iPosition[0];
    const std::int64_t top = iPosition[1];
    // The sum is done in 64 bits because left already has them; two ints would overflow before the
    // assignment could widen the result.
    const std::int64_t right = left + iSize[0];
    const std::int64_t bottom = top + iSize[1];
    // Each corner may lie on a different display, so two displays 1920 wide, side by side, accept
    // a screen 3840 wide that spans them.
    if (IsOnADisplay(left, top) && IsOnADisplay(right, top) && IsOnADisplay(left, bottom) &&
        IsOnADisplay(right, bottom))
        return S_OK;

    QoSUIErrorHandler* const pErrorHandler = QoSUIErrorHandler::GetInstance();
    QO_ASSERT_AS(pErrorHandler, "pErrorHandler!=NULL");
    // The 4 is the number of texts that follow and must change with them. Cutting the keyword
    // turns "int2(1920,1080)" into "(1920,1080)".
    pErrorHandler->RecordError(QoSUIErrorKey::kScreen, KryErrorType::Critical, 0, 4,
                               KryUnicodeString::BuildFromNum(VisDisplayInfo::GetDisplayCount()), iName,
                               iResolutionText.SubString(kPixelPairKeywordLength),
                               iPositionText.SubString(kPixelPairKeywordLength));
    return E_FAIL;
}
