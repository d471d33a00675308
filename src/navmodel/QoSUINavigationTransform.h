#pragma once

#include "core/Export.h"
#include "platform/objkit/KryBaseUnknown.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>

class QoSUIInteractionContext;
class QoSUIPositionedElement;

/// A motion of the interaction context whose rate a button or an analog axis drives.
///
/// A subclass may give an axis or a centre in the frame of an element, so that it follows a hand or the head. Such an
/// element is not owned: it belongs to the same scenario's model.
class PELORN_EXPORT QoSUINavigationTransform : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUINavigationTransform, KryBaseUnknown)

public:
    using Attributes = std::map<KryUnicodeString, KryUnicodeString>;

    /// The file name of the icon that stands for the transform on a controller.
    static constexpr const char* kTextureAttribute = "texture";
    /// The activation state to which a teleport or an examine transform answers.
    static constexpr const char* kStateAttribute = "state";

    explicit QoSUINavigationTransform(const KryUnicodeString& iName) : m_name(iName) {}

    /// @param iDeltaTime scheduler ticks since the previous frame
    virtual void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) = 0;
    /// For an input whose release will go unheard: brings the transform to rest, without doing what a release does.
    virtual void Interrupt() { m_speedFactor = 0.0; }

    KryUnicodeString GetName() const { return m_name; }
    void SetName(const KryUnicodeString& iName) { m_name = iName; }

    /// A key that is already there keeps its value.
    void AddAttribute(const KryUnicodeString& iKey, const KryUnicodeString& iValue);
    /// Empty for an absent key.
    KryUnicodeString GetAttribute(const KryUnicodeString& iKey) const;
    const Attributes& GetAttributes() const { return m_attributes; }

    /// The rate at full input, in the unit that the subclass names.
    double GetSpeed() const { return m_speed; }
    void SetSpeed(double iSpeed) { m_speed = iSpeed; }

    /// The present input, from -1 to 1; any other value is refused.
    double GetSpeedFactor() const { return m_speedFactor; }
    void SetSpeedFactor(double iSpeedFactor);

    /// Whether the device binding negates the input.
    bool IsInverted() const { return m_inverted; }
    void SetInverted(bool iInverted) { m_inverted = iInverted; }

    void Toggle(bool iEnabled) { m_enabled = iEnabled; }

    /// Whether it moves the context for as long as its input lasts: a translate, a rotate or a scale.
    bool IsContinuous() const;
    /// Whether it moves the context itself, rather than carrying parameters for another behaviour.
    bool IsANavigation() const;
    bool IsATeleport() const;

protected:
    /// Whether the transform is enabled and has a context to act on.
    bool CanStep(const QoUnknownPtr<QoSUIInteractionContext>& iIC) const;
    /// Whether, besides, navigation is not suspended and the input lies outside the dead zone.
    bool IsDriven(const QoUnknownPtr<QoSUIInteractionContext>& iIC) const;

private:
    Attributes m_attributes;
    KryUnicodeString m_name;
    double m_speed = 0.0;
    double m_speedFactor = 0.0;
    bool m_inverted = false;
    bool m_enabled = true;
};
