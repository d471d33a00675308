#pragma once

#include "platform/objkit/KryBaseUnknown.h"

class KryManipulator;
class KryNotification;
class KryPickPath;
class KryPickPathList;
class QoGestureRecognizer;

/// What can be installed on a viewer's VisStylusDevice to give its events a meaning, through editors and gestures.
class QoIStylusDevice : public KryBaseUnknown {
    QO_DECLARE_INTERFACE(QoIStylusDevice, KryBaseUnknown)

public:
    /// @{
    /// 1 when the editors have had their turn, 0 otherwise.
    virtual int HandleEvent(KryNotification* ipEvent, KryBaseUnknown* iSender, KryManipulator* iFirst,
                            KryManipulator* iSecond) = 0;
    virtual int BehaviorStep() = 0;
    /// @}

    /// @{
    /// The way by which editors reach the VisStylusDevice operations of the same names.
    virtual HRESULT Leave() = 0;
    virtual HRESULT PreActivation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                  const KryPickPath* iPath) = 0;
    virtual HRESULT PreActivation(bool iPick) = 0;
    virtual HRESULT ActivationAndBeginManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                                   const KryPickPath* iPath) = 0;
    virtual HRESULT ActivationAndBeginManipulation() = 0;
    virtual HRESULT Manipulation() = 0;
    virtual HRESULT EndManipulation(KryManipulator* iManipulator, const KryPickPathList* iPaths,
                                    const KryPickPath* iPath) = 0;
    virtual HRESULT EndManipulation() = 0;
    /// @}

    /// The editor is held weakly. S_FALSE when it is there already.
    virtual HRESULT AddDeviceEditor(KryBaseUnknown* ipEditor) = 0;
    virtual HRESULT RemoveDeviceEditor(KryBaseUnknown* ipEditor) = 0;

    /// Activates the recognizer and takes a reference. E_FAIL for one that is there already, and for any other object.
    virtual HRESULT AddGestureRecognizer(KryBaseUnknown* iRecognizer) = 0;
    virtual HRESULT RemoveGestureRecognizer(KryBaseUnknown* iRecognizer) = 0;
    virtual int GetGestureRecognizerCount() const = 0;
    /// Counts from 0 and adds no reference; null when there is no such recognizer.
    virtual QoGestureRecognizer* GetGestureRecognizer(int iIndex) const = 0;
};

using QoIStylusDevice_var = KryVar<QoIStylusDevice>;
