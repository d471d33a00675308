/*
 * Turns names, numbers and text specs into device mappings, navigation transforms, constraints and
 * matrices. A mapping helper fills one entry from its arguments and passes it on. A navigation
 * helper tests the mode and the context, builds a new object, resolves the axis or centre it needs
 * against the context, and hands the object to the mode as its last step, so a spec that does not
 * resolve leaves the mode as it was. The context must therefore hold the named elements before
 * these calls. No state is kept between calls, and the Add functions return nothing, so a failure
 * shows only as a failed check.
 */
#include "configuration/QoSUIConfigHelpers.h"

#include "configuration/parsers/QoSUIConfigurationParserBase.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUILimitScaleConstraint.h"
#include "navmodel/QoSUINavigationExamine.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationScale.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "navmodel/QoSUIResetScale.h"
#include "platform/objkit/QoOpt.h"

namespace {

/// A vector in the frame of an element.
struct Reference {
    QoUnknownPtr<QoSUIPositionedElement> element; ///< null for the context itself
    // Its coordinates are those of the element, so the two must be passed on together.
    KryMathVector value;
};

/// Empty when the model has no such element.
QoOpt<Reference> Resolve(const KryUnicodeString& uSUIEltName, const KryMathVector& iValue,
                         QoSUIInteractionContext& iContext) {
    QO_CHECK(uSUIEltName.GetLengthInChar());
    // The context's own name is caught before the lookup. It gives a filled result with a null
    // element, which callers must keep apart from the empty result of a name that is not found:
    // the first is a success, the second stops them.
    if (uSUIEltName == iContext.GetName())
        return Reference{nullptr, iValue};
    const auto suiElt = QoSUIConfigHelpers::FindPositionedElement(uSUIEltName, &iContext);
    if (!QO_CHECK(suiElt.Get()))
        return {};
    return Reference{suiElt, iValue};
}

// The parser is a template argument, so axes and centres share this body and differ only in how
// the text is read. From "RightHand.float3(0.,0.,-1.)" come the name RightHand and the vector (0,
// 0, -1). The parser also reports a bare name, which makes no difference here.
template <auto Parse>
QoOpt<Reference> ResolveSpec(const KryUnicodeString& iSpec, QoSUIInteractionContext& iContext) {
    KryUnicodeString name;
    KryMathVector value;
    bool isNameOnly = false;
    Parse(iSpec, name, value, isNameOnly);
    return Resolve(name, value, iContext);
}

constexpr auto ResolveAxis = ResolveSpec<QoSUIConfigurationParserBase::ParseAxisReference>;
constexpr auto ResolvePoint = ResolveSpec<QoSUIConfigurationParserBase::ParsePointReference>;

// Works for any transform that has both setters. Nothing is written until the spec has resolved,
// and then the vector and its element are replaced together; a null element is passed on when the
// spec names the context.
template <class Transform>
bool SetAxis(Transform& ioTransform, const KryUnicodeString& iSpec, QoSUIInteractionContext& iContext) {
    const QoOpt<Reference> axis = ResolveAxis(iSpec, iContext);
    if (!axis)
        return false;
    ioTransform.SetAxis(axis->value);
    ioTransform.SetAxisElement(axis->element.Get());
    return true;
}

// The counterpart of SetAxis for a centre. The vector is turned into a point because a centre is a
// position, not a direction.
bool SetCenter(QoSUIMotionCenter& ioMotion, const KryUnicodeString& iSpec, QoSUIInteractionContext& iContext) {
    const QoOpt<Reference> center = ResolvePoint(iSpec, iContext);
    if (!center)
        return false;
    ioMotion.SetCenter(KryMathPoint(center->value));
    ioMotion.SetCenterElement(center->element.Get());
    return true;
}

// Guards the dereferences of both pointers in the callers. A null mode ends the test at once, so
// the context is then not checked.
bool CanAddTo(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const QoSUIInteractionContext* iContext) {
    return QO_CHECK(iNavMode.Get()) && QO_CHECK(iContext);
}

// The part that translate, rotate and scale share. The result is not yet in a mode, and its axis
// or centre is still to be set.
template <class Transform>
QoUnknownPtr<Transform> MakeContinuous(const KryUnicodeString& iName, double iSpeed, bool iInverted) {
    auto transform = qoMake<Transform>(iName);
    transform->SetSpeed(iSpeed);
    transform->SetInverted(iInverted);
    return transform;
}

// The attributes are set before the mode receives the transform, so the mode is handed a complete
// one. The state defaults to empty for transforms that have none.
void AddWithAttributes(QoSUINavigationMode& ioNavMode, const QoUnknownPtr<QoSUINavigationTransform>& iTransform,
                       const KryUnicodeString& iTexture, const KryUnicodeString& iState = {}) {
    if (!iTexture.IsEmpty())
        iTransform->AddAttribute(QoSUINavigationTransform::kTextureAttribute, iTexture);
    if (!iState.IsEmpty())
        iTransform->AddAttribute(QoSUINavigationTransform::kStateAttribute, iState);
    ioNavMode.AddTransform(iTransform);
}

} // namespace

