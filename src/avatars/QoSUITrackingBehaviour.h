#pragma once

#include "avatars/QoSUITrackingListener.h"
#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/devcore/QoDeviceComponent.h"
#include "platform/threadkit/KryMutex.h"

#include <vector>

class QoSUIDeviceMappings;
class QoSUIInteractionContext;
class QoSUIPositionedElement;
class QoTrackerHandler;

/// Makes elements of the model follow trackers: each tracker event sets its element's physical local matrix at once.
/// Each element also takes up where its tracker is when the behaviour is activated and when the tracker's device is
/// plugged in again, whether or not the tracker moves.
///
/// Tracker events must arrive on the thread that steps the behaviour. Listeners may be added and removed on any thread.
class QoSUITrackingBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUITrackingBehaviour, QoSUIBehaviour)

public:
    /// A tracker and the element that it moves.
    struct Spec {
        QoDeviceComponent tracker;
        QoUnknownPtr<QoSUIPositionedElement> target;

        bool IsValid() const { return tracker && target; }
    };

    /// Follows the tracker mappings of type "Track". Null when none of them resolves.
    static QoUnknownPtr<QoSUITrackingBehaviour> Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                       const QoDeviceHandles& iDevices,
                                                       const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    /// Follows the valid specs, even if there is none. Null for an empty list.
    static QoUnknownPtr<QoSUITrackingBehaviour> Create(const std::vector<Spec>& iSpecs);

    /// Resolves the tracker mappings of type "Track", and records an error for each name that does not resolve.
    static std::vector<Spec> BuildSpecs(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                        const QoDeviceHandles& iDevices,
                                        const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    ~QoSUITrackingBehaviour() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// Tells the listeners of every move since the previous step.
    void Step(double iDeltaTime) override;

    /// The listener is held weakly.
    void AddListener(QoSUITrackingListener* iListener);
    void RemoveListener(const QoSUITrackingListener* iListener);

private:
    friend class QoTrackerHandler;

    using Listeners = std::vector<QoWeakPtr<QoSUITrackingListener>>;

    explicit QoSUITrackingBehaviour(std::vector<Spec> iSpecs);

    Listeners CopyListeners();
    void NotifyListeners(KryBaseUnknown* iTarget);

    std::vector<Spec> m_specs;
    std::vector<QoUnknownPtr<QoTrackerHandler>> m_handlers; ///< one for each spec while active
    std::vector<QoWeakPtr<QoSUIPositionedElement>> m_pendingTargets;
    KryMutex m_listenersMutex;
    Listeners m_listeners;
};
