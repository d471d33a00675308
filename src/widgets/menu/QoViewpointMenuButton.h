#pragma once

#include "widgets/controls/QoViewpointButton.h"

/// An item of a menu, titled with its name. Once released it stays selected, and ignores presses, until it has slept.
class PELORN_EXPORT QoViewpointMenuButton final : public QoViewpointButton {
    QO_DECLARE_CLASS(QoViewpointMenuButton, QoViewpointButton)

public:
    /// @param iImageBase followed by ".png" it names the icon, and by "_Active.png" that of the selected item
    QoViewpointMenuButton(QoRepDisplayer* iParent, const KryUnicodeString& iName, const KryUnicodeString& iImageBase,
                          int iController, int iButton, Kind iKind);

    HRESULT OnButtonPressed() override;
    HRESULT OnButtonReleased() override;

private:
    /// Makes it plainly normal again, even after it was disabled, and raises no control event.
    HRESULT SleepInternal(int iMode, bool& ioNotify) override;
};
