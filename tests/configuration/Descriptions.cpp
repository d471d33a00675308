/*
 * Renders configuration objects as lines of text that tests compare whole. The functions that
 * describe a collection walk it in order and build one line per entry, mostly from Join and Field,
 * while navigation modes also go through GeometryOf and LimitOf, which pick the wording by the
 * concrete class. AxisOf and CenterOf put the name of a reference element straight before its
 * coordinates. Spaces and order are part of the result, so a change in a small helper alters every
 * text built on it.
 */
#include "configuration/Descriptions.h"

#include "configuration/QoSUIScenarioMultipipeParams.h"
#include "core/QoSUIDeviceMappings.h"
#include "core/QoSUIInteractionMode.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "navmodel/QoSUILimitPositionOffsetConstraint.h"
#include "navmodel/QoSUILimitScaleConstraint.h"
#include "navmodel/QoSUINavigationExamine.h"
#include "navmodel/QoSUINavigationMode.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationScale.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "navmodel/QoSUIResetScale.h"
#include "platform/devcore/QoDeviceDefinition.h"
#include "support/Geometry.h"

#include <sstream>

namespace {

// Accepts whatever has a stream operator. Plain doubles take the stream's default format of six
// significant digits, so 0.6 stays 0.6 but 1234567.0 becomes 1.23457e+06, and differences beyond
// the sixth digit do not show.
template <class... Parts>
std::string Join(const Parts&... iParts) {
    std::ostringstream text;
    (text << ... << iParts);
    return text.str();
}

// Brings its own leading space, so callers append fields without separators: "type" with the value
// "A" gives " type=A", and an empty value adds nothing, not even the space.
std::string Field(const char* iName, const KryUnicodeString& iValue) {
    return iValue.IsEmpty() ? "" : Join(' ', iName, '=', iValue.Utf8());
}

// Null gives an empty name, so an axis or a centre without a reference element reads as bare
// coordinates, such as "(0, 1, 0)".
std::string NameOf(const QoSUIElement* iElement) {
    return iElement ? iElement->GetName().Utf8() : "";
}

// A template, so it works on any type that has both getters; here these are the translation, the
// rotation and the teleport.
template <class Transform>
std::string AxisOf(const Transform& iTransform) {
    return Join(NameOf(iTransform.GetAxisElement()), iTransform.GetAxis());
}

std::string CenterOf(const QoSUIMotionCenter& iMotion) {
    return Join(NameOf(iMotion.GetCenterElement()), iMotion.GetCenter());
}

// The first cast that succeeds decides the wording, so a class derived from another one in this
// chain must be tested before its base. The transform must not be null, since the last line calls
// it when no cast matches.
std::string GeometryOf(const QoSUINavigationTransform* iTransform) {
    if (const auto* translate = qoCast<QoSUINavigationTranslate>(iTransform))
        return "translate along " + AxisOf(*translate);
    if (const auto* rotate = qoCast<QoSUINavigationRotate>(iTransform))
        return "rotate about " + AxisOf(*rotate) + " at " + CenterOf(*rotate);
    if (const auto* scale = qoCast<QoSUINavigationScale>(iTransform))
        return "scale at " + CenterOf(*scale);
    if (const auto* reset = qoCast<QoSUIResetScale>(iTransform))
        return "reset scale at " + CenterOf(*reset);
    if (const auto* examine = qoCast<QoSUINavigationExamine>(iTransform))
        return "examine with " + NameOf(examine->GetHandElement());
    if (const auto* teleport = qoCast<QoSUINavigationTeleport>(iTransform)) {
        return Join("teleport along ", AxisOf(*teleport), " facing ", NameOf(teleport->GetOrientationAxisElement()),
                    teleport->GetOrientationAxis());
    }
    // A class without wording of its own shows its class name, which keeps the line readable and
    // makes a new kind of transform visible in a comparison.
    return qoCast<QoSUIResetHorizontal>(iTransform) ? "reset horizontal" : iTransform->IsA();
}

// Chosen by cast as in GeometryOf, with the same need for a constraint that is not null and the
// same fallback to the class name.
std::string LimitOf(const QoSUINavigationConstraint* iConstraint) {
    if (const auto* scale = qoCast<QoSUILimitScaleConstraint>(iConstraint))
        return Join("limit scale at ", CenterOf(*scale), " from ", scale->GetMinValue(), " to ", scale->GetMaxValue());
    if (const auto* offset = qoCast<QoSUILimitPositionOffsetConstraint>(iConstraint)) {
        // The coordinate serves as an index into the letters, so its enumerators must run 0, 1, 2
        // for X, Y, Z: a value of 1 prints "Y".
        return Join("limit offset ", "XYZ"[static_cast<int>(offset->GetCoordinate())], " from ", offset->GetMinValue(),
                    " to ", offset->GetMaxValue());
    }
    return iConstraint->IsA();
}

} // namespace

Lines Describe(const QoDeviceDefinition& iDefinition) {
    // Indexed by the component's type, so the words must stand in the order of its enumerators,
    // and a further type needs a word here before it can be described.
    constexpr const char* kKinds[] = {"button", "analog", "tracker"};
    Lines lines;
    for (const auto& component : iDefinition.Components()) {
        const bool isMoved = component.offset != KryMathTransformation();
        lines.push_back(
            Join(kKinds[component.type], ' ', component.id, ' ', component.name.Utf8(), isMoved ? " moved" : ""));
    }
    return lines;
}

