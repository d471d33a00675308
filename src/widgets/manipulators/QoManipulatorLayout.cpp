/*
 * Holds the manipulators to be placed and decides when they are placed. Changes that ask for an
 * update go through UpdateIf() to Update(), which runs the subclass's ComputeLayout() and notifies
 * the command father only if that succeeds. The base ComputeLayout() answers E_NOTIMPL, so without
 * an override Enable() and Update() fail.
 */
#include "widgets/manipulators/QoManipulatorLayout.h"

#include "widgets/manipulators/QoManipulator.h"

HRESULT QoManipulatorLayout::Enable() {
    // Set before the update, so that ComputeLayout() already sees the layout enabled; it stays set
    // if the update fails.
    m_enabled = true;
    return Update();
}

HRESULT QoManipulatorLayout::Disable() {
    m_enabled = false;
    return S_OK;
}

HRESULT QoManipulatorLayout::AddManipulator(QoManipulator* iManipulator, bool iUpdate) {
    // Refusing duplicates first keeps a manipulator already in the list from getting a second
    // handler.
    if (!m_manipulators.Add(iManipulator))
        return E_FAIL;
    const auto handler = qoMethodHandler(this, &QoManipulatorLayout::OnManipulatorGeomAreaUpdated);
    iManipulator->AddHandler(QoManipulator::GeomAreaUpdatedEvent(), handler.Get(), QoManipulator::kWidgetHandlerOption);
    return UpdateIf(iUpdate);
}

HRESULT QoManipulatorLayout::AddManipulators(const KryListPtrQoManipulator& iManipulators, bool iUpdate) {
    // Passing false defers the work: adding three manipulators with iUpdate set computes one
    // layout, not three.
    for (QoManipulator* const manipulator : iManipulators)
        AddManipulator(manipulator, false);
    return UpdateIf(iUpdate);
}

HRESULT QoManipulatorLayout::RemoveManipulator(QoManipulator* iManipulator, bool iUpdate) {
    if (!m_manipulators.Take(iManipulator))
        return E_FAIL;
    return UpdateIf(iUpdate);
}

HRESULT QoManipulatorLayout::RemoveAllManipulators() {
    m_manipulators.Clear();
    return S_OK;
}

HRESULT QoManipulatorLayout::Update() {
    if (FAILED(ComputeLayout()))
        return E_FAIL;
    SendNotification(GetFather(), GetLayoutUpdatedNotif());
    return S_OK;
}

HRESULT QoManipulatorLayout::SetPosition(const KryMathTransformation& iWorldFromOwner) {
    // Stored before the hook runs, and kept even if the hook fails.
    m_worldFromOwner = iWorldFromOwner;
    return DidSetPositionInternal(m_worldFromOwner);
}

QoLayoutUpdatedNotif* QoManipulatorLayout::GetLayoutUpdatedNotif() {
    if (!m_updatedNotification)
        m_updatedNotification = qoMake<QoLayoutUpdatedNotif>();
    return m_updatedNotification.Get();
}
