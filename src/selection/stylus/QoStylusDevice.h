#pragma once

#include "platform/ifacekit/stylus/QoIStylusDevice.h"
#include "platform/uitools/KryReentrantList.h"

class QoStylusDeviceEditorManager;
class VisStylusDevice;

/// Feeds a viewer's stylus events to the gesture recognizers, then runs the actions with which the editors answer them.
class QoStylusDevice final : public QoIStylusDevice {
    QO_DECLARE_CLASS(QoStylusDevice, QoIStylusDevice)

public:
    /// Stays installed on the stylus device for as long as it lives.
    /// @param iStylusDevice held weakly; may be null
    explicit QoStylusDevice(VisStylusDevice* iStylusDevice);
    ~QoStylusDevice() override;

    int HandleEvent(KryNotification* ipEvent, KryBaseUnknown* iSender, KryManipulator* iFirst,
                    KryManipulator* iSecond) override;
    int BehaviorStep() override;

    HRESULT Leave() override;
    HRESULT PreActivation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                          const KryPickPath* iPath) override;
    HRESULT PreActivation(bool iPick) override;
    HRESULT ActivationAndBeginManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                           const KryPickPath* iPath) override;
    HRESULT ActivationAndBeginManipulation() override;
    HRESULT Manipulation() override;
    HRESULT EndManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                            const KryPickPath* iPath) override;
    HRESULT EndManipulation() override;

    HRESULT AddDeviceEditor(KryBaseUnknown* ipEditor) override;
    HRESULT RemoveDeviceEditor(KryBaseUnknown* ipEditor) override;

    HRESULT AddGestureRecognizer(KryBaseUnknown* iRecognizer) override;
    HRESULT RemoveGestureRecognizer(KryBaseUnknown* iRecognizer) override;
    int GetGestureRecognizerCount() const override;
    QoGestureRecognizer* GetGestureRecognizer(int iIndex) const override;

private:
    template <class Visit>
    void ForEachActiveRecognizer(Visit iVisit);
    /// Calls the handler of every active recognizer if the event is an Event.
    template <class Event, class Args>
    void FeedRecognizers(const KryNotification* iEvent,
                         void (QoGestureRecognizer::*iHandler)(KryBaseUnknown*, const Args&));

    QoWeakPtr<VisStylusDevice> _pStylusDevice;
    const QoUnknownPtr<QoStylusDeviceEditorManager> _pDeviceEditorManager;
    KryReentrantList<QoUnknownPtr<QoGestureRecognizer>> m_recognizers;
};
