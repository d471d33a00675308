#pragma once

#include "support/Scene.h"
#include "support/Widgets.h"
#include "widgets/controls/QoAbstractButton.h"
#include "widgets/manipulators/QoNRRepManipulator.h"
#include "widgets/reps/QoSUIImageRep.h"

#include <memory>

/// Notes the events of a control, as "ControlSelectedEvent".
class ControlEvents {
public:
    explicit ControlEvents(QoUIControl& ioControl) {
        const auto handler = qoFunctionHandler(
            [names = m_names](const KryBexEventArgs& iArgs) { names->push_back(iArgs.GetEvent()->GetName()); });
        for (KryBexEvent* const event : {QoUIControl::ControlSelectedEvent(), QoUIControl::ControlSelectedFocusEvent(),
                                         QoUIControl::ControlNormalFocusedEvent(), QoUIControl::ControlDisabledEvent(),
                                         QoUIControl::ControlNormalHighlightedEvent()})
            ioControl.AddHandler(event, handler.Get(), QoManipulator::kWidgetHandlerOption);
    }

    /// The events since the last call.
    std::vector<std::string> Take() { return std::exchange(*m_names, {}); }

private:
    std::shared_ptr<std::vector<std::string>> m_names = std::make_shared<std::vector<std::string>>();
};

/// What a widget and its children draw, in its father's frame.
inline std::vector<Shown> ShownBy(QoManipulator& ioWidget) {
    return ShownUnder(*ioWidget.RepDisplayer()->GetLocalBagRep(true)->GetRepParents().at(0));
}

/// The file name of a button's icon.
inline std::string ImageOf(QoAbstractButton& ioButton) {
    QoNRRepManipulator* const content = ioButton.Content(false)->GraphicalContentManip(false, false);
    return dynamic_cast<QoSUIImageRep&>(*content->Rep(content->Name())).ImageName().Utf8();
}

/// The colour in which a button's background is drawn.
inline KryColor BackgroundOf(QoAbstractButton& ioButton) {
    return ShownBy(*ioButton.Content(false)->BackgroundManip(false, false)).at(0).color;
}
