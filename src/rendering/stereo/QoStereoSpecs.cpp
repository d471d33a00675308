/*
 * Sorts the model's screens into the specs from which the updaters are built. Collect finds the
 * user's head and its tracker, then looks at the head's screens for a side by side one, at the
 * head's or the room's for a left and right pair, and at the room's for active and mono ones.
 * Every spec carries the same head and tracker.
 */
#include "rendering/stereo/QoStereoSpecs.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIModelHelpers.h"

#include <algorithm>

using namespace QoSUIModelHelpers;

namespace {

QoDeviceComponent FindTracker(const QoUnknownPtr<QoSUIElement>& iElt, const QoDeviceHandles& iDevices,
                              const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iElt.Get()) || !iMappings)
        return {};
    const QoUnknownPtr<QoSUIInteractionContext> ic = qoGetInteractionContext(iElt);
    if (!QO_CHECK(ic.Get()))
        return {};
    for (const TrackerMapping& mapping : iMappings->GetTrackerMappings()) {
        // The first tracker mapping whose target leads to this element decides, and later ones are
        // not looked at.
        if (mapping.type == kTrackMappingType && ic->Descendant(mapping.target) == iElt)
            return QoSUIBehaviourHelpers::FindDeviceComponent(iDevices, QoAtomicType::TRACKER, mapping.tracker);
    }
    return {};
}

QoUnknownPtr<QoSUIScreen> FirstOfMode(const ScreenList& iScreens, QoStereoscopyMode iMode) {
    // Where several screens share the mode, the first in the list's order is taken.
    const auto found = std::ranges::find(iScreens, iMode, &QoSUIScreen::GetStereoscopyMode);
    return found != iScreens.end() ? *found : nullptr;
}

} // namespace

QoStereoSpecs QoStereoSpecs::Collect(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoDeviceHandles& iDevices,
                                     const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iIC.Get()))
        return {};
    const QoUnknownPtr<QoSUIHead> head = qoGetUserHead(iIC);
    const QoDeviceComponent eyeTracker = FindTracker(head, iDevices, iMappings);
    const ScreenList headScreens = qoGetHeadScreens(head);
    const ScreenList roomScreens = qoGetEnvironmentScreens(iIC);

    QoStereoSpecs specs;
    if (headScreens.size() == 1 && headScreens.front()->IsSideBySide())
        specs.sideBySide = OneScreen{head, headScreens.front(), eyeTracker};

    // Two head screens go before the room's. With any other number of them, the pair is sought in
    // the room.
    const ScreenList& pair = headScreens.size() == 2 ? headScreens : roomScreens;
    const QoUnknownPtr<QoSUIScreen> left = FirstOfMode(pair, e_QO_Stereoscopy_Passive_Left);
    const QoUnknownPtr<QoSUIScreen> right = FirstOfMode(pair, e_QO_Stereoscopy_Passive_Right);
    // The size test matters: among three room screens a left and a right one may be found, yet
    // they make no pair.
    if (pair.size() == 2 && left && right)
        specs.leftRight = TwoScreens{head, left, right, eyeTracker};

    // Room screens in any other mode, such as the passive ones, get no spec from this loop.
    for (const QoUnknownPtr<QoSUIScreen>& screen : roomScreens) {
        if (screen->GetStereoscopyMode() == e_QO_Stereoscopy_Active)
            specs.active.push_back({head, screen, eyeTracker});
        else if (screen->GetStereoscopyMode() == e_QO_Stereoscopy_None)
            specs.mono.push_back({head, screen, eyeTracker});
    }
    return specs;
}
