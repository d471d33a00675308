#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"

class Kry3DBagRep;
class KryViewpoint;

/// What a host may ask of a multipipe scenario beyond running it.
///
/// The setters change the scenario's configuration, for its next activation. A scenario that a factory built has none,
/// so there they fail a check.
class QoISUIScenarioMultipipeExtension : public QoISUIScenarioMultipipe {
    QO_DECLARE_INTERFACE(QoISUIScenarioMultipipeExtension, QoISUIScenarioMultipipe)

public:
    /// Deprecated: fails a check and does nothing.
    virtual HRESULT GetMode(Mode& oMode) const = 0;
    /// For a configuration that comes from a file.
    virtual HRESULT SetMode(Mode iMode) = 0;
    /// Deprecated.
    virtual HRESULT GetModelScale(double& oScale) const = 0;
    virtual HRESULT SetModelScale(double iScale) = 0;
    /// Deprecated.
    virtual HRESULT GetScaleMode(ScaleMode& oMode) const = 0;
    /// Deprecated.
    virtual HRESULT SetScaleMode(ScaleMode iMode) = 0;

    /// One for each display. The displays open during the first frames.
    virtual unsigned int GetViewpointsCount() const = 0;
    /// Counts from 0; null past the end. No reference is added.
    virtual KryViewpoint* GetViewpoint(unsigned int iIndex) const = 0;

    /// Shows or hides both controllers of an active scenario. Otherwise it is a setter, of whether a configuration
    /// that comes from a file draws the avatar.
    virtual void SetRenderModelVisibility(bool iVisible) = 0;
    /// For the built-in headset configuration: whether the desktop goes on drawing the scene.
    virtual void SetMasterRenderingUpdate(bool iOn) = 0;
    /// Deprecated.
    virtual void SetInteractionContextInitMode(ICInitializationMode iMode) = 0;
    /// Deprecated.
    virtual void Set3DAmbianceMode(bool iOn) = 0;

    /// Shows or hides the host's model on the displays, but not on the desktop.
    virtual void DisplaySceneInVR(bool iShown) = 0;
    /// Null when there is no 3D ambiance.
    virtual Kry3DBagRep* GetVRAmbianceBagRep() const = 0;
    /// While drawing is paused, a timer keeps the frames coming.
    virtual void PauseDrawInVR(bool iPaused) = 0;
};

using QoISUIScenarioMultipipeExtension_var = KryVar<QoISUIScenarioMultipipeExtension>;
