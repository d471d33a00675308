/*
 * Reduces a room's screens to a single rectangle. The head's and the environment's screens are
 * gathered in one list and narrowed to the main ones; their centres are then projected on the axes
 * of the first, and the middle and height of what they cover give the frame.
 */
#include "rendering/auditorium/QoSUIScreensFrame.h"

#include "core/entities/QoSUIModelHelpers.h"

#include <algorithm>

using QoSUIModelHelpers::ScreenList;

namespace {

/// What some screens cover along one axis.
struct Span {
    // The bounds start inverted, so the first Cover replaces both, provided the screen lies within
    // this limit. Centre 500 with length 2000 gives -500 to 1500; adding centre 2500 with the same
    // length gives -500 to 3500, whose middle is 1500.
    static constexpr double kLimit = 100000.0;

    void Cover(double iCenter, double iLength) {
        low = std::min(low, iCenter - iLength / 2.0);
        high = std::max(high, iCenter + iLength / 2.0);
    }

    double Middle() const { return (low + high) / 2.0; }

    double low = kLimit;
    double high = -kLimit;
};

template <class Holder>
bool AppendScreens(const Holder& iHolder, ScreenList& oScreens) {
    for (unsigned int index = 0; index < iHolder.GetScreenCount(); ++index) {
        QoUnknownPtr<QoSUIScreen> pScreen = iHolder.Screen(index);
        if (!QO_CHECK(pScreen))
            return false;
        oScreens.push_back(std::move(pScreen));
    }
    return true;
}

ScreenList ReferenceScreens(const QoSUIHead& iHead, const QoSUIPhysicalEnvironment& iEnvironment) {
    ScreenList screens;
    // One null screen empties the whole list, and Of then returns the default frame. The head's
    // screens come first, so they take precedence as the front screen that sets the axes.
    if (!AppendScreens(iHead, screens) || !AppendScreens(iEnvironment, screens) || screens.empty())
        return {};
    if (std::ranges::none_of(screens, &QoSUIScreen::IsMainScreen))
        return {screens.front()};
    std::erase_if(screens, [](const QoUnknownPtr<QoSUIScreen>& iScreen) { return !iScreen->IsMainScreen(); });
    return screens;
}

} // namespace

QoSUIScreensFrame QoSUIScreensFrame::Of(const QoSUIHead& iHead, const QoSUIPhysicalEnvironment& iEnvironment) {
    const ScreenList screens = ReferenceScreens(iHead, iEnvironment);
    if (screens.empty())
        return {};
    const KryMath3x3Matrix axes = screens.front()->GetPhysicalGlobalMatrix().GetMatrix();
    // The local translation, not the global one: the displays are drawn from local matrices too.
    const double depth = axes.GetColumn(2).Dot(screens.front()->GetPhysicalLocalMatrix().GetVector());

    Span across;
    Span upwards;
    for (const QoUnknownPtr<QoSUIScreen>& screen : screens) {
        const KryMathVector center = screen->GetPhysicalGlobalMatrix().GetVector();
        const auto [width, height] = screen->PhysicalSize();
        across.Cover(center.Dot(axes.GetColumn(0)), width);
        upwards.Cover(center.Dot(axes.GetColumn(1)), height);
    }
    // The two middles and the depth are coordinates along the screens' axes; multiplying by the
    // axes turns them back into a position in the room.
    return {KryMathTransformation(axes, axes * KryMathVector(across.Middle(), upwards.Middle(), depth)),
            upwards.high - upwards.low};
}
