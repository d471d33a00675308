#pragma once

#include "widgets/controls/QoAbstractButton.h"

/// A button for a tracked controller, which buzzes when it comes to point at it.
class PELORN_EXPORT QoViewpointButton : public QoAbstractButton {
    QO_DECLARE_CLASS(QoViewpointButton, QoAbstractButton)

public:
    /// Chooses the style of the content. Only a menu item has default styles.
    enum class Kind { Horizontal = 1, Vertical = 2, Unsized = 3, MenuItem = 4, VerticalMenuItem = 5 };

    /// @param iController the tracker id of the controller that points at it
    /// @param iButton the id of the button that presses it
    QoViewpointButton(QoRepDisplayer* iParent, const KryUnicodeString& iName, int iController, int iButton, Kind iKind);

    virtual HRESULT SetDeviceIds(int iController, int iButton);

    /// Highlights it.
    virtual HRESULT OnButtonPressed();
    /// Selects it for an instant, and leaves it normal.
    virtual HRESULT OnButtonReleased();

protected:
    HRESULT ActivateInternal(int iMode, bool& ioNotify) override;
    void SetDefaultStyles() override;
    QoUnknownPtr<QoIconWithLabel> CreateContent(const KryUnicodeString& iName) override;

private:
    Kind m_kind;
    int m_controller;
    int m_button;
};
