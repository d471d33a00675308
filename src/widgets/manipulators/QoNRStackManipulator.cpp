/*
 * Hands the spacing and direction to a layout when it is built, then forwards deactivation and
 * sleep to the children.
 */
#include "widgets/manipulators/QoNRStackManipulator.h"

#include "widgets/manipulators/QoStackManipulatorLayout.h"

QoNRStackManipulator::QoNRStackManipulator(QoRepDisplayer* iParent, const KryUnicodeString& iName, double iSpacing,
                                           const KryMathVector& iDirection, int /*iOption*/)
    : QoManipulator(iParent, iName, KryCommandMode::Undefined) {
    // Each setter's result is dropped, so a refused spacing or direction leaves the layout's zero
    // default in force.
    const auto layout = qoMake<QoStackManipulatorLayout>(iName);
    layout->SetDirection(iDirection, false);
    layout->SetSpacing(iSpacing, false);
    SetManipulatorLayout(layout.Get());
}

HRESULT QoNRStackManipulator::DesactivateInternal(int iMode, bool& /*ioNotify*/) {
    // The stack hides itself before its children are deactivated.
    HideInternal(iMode);
    DesactivateOnAllChids(iMode, true);
    return S_OK;
}

HRESULT QoNRStackManipulator::SleepInternal(int iMode, bool& /*ioNotify*/) {
    SleepOnAllChids(iMode, true);
    return S_OK;
}