namespace QoSUIConfigHelpers {

void AddTrackerMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iTracker,
                       const KryUnicodeString& iType, const KryUnicodeString& iTarget) {
    if (QO_CHECK(iMappings.Get()))
        iMappings->AddTrackerMapping({.tracker = iTracker, .target = iTarget, .type = iType});
}

void AddAnalogMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iAnalog,
                      const KryUnicodeString& iTransform, const KryUnicodeString& iAction) {
    if (QO_CHECK(iMappings.Get()))
        iMappings->AddAnalogMapping({.analog = iAnalog, .transform = iTransform, .action = iAction});
}

void AddButtonMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iButton,
                      const KryUnicodeString& iType, const KryUnicodeString& iTransform,
                      const KryUnicodeString& iAction) {
    if (QO_CHECK(iMappings.Get()))
        iMappings->AddButtonMapping({.button = iButton, .transform = iTransform, .action = iAction, .type = iType});
}

// Adds two separate entries, the button first, and leaves their type unset. The kind decides which
// field both targets fill: 0 puts them in the transform field, while 1, or any other number such
// as 7, puts them in the action field.
void AddButtonAndAnalogMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iAnalog,
                               const KryUnicodeString& iButton, int iKind, const KryUnicodeString& iAnalogTarget,
                               const KryUnicodeString& iButtonTarget) {
    if (!QO_CHECK(iMappings.Get()))
        return;
    if (iKind == kTransformTargets) {
        iMappings->AddButtonMapping({.button = iButton, .transform = iButtonTarget});
        iMappings->AddAnalogMapping({.analog = iAnalog, .transform = iAnalogTarget});
    } else {
        iMappings->AddButtonMapping({.button = iButton, .action = iButtonTarget});
        iMappings->AddAnalogMapping({.analog = iAnalog, .action = iAnalogTarget});
    }
}

// The transform is built before its axis is known. If the axis does not resolve, the new object is
// simply released on return and the mode never sees it.
void AddTranslate(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                  QoSUIInteractionContext* iContext, const KryUnicodeString& iAxisSpec, double iSpeed,
                  const KryUnicodeString& iTexture, bool iInverted) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    const auto translate = MakeContinuous<QoSUINavigationTranslate>(iName, iSpeed, iInverted);
    if (SetAxis(*translate, iAxisSpec, *iContext))
        AddWithAttributes(*iNavMode, translate, iTexture);
}

// Needs both an axis and a centre, which may belong to different elements. The axis is resolved
// first, and if it fails the centre is not tried; a rotation with just one of them set is never
// added.
void AddRotate(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
               QoSUIInteractionContext* iContext, const KryUnicodeString& iAxisSpec,
               const KryUnicodeString& iCenterSpec, double iSpeed, const KryUnicodeString& iTexture, bool iInverted) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    const auto rotate = MakeContinuous<QoSUINavigationRotate>(iName, iSpeed, iInverted);
    if (SetAxis(*rotate, iAxisSpec, *iContext) && SetCenter(*rotate, iCenterSpec, *iContext))
        AddWithAttributes(*iNavMode, rotate, iTexture);
}

void AddScale(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
              QoSUIInteractionContext* iContext, const KryUnicodeString& iCenterSpec, double iSpeed,
              const KryUnicodeString& iTexture, bool iInverted) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    const auto scale = MakeContinuous<QoSUINavigationScale>(iName, iSpeed, iInverted);
    if (SetCenter(*scale, iCenterSpec, *iContext))
        AddWithAttributes(*iNavMode, scale, iTexture);
}

