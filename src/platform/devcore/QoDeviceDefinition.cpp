/*
 * Builds and searches the table that maps a handle's component ids and names to the channels of
 * the hardware. The public adders all end in Add, which appends in call order and returns the
 * definition, so that calls can be chained. Both searches scan from the front, and duplicates are
 * not refused, so an earlier component hides a later one of the same type and id or name.
 */
#include "platform/devcore/QoDeviceDefinition.h"

#include <algorithm>

QoDeviceDefinition& QoDeviceDefinition::AddNamedTracker(QoAtomicID iID, const KryUnicodeString& iName,
                                                        const KryMathTransformation& iOffset) {
    return Add({QoAtomicType::TRACKER, iID, iID, iName, iOffset});
}

QoDeviceDefinition& QoDeviceDefinition::AddNamedAnalog(QoAtomicID iID, const KryUnicodeString& iName) {
    return Add({QoAtomicType::ANALOG, iID, iID, iName, {}});
}

QoDeviceDefinition& QoDeviceDefinition::AddNamedButton(QoAtomicID iID, const KryUnicodeString& iName) {
    return Add({QoAtomicType::BUTTON, iID, iID, iName, {}});
}

QoDeviceDefinition& QoDeviceDefinition::AddTracker(QoAtomicID iID, const KryMathTransformation& iOffset) {
    // The one number serves as both channel and id.
    return AddTracker(iID, iID, iOffset);
}

QoDeviceDefinition& QoDeviceDefinition::AddTracker(QoAtomicID iChannel, QoAtomicID iID,
                                                   const KryMathTransformation& iOffset) {
    // The channel comes before the id: with channel 2 and id 0, the hardware's tracker 2 is found
    // here as tracker 0.
    return Add({QoAtomicType::TRACKER, iChannel, iID, {}, iOffset});
}

QoDeviceDefinition& QoDeviceDefinition::AddButton(QoAtomicID iChannel, QoAtomicID iID) {
    return Add({QoAtomicType::BUTTON, iChannel, iID, {}, {}});
}

const QoDeviceDefinition::Component* QoDeviceDefinition::Find(QoAtomicType::Type iType, QoAtomicID iID) const {
    const auto found = std::ranges::find_if(
        m_components, [&](const Component& iComponent) { return iComponent.id == iID && iComponent.type == iType; });
    // The pointer leads into the vector, so a later Add, which may move the components, can leave
    // it dangling.
    return found == m_components.end() ? nullptr : &*found;
}

const QoDeviceDefinition::Component* QoDeviceDefinition::Find(QoAtomicType::Type iType,
                                                              const KryUnicodeString& iName) const {
    // Nameless components store an empty name, so without this check an empty name would find the
    // first of them.
    if (iName.IsEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(m_components, [&](const Component& iComponent) {
        return iComponent.type == iType && iComponent.name == iName;
    });
    return found == m_components.end() ? nullptr : &*found;
}

QoDeviceDefinition& QoDeviceDefinition::Add(Component iComponent) {
    m_components.push_back(std::move(iComponent));
    return *this;
}
