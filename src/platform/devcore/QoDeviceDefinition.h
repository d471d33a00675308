#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/streamkit/QoBoxer.h"

#include <vector>

/// The components that a handle shows of a device: which channel of the hardware feeds each, and what it is called.
class QoDeviceDefinition {
public:
    struct Component {
        QoAtomicType::Type type;
        QoAtomicID channel; ///< the hardware's number for it
        QoAtomicID id;      ///< the handle's number for it
        KryUnicodeString name;
        KryMathTransformation offset; ///< of a tracker: its pose is the channel's pose times this
    };

    /// @{
    /// Adds the component that the channel of the same number feeds.
    QoDeviceDefinition& AddNamedTracker(QoAtomicID iID, const KryUnicodeString& iName,
                                        const KryMathTransformation& iOffset = {});
    QoDeviceDefinition& AddNamedAnalog(QoAtomicID iID, const KryUnicodeString& iName);
    QoDeviceDefinition& AddNamedButton(QoAtomicID iID, const KryUnicodeString& iName);
    QoDeviceDefinition& AddTracker(QoAtomicID iID, const KryMathTransformation& iOffset = {});
    /// @}

    /// @{
    /// Adds a nameless component that another channel may feed.
    QoDeviceDefinition& AddTracker(QoAtomicID iChannel, QoAtomicID iID, const KryMathTransformation& iOffset = {});
    QoDeviceDefinition& AddButton(QoAtomicID iChannel, QoAtomicID iID);
    /// @}

    /// In the order in which they were added.
    const std::vector<Component>& Components() const { return m_components; }

    /// @{
    /// The first such component, or null. No component has the empty name.
    const Component* Find(QoAtomicType::Type iType, QoAtomicID iID) const;
    const Component* Find(QoAtomicType::Type iType, const KryUnicodeString& iName) const;
    /// @}

private:
    QoDeviceDefinition& Add(Component iComponent);

    std::vector<Component> m_components;
};

KRY_DECLARE_BOXING(QoDeviceDefinition);
