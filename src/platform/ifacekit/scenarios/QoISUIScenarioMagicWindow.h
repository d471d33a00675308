#pragma once

#include "platform/ifacekit/entities/QoISUIMarker.h"
#include "platform/ifacekit/scenarios/QoISUIScenario.h"

/// A screen with a camera behind it, which shows the scene standing on a printed marker in the camera's image.
///
/// An operation that takes a raw interface pointer takes over one reference on it.
class QoISUIScenarioMagicWindow : public QoISUIScenario {
    QO_DECLARE_INTERFACE(QoISUIScenarioMagicWindow, QoISUIScenario)

public:
    /// The first call, which is part of the scenario's creation, builds the settings block from the stored preferences.
    /// A later one lists the cameras in it, and makes the scenario react once more to every change.
    virtual HRESULT RegisterConfigurationParameters() = 0;
    /// The KryBexDataBlock of the scenario's settings. The scenario follows what is written there.
    virtual KryBaseUnknown_var GetConfigurationParameters() const = 0;

    /// S_FALSE when that is the source already.
    /// @param iType "QoVideoCapture", "QoImageFileCapture" or "QoImageDirectoryCapture"
    virtual HRESULT SetImageSource(const KryUnicodeString& iType, const KryUnicodeString& iName) = 0;

    /// @{
    /// A marker of size 0 that is not in the model yet. Its name becomes the setting "MarkerName".
    /// @param iName a pattern's name or file, or "DefaultMarker"
    virtual QoISUIMarker_var CreateMarker(const KryUnicodeString& iName) = 0;
    virtual HRESULT CreateMarker(const KryUnicodeString& iName, QoISUIMarker*& oMarker) = 0;
    /// @}

    /// @{
    /// Puts the marker in the room. The one added last is the tracked one, until the scenario is deactivated.
    virtual HRESULT AddMarker(const QoISUIMarker_var& iMarker) = 0;
    virtual HRESULT AddMarker(QoISUIMarker* iMarker) = 0;
    /// @}

    /// @{
    /// Afterwards no marker is tracked, whichever was removed. S_FALSE when it was not in the room.
    virtual HRESULT RemoveMarker(const QoISUIMarker_var& iMarker) = 0;
    virtual HRESULT RemoveMarker(QoISUIMarker* iMarker) = 0;
    /// @}

    /// @{
    /// With a marker as the origin, the viewpoint moves about a scene that stands still. With null, the tracked marker
    /// moves before a viewpoint that stands still.
    virtual HRESULT SetVirtualWorldOrigin(const QoISUIPositionedElement_var& iOrigin) = 0;
    virtual HRESULT SetVirtualWorldOrigin(QoISUIPositionedElement* iOrigin) = 0;
    /// @}

    /// @{
    /// How well the tracked marker is seen; -1 for another marker, and without a device.
    virtual double GetMarkerEfficiency(const QoISUIMarker_var& iMarker) const = 0;
    virtual HRESULT GetMarkerEfficiency(QoISUIMarker* iMarker, double& oEfficiency) const = 0;
    /// @}

    /// Resizes the tracked marker, which must have a size already, if that changes the whole part of its shorter side.
    virtual void SetMarkerSize(const QoISUIMarker_var& iMarker, double iWidth, double iHeight) = 0;

    /// @{
    /// The model's pose in the marker's frame.
    virtual void SetVirtualModelOffset(const KryMathTransformation& iOffset) = 0;
    virtual KryMathTransformation GetVirtualModelOffset() const = 0;
    /// @}

    virtual unsigned int IsCameraCalibrated() const = 0;
    /// In pixels; 0 or less when it is unknown.
    virtual double GetCameraFocalLength() const = 0;
    /// Half the camera's vertical angle, in degrees; -1 while inactive, and for a calibration without a height.
    virtual float GetCameraViewingAngle() const = 0;

    /// Whether the camera sees the tracked marker, whichever marker is given.
    virtual unsigned int IsMarkerTracked(const QoISUIMarker_var& iMarker) const = 0;

    /// @param iActivateBG 1 to show the camera's image behind the scene, 0 not to
    virtual void SetBackgroundRenderingMode(unsigned int iActivateBG) = 0;
    virtual unsigned int GetBackgroundRenderingMode() const = 0;

    /// @param iActivateMirror 1 to exchange left and right, as suits a camera that faces the user, 0 not to
    virtual void SetMirrorMode(unsigned int iActivateMirror) = 0;
    virtual unsigned int GetMirrorMode() const = 0;
};

using QoISUIScenarioMagicWindow_var = KryVar<QoISUIScenarioMagicWindow>;