// Two axes are resolved, each with its own element. The second has its own setters, so it cannot
// go through SetAxis. The teleport is added only when both are found.
void AddTeleport(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                 const KryUnicodeString& iAxisSpec, const KryUnicodeString& iOrientationAxisSpec,
                 QoSUIInteractionContext* iContext, const KryUnicodeString& iState, const KryUnicodeString& iTexture) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    const auto teleport = qoMake<QoSUINavigationTeleport>(iName);
    if (!SetAxis(*teleport, iAxisSpec, *iContext))
        return;
    const QoOpt<Reference> orientation = ResolveAxis(iOrientationAxisSpec, *iContext);
    if (!orientation)
        return;
    teleport->SetOrientationAxis(orientation->value);
    teleport->SetOrientationAxisElement(orientation->element.Get());
    AddWithAttributes(*iNavMode, teleport, iTexture, iState);
}

void AddExamine(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                const KryUnicodeString& iHandName, QoSUIInteractionContext* iContext, const KryUnicodeString& iState) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    // A hand is a plain name, so it goes straight to Resolve without a parser, and the vector is a
    // filler that is not read back. The context's own name is accepted too and gives a null hand
    // element.
    const QoOpt<Reference> hand = Resolve(iHandName, {}, *iContext);
    if (!hand)
        return;
    const auto examine = qoMake<QoSUINavigationExamine>(iName);
    examine->SetHandElement(hand->element.Get());
    AddWithAttributes(*iNavMode, examine, {}, iState);
}

// Takes no axis or centre, so the context is only checked for null, as in the other helpers.
void AddResetHorizontal(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                        QoSUIInteractionContext* iContext) {
    if (CanAddTo(iNavMode, iContext))
        iNavMode->AddTransform(qoMake<QoSUIResetHorizontal>(iName));
}

void AddResetScale(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                   QoSUIInteractionContext* iContext, const KryUnicodeString& iCenterSpec,
                   const KryUnicodeString& iTexture) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    const auto reset = qoMake<QoSUIResetScale>(iName);
    if (SetCenter(*reset, iCenterSpec, *iContext))
        AddWithAttributes(*iNavMode, reset, iTexture);
}

// Goes to the mode's constraints, not to its transforms. The bounds are passed on as given, so the
// caller must put the smaller one first.
void AddLimitScaleConstraint(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                             QoSUIInteractionContext* iContext, const KryUnicodeString& iCenterSpec, double iMinimum,
                             double iMaximum) {
    if (!CanAddTo(iNavMode, iContext))
        return;
    const auto limit = qoMake<QoSUILimitScaleConstraint>(iName);
    limit->SetMinValue(iMinimum);
    limit->SetMaxValue(iMaximum);
    if (SetCenter(*limit, iCenterSpec, *iContext))
        iNavMode->AddConstraint(limit);
}

void SetAxisFromSpec(QoSUIInteractionContext* iContext, const QoUnknownPtr<QoSUIInteractionMode>& iMode,
                     const KryUnicodeString& iAxisSpec) {
    if (!QO_CHECK(iContext) || !QO_CHECK(iMode.Get()))
        return;
    // Resolving comes before both setters, so a failed spec leaves the mode's earlier axis and
    // element in place.
    if (const QoOpt<Reference> axis = ResolveAxis(iAxisSpec, *iContext)) {
        iMode->SetAxis(axis->value);
        iMode->SetAxisElement(axis->element);
    }
}

// The rightmost factor acts first. With zero angles, a scale of 2 and a translation of (10, 0, 0),
// the point (1, 0, 0) becomes (2, 0, 0) and then (12, 0, 0). Swapping the first two factors would
// scale the translation as well and give (22, 0, 0). The angles, unlike the translation, may not
// be null.
KryMathTransformation MakeTransformation(const KryMathVector* iTranslation, const double* iEulerAngles, double iScale) {
    KryMathTransformation rotation;
    rotation.ComputeMatrixFromEulerAngles(iEulerAngles);
    return MakeTranslation(iTranslation) * KryMathTransformation::Scaling(iScale) * rotation;
}

KryMathTransformation MakeTranslation(const KryMathVector* iTranslation) {
    return iTranslation ? KryMathTransformation::Translation(*iTranslation) : KryMathTransformation();
}

} // namespace QoSUIConfigHelpers