Lines Describe(const QoSUIDeviceMappings& iMappings) {
    Lines lines;
    // Structured bindings follow the order of the members, not their names. As all of these are
    // strings, reordering the members of a mapping would still compile and would put values under
    // the wrong labels.
    for (const auto& [tracker, target, type] : iMappings.GetTrackerMappings())
        lines.push_back(tracker.Utf8() + Field("target", target) + Field("type", type));
    for (const auto& [analog, transform, action] : iMappings.GetAnalogMappings())
        lines.push_back(analog.Utf8() + Field("transform", transform) + Field("action", action));
    for (const auto& [button, transform, action, type] : iMappings.GetButtonMappings())
        lines.push_back(button.Utf8() + Field("transform", transform) + Field("action", action) + Field("type", type));
    return lines;
}

Lines Describe(const QoSUINavigationMode& iMode) {
    Lines lines;
    for (const auto& [name, transform] : iMode.GetTransforms()) {
        // The reference points into the vector and stays valid because nothing else is added to
        // lines until this entry is complete.
        std::string& line = lines.emplace_back(name.Utf8() + ": " + GeometryOf(transform.Get()));
        // Speed and inversion are stated for continuous transforms only, so an inverted transform
        // that is not continuous gives no sign of it here.
        if (transform->IsContinuous())
            line += Join(" speed ", transform->GetSpeed(), transform->IsInverted() ? " inverted" : "");
        // Written without Field, so an attribute with an empty value still appears, as " key=".
        for (const auto& [key, value] : transform->GetAttributes())
            line += Join(' ', key.Utf8(), '=', value.Utf8());
    }
    for (const auto& [name, constraint] : iMode.GetConstraints())
        lines.push_back(name.Utf8() + ": " + LimitOf(constraint.Get()));
    return lines;
}

Lines Describe(const QoSUIInteractionModes& iInteractions) {
    Lines lines;
    for (const auto& interaction : iInteractions) {
        std::string& line =
            lines.emplace_back(Join(interaction->GetName().Utf8(), ": ", interaction->GetType().Utf8(), " along ",
                                    NameOf(interaction->GetAxisElement().Get()), interaction->GetAxis()));
        KryListValKryUnicodeString actions;
        KryListValKryUnicodeString states;
        // Fills two parallel lists, actions first and states second, while the text puts the state
        // first, as the label.
        interaction->GetInteractionActions(actions, states);
        // These lists count from 1, so the last entry is at Size() itself. Field drops a state
        // whose action is empty.
        for (int position = 1; position <= actions.Size(); ++position)
            line += Field(states[position].ConvertToChar(), actions[position]);
    }
    return lines;
}

// Calls itself for each child, in order. A root A with children B and C, where B has a child D,
// gives "A[B[D] C]"; an element without children gets no brackets. Each child is dereferenced
// right after the cast, so the tree may hold nothing but QoSUIElement nodes.
std::string DescribeTree(QoSUIElement& iRoot) {
    std::string text = iRoot.GetName().IsEmpty() ? iRoot.IsA() : iRoot.GetName().Utf8();
    for (unsigned int index = 0; index < iRoot.GetChildCount(); ++index)
        text += (index == 0 ? "[" : " ") + DescribeTree(*qoCast<QoSUIElement>(iRoot.GetChild(index)));
    return iRoot.GetChildCount() > 0 ? text + "]" : text;
}

Lines ModeNames(const QoSUINavigationModes& iModes) {
    Lines names;
    for (const auto& [name, mode] : iModes) {
        // The key in the collection and the mode's own name must agree. A mismatch fails the
        // calling test but does not stop it, and the list is still returned in full, under the
        // keys.
        EXPECT_EQ(mode->GetName(), name);
        names.push_back(name.Utf8() + (mode->IsDefault() ? "*" : ""));
    }
    return names;
}

Lines SetFlags(const QoSUIScenarioMultipipeParams& iParams) {
    // Pairs each flag with its name by hand, so a flag added to the record stays invisible to the
    // tests until it gets a row here. The order of the rows is the order of the result.
    const std::pair<const char*, bool> flags[] = {{"selectExamine", iParams.selectExamine},
                                                  {"avatar", iParams.avatar},
                                                  {"renderModelNavigationModes", iParams.renderModelNavigationModes},
                                                  {"avatarOverlays", iParams.avatarOverlays},
                                                  {"displayControllers", iParams.displayControllers},
                                                  {"displayGenericTrackers", iParams.displayGenericTrackers},
                                                  {"displayAnalogFeedback", iParams.displayAnalogFeedback},
                                                  {"humanAvatar", iParams.humanAvatar},
                                                  {"humanAvatarWoman", iParams.humanAvatarWoman},
                                                  {"highlight", iParams.highlight},
                                                  {"prehighlight", iParams.prehighlight},
                                                  {"groundLock", iParams.groundLock},
                                                  {"masterRendering", iParams.masterRendering},
                                                  {"mirrorWindow", iParams.mirrorWindow},
                                                  {"asynchronousRendering", iParams.asynchronousRendering},
                                                  {"openXR", iParams.openXR},
                                                  {"vrCollaboration", iParams.vrCollaboration},
                                                  {"giCapture", iParams.giCapture},
                                                  {"giImmersiveMode", iParams.giImmersiveMode},
                                                  {"productExplore", iParams.productExplore},
                                                  {"commandsMenu", iParams.commandsMenu},
                                                  {"navigationNext", iParams.navigationNext},
                                                  {"cameraNavigationSet", iParams.cameraNavigationSet},
                                                  {"animatedComponents", iParams.animatedComponents},
                                                  {"cameraNavigationEnabled", iParams.cameraNavigationEnabled}};
    Lines names;
    for (const auto& [name, isSet] : flags) {
        if (isSet)
            names.emplace_back(name);
    }
    return names;
}
