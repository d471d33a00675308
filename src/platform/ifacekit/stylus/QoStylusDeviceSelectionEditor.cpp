#include "platform/ifacekit/stylus/QoStylusDeviceSelectionEditor.h"

void QoStylusDeviceSelectionEditor::Leave() const {
    if (QoIStylusDevice* const device = StylusDevice())
        device->Leave();
}

void QoStylusDeviceSelectionEditor::PreActivation(bool iPick) const {
    if (QoIStylusDevice* const device = StylusDevice())
        device->PreActivation(iPick);
}

void QoStylusDeviceSelectionEditor::ActivationAndBeginManipulation() const {
    if (QoIStylusDevice* const device = StylusDevice())
        device->ActivationAndBeginManipulation();
}

void QoStylusDeviceSelectionEditor::Manipulation() const {
    if (QoIStylusDevice* const device = StylusDevice())
        device->Manipulation();
}

void QoStylusDeviceSelectionEditor::EndManipulation() const {
    if (QoIStylusDevice* const device = StylusDevice())
        device->EndManipulation();
}
