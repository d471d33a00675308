#pragma once

#include "widgets/manipulators/QoManipulator.h"

class Kry3DBagRep;

/// A widget that is nothing but named reps. They are shown as soon as they are added, although a new widget is
/// deactivated, so that a widget's content appears when it is set; a deactivation or Hide() hides them, and any other
/// state shows them again. Its states leave IsVisible() alone.
class PELORN_EXPORT QoNRRepManipulator : public QoManipulator {
    QO_DECLARE_CLASS(QoNRRepManipulator, QoManipulator)

public:
    QoNRRepManipulator(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode)
        : QoManipulator(iParent, iName, iMode) {}

    /// @{
    /// As those of QoRepDisplayer; E_FAIL or null without a displayer.
    HRESULT AddRep(const KryUnicodeString& iName, Kry3DBagRep* iRep);
    Kry3DBagRep* Rep(const KryUnicodeString& iName);
    HRESULT SetViewMode(int iViewMode);
    /// @}

protected:
    HRESULT DisplayInternal(int iMode) override;
    HRESULT HideInternal(int iMode) override;
    HRESULT PreactivateInternal(double iValue, bool& ioNotify) override;
    HRESULT ActivateInternal(int iMode, bool& ioNotify) override;
    HRESULT DesactivateInternal(int iMode, bool& ioNotify) override;
    HRESULT SleepInternal(int iMode, bool& ioNotify) override;
};
