#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/devcore/avatar/QoAvatarTypes.h"
#include "platform/ifacekit/entities/QoISUIPositionedElement.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

#include <cstdint>

class KryBexEventHandler;
class QoIDeviceHandle;

/// The make of a headset's controllers. As the key of a mesh, `Invalid` stands for every make.
using QoDeviceSystemType = QoAvatar::SystemType;

/// A tracked part of a headset system. Its number is that of its tracker, plus one.
enum class QoDeviceComponentType : std::int32_t {
    Any = 0,
    Headset = 1,
    DominantController = 2,
    SecondaryController = 3
};

/// Answers questions about headsets and their controllers. "The current scenario" is the one registered last. Viewer's
/// thread only.
class QoIHMDServices : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIHMDServices, KryBaseUnknown)

public:
    /// The instance that lasts as long as the process, without an added reference. Null when no library offers one.
    static QoIHMDServices* GetInstance();

    /// Appends the names of the connected headsets, and answers whether the list holds any name then.
    virtual bool AreHMDsPresent(KryListValKryUnicodeString& ioNames) const = 0;

    /// The pose in the scene of a controller's button or analog; the identity, after a failed check, when the
    /// controller cannot be found. The outputs are left alone for an unknown component.
    /// @param ipDeviceHandle selects nothing: the device is the multipipe scenario's first. It must not be null.
    /// @param oLocal relative to the controller
    /// @param oElement the element that the controller's tracker drives; left alone while the scenario draws the
    /// controller, and so knows the pose itself
    virtual KryMathTransformation GetComponentPosition(QoIDeviceHandle* ipDeviceHandle, QoAtomicType::Type iType,
                                                       const unsigned int& iId, KryMathTransformation& oLocal,
                                                       QoISUIPositionedElement_var& oElement, float& oExtent1,
                                                       float& oExtent2) const = 0;
    /// As GetComponentPosition, for the pose relative to the controller alone. It needs no scenario.
    virtual void GetPhysicalLocalComponentPosition(QoIDeviceHandle* ipDeviceHandle, QoAtomicType::Type iType,
                                                   const unsigned int& iId, KryMathTransformation& oLocal,
                                                   float& oExtent1, float& oExtent2) const = 0;

    /// The listener gets QoSUIEvents::SUIEntityUpdated, with the pose in the scene, at each sample of that part of the
    /// current scenario's first device. It is not recorded while there is no such device.
    virtual void AddTrackerListener(const QoDeviceComponentType& iType, KryBexEventHandler* iListener) = 0;
    virtual void RemoveTrackerListener(const QoDeviceComponentType& iType, KryBexEventHandler* iListener) = 0;

    /// Gives a mesh to a controller of the current scenario's user, at once or when the scenario is next activated.
    /// @param iComponent anything but a controller stands for both
    virtual void SetControllerMesh(const KryUnicodeString& iMeshPath, const QoDeviceSystemType& iSystem,
                                   const QoDeviceComponentType& iComponent) = 0;
};

using QoIHMDServices_var = KryVar<QoIHMDServices>;
