/*
 * Shows a manipulator through reps held by a displayer, and maps its states to their visibility.
 * Preactivation, activation and sleep all lead to DisplayInternal(); only deactivation leads to
 * HideInternal(). Calls that concern single reps or the view mode are passed to the displayer.
 */
#include "widgets/manipulators/QoNRRepManipulator.h"

#include "widgets/reps/QoRepDisplayer.h"

HRESULT QoNRRepManipulator::AddRep(const KryUnicodeString& iName, Kry3DBagRep* iRep) {
    // There may be no displayer; the rep is then not added and the caller gets E_FAIL.
    QoRepDisplayer* const displayer = RepDisplayer();
    return displayer ? displayer->AddRep(iName, iRep) : E_FAIL;
}

Kry3DBagRep* QoNRRepManipulator::Rep(const KryUnicodeString& iName) {
    const QoRepDisplayer* const displayer = RepDisplayer();
    return displayer ? displayer->Rep(iName) : nullptr;
}

HRESULT QoNRRepManipulator::SetViewMode(int iViewMode) {
    QoRepDisplayer* const displayer = RepDisplayer();
    return displayer ? displayer->SetViewMode(iViewMode) : E_FAIL;
}

HRESULT QoNRRepManipulator::DisplayInternal(int /*iMode*/) {
    SetRepsVisibility(true);
    return S_OK;
}

HRESULT QoNRRepManipulator::HideInternal(int /*iMode*/) {
    SetRepsVisibility(false);
    return S_OK;
}

HRESULT QoNRRepManipulator::PreactivateInternal(double /*iValue*/, bool& /*ioNotify*/) {
    // This hook receives no mode, so it supplies the interactive one.
    DisplayInternal(kInteractiveMode);
    return S_OK;
}

HRESULT QoNRRepManipulator::ActivateInternal(int iMode, bool& /*ioNotify*/) {
    DisplayInternal(iMode);
    return S_OK;
}

HRESULT QoNRRepManipulator::DesactivateInternal(int iMode, bool& /*ioNotify*/) {
    HideInternal(iMode);
    return S_OK;
}

HRESULT QoNRRepManipulator::SleepInternal(int iMode, bool& /*ioNotify*/) {
    // A sleeping manipulator stays visible, unlike a deactivated one.
    DisplayInternal(iMode);
    return S_OK;
}
