/*
 * Draws a link between two hand controllers, with the current scale on a label. The setters only
 * store what they are told; Update turns the stored poses, offsets, mode and scale into the
 * geometry, colour and text of the two parts. It also shows or hides those parts, depending on the
 * Display flag and on whether both poses are there.
 */
#include "navigation/devices/QoSUIAirGrabRenderRep.h"

#include "platform/devcore/render/Qo3DTextRenderRep.h"
#include "platform/devcore/render/QoLaserRenderRep.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"

namespace {

constexpr KryColor kIdleColor{0, 255, 100, 64};
constexpr KryColor kOneHandColor{0, 255, 100, 128};
constexpr KryColor kTwoHandColor{0, 200, 255, 255};
constexpr KryColor kTextColor{255, 255, 255, 255};

constexpr double kLinkRadius = 1.0;
constexpr double kTextHeight = 8.0;
constexpr KryMathVector kLabelLift{0.0, 30.0, 0.0};

KryColor LinkColorOf(QoAirGrabModeId iMode) {
    if (iMode == QoAirGrabModeId::BothHands)
        return kTwoHandColor;
    // Idle and Off both end up with the idle colour, which differs from the one-hand colour only
    // in its last component, 64 against 128.
    return iMode == QoAirGrabModeId::LeftHand || iMode == QoAirGrabModeId::RightHand ? kOneHandColor : kIdleColor;
}

KryMathTransformation LabelPose(const KryMathPoint& iLeft, const KryMathPoint& iRight) {
    const KryMathVector along = (iLeft - iRight).Normalized();
    // Horizontal and at right angles to the link: for along = (1, 0, 0) it is (0, 0, 1), and the
    // dot product of the two is zero for any direction.
    const KryMathVector across(-along.z, 0.0, along.x);
    // Read from the right: the label is lifted by 30 in its own axes, turned half round about Y,
    // which leaves the lift as it is, and then placed at the middle of the link.
    return KryMathTransformation::Frame(KryMidpoint(iLeft, iRight), along, across, along.Cross(across)) *
           KryMathTransformation::Rotation(-KryPI, kAxisY) * KryMathTransformation::Translation(kLabelLift);
}

} // namespace

QoUnknownPtr<QoSUIAirGrabRenderRep> QoSUIAirGrabRenderRep::Create(QoUnknownPtr<QoRenderTarget> iRenderTarget,
                                                                  QoRenderMode iMode) {
    if (!QO_CHECK(iRenderTarget))
        return {};
    return qoAdopt(new QoSUIAirGrabRenderRep(std::move(iRenderTarget), iMode));
}

QoSUIAirGrabRenderRep::QoSUIAirGrabRenderRep(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode)
    : QoRenderRep(std::move(iRenderTarget), iMode) {
    // The link and the label keep this bundle alive.
    const auto bundle = QoRenderTargetBundle::Create();
    bundle->CreateTarget(&Root());

    m_linkRep = QoLaserRenderRep::Create(bundle, QoRenderMode::Shaded);
    m_linkRep->Color(kIdleColor);

    m_scaleLabelRep = Qo3DTextRenderRep::Create(bundle, QoRenderMode::Shaded, {}, true, {});
    m_scaleLabelRep->TextHeight(kTextHeight);
    m_scaleLabelRep->TextColor(kTextColor);
    m_scaleLabelRep->Color(kTwoHandColor);

    Display(false);
}

void QoSUIAirGrabRenderRep::Offsets(const KryMathTransformation& iLeft, const KryMathTransformation& iRight) {
    m_leftOffset = iLeft;
    m_rightOffset = iRight;
}

void QoSUIAirGrabRenderRep::Poses(const QoOpt<KryMathTransformation>& iLeft,
                                  const QoOpt<KryMathTransformation>& iRight) {
    m_leftPose = iLeft;
    m_rightPose = iRight;
}

void QoSUIAirGrabRenderRep::Scale(double iScale) {
    // A refused scale, NaN included, leaves the last good one on the label.
    if (QO_CHECK(iScale > 0.))
        m_scale = iScale;
}

void QoSUIAirGrabRenderRep::Update() {
    if (!Display() || !m_leftPose || !m_rightPose) {
        ShowParts(false);
        return;
    }
    // The offset stands on the right because it is given in the controller's frame, so it turns
    // and moves with the pose.
    const KryMathPoint left = (*m_leftPose * m_leftOffset).GetOrigin();
    const KryMathPoint right = (*m_rightPose * m_rightOffset).GetOrigin();
    m_linkRep->Span(left, right, kLinkRadius);
    m_linkRep->Color(LinkColorOf(m_mode));
    m_scaleLabelRep->Pose(LabelPose(left, right));
    m_scaleLabelRep->Text(KryUnicodeString::BuildFromNum(m_scale, "%g"));
    ShowParts(true);
}

void QoSUIAirGrabRenderRep::ShowParts(bool iShown) {
    m_linkRep->Display(iShown);
    m_scaleLabelRep->Display(iShown);
}
