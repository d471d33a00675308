#pragma once

#include "core/entities/QoSUIElementLookup.h"

class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIInteractionMode;
class QoSUINavigationMode;

/// Builds in code what the parsers build from a file.
///
/// An axis or a centre is given as a file would write it ("Head.ZAxis", "RightHand.float3(0.,0.,-1.)") and is resolved
/// against the context, whose own name stands for no element. Whatever goes wrong fails a check and adds nothing.
namespace QoSUIConfigHelpers {

/// @{
/// What the targets of AddButtonAndAnalogMapping are. Any kind but the first means actions.
inline constexpr int kTransformTargets = 0;
inline constexpr int kActionTargets = 1;
/// @}

void AddTrackerMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iTracker,
                       const KryUnicodeString& iType, const KryUnicodeString& iTarget);

void AddAnalogMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iAnalog,
                      const KryUnicodeString& iTransform, const KryUnicodeString& iAction);

void AddButtonMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iButton,
                      const KryUnicodeString& iType, const KryUnicodeString& iTransform,
                      const KryUnicodeString& iAction);

/// For a control that is both, such as a trigger that clicks.
void AddButtonAndAnalogMapping(const QoUnknownPtr<QoSUIDeviceMappings>& iMappings, const KryUnicodeString& iAnalog,
                               const KryUnicodeString& iButton, int iKind, const KryUnicodeString& iAnalogTarget,
                               const KryUnicodeString& iButtonTarget);

/// @{
/// Adds a transform or a constraint to a mode, unless the name is taken. An empty texture or state adds no attribute.
void AddTranslate(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                  QoSUIInteractionContext* iContext, const KryUnicodeString& iAxisSpec, double iSpeed,
                  const KryUnicodeString& iTexture, bool iInverted);

void AddRotate(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
               QoSUIInteractionContext* iContext, const KryUnicodeString& iAxisSpec,
               const KryUnicodeString& iCenterSpec, double iSpeed, const KryUnicodeString& iTexture, bool iInverted);

void AddScale(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
              QoSUIInteractionContext* iContext, const KryUnicodeString& iCenterSpec, double iSpeed,
              const KryUnicodeString& iTexture, bool iInverted);

void AddTeleport(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                 const KryUnicodeString& iAxisSpec, const KryUnicodeString& iOrientationAxisSpec,
                 QoSUIInteractionContext* iContext, const KryUnicodeString& iState, const KryUnicodeString& iTexture);

/// @param iHandName the plain name of an element
void AddExamine(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                const KryUnicodeString& iHandName, QoSUIInteractionContext* iContext, const KryUnicodeString& iState);

void AddResetHorizontal(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                        QoSUIInteractionContext* iContext);

void AddResetScale(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                   QoSUIInteractionContext* iContext, const KryUnicodeString& iCenterSpec,
                   const KryUnicodeString& iTexture);

void AddLimitScaleConstraint(const QoUnknownPtr<QoSUINavigationMode>& iNavMode, const KryUnicodeString& iName,
                             QoSUIInteractionContext* iContext, const KryUnicodeString& iCenterSpec, double iMinimum,
                             double iMaximum);
/// @}

/// Replaces both the axis and its element, or neither.
void SetAxisFromSpec(QoSUIInteractionContext* iContext, const QoUnknownPtr<QoSUIInteractionMode>& iMode,
                     const KryUnicodeString& iAxisSpec);

/// Turns, then scales about the origin, then translates.
/// @param iTranslation null for none
/// @param iEulerAngles three, in radians
KryMathTransformation MakeTransformation(const KryMathVector* iTranslation, const double* iEulerAngles, double iScale);

/// @param iTranslation null for none
KryMathTransformation MakeTranslation(const KryMathVector* iTranslation);

} // namespace QoSUIConfigHelpers
