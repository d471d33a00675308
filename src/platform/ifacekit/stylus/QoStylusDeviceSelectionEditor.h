#pragma once

#include "platform/ifacekit/stylus/QoStylusDeviceEditor.h"

/// Base of the editors that select in the scene. They rank after those of the user interface.
class QoStylusDeviceSelectionEditor : public QoStylusDeviceEditor {
    KRY_DECLARE_CLASS(QoStylusDeviceSelectionEditor, QoStylusDeviceEditor)

public:
    QoEditorPriority GetPriority() const override { return {.level = 1}; }

protected:
    using QoStylusDeviceEditor::QoStylusDeviceEditor;

    /// @{
    /// The stylus device's operations of the same names; nothing without one.
    void Leave() const;
    void PreActivation(bool iPick) const;
    void ActivationAndBeginManipulation() const;
    void Manipulation() const;
    void EndManipulation() const;
    /// @}
};
