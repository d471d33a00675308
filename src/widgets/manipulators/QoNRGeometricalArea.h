#pragma once

#include "platform/cmdkit/KryCommand.h"
#include "widgets/manipulators/QoNRBox.h"

/// Tells an area's command father that its box has changed.
class PELORN_EXPORT QoGeomAreaUpdatedNotif final : public KryNotification {
    QO_DECLARE_CLASS(QoGeomAreaUpdatedNotif, KryNotification)
};

/// The room that a manipulator takes: what pointers hit, layouts step over and fathers enclose.
class PELORN_EXPORT QoNRGeometricalArea : public KryCommand {
    QO_DECLARE_CLASS(QoNRGeometricalArea, KryBaseUnknown)

public:
    /// @{
    /// The answers of HitTest().
    static constexpr double kHit = 2.0;
    static constexpr double kMiss = -1.0;
    /// @}

    explicit QoNRGeometricalArea(const KryUnicodeString& iName) : KryCommand(nullptr, iName) {}

    const KryUnicodeString& Name() const { return GetCommandName(); }

    virtual HRESULT SetPosition(const KryMathTransformation& iWorldFromArea);
    /// Lets the area react to a pointer beyond its box, which is stretched about its centre for the three queries below
    /// and for nothing else. E_FAIL unless all factors are above 0.
    virtual HRESULT SetScaleFactors(double iX, double iY, double iZ);

    /// @{
    /// @param iPointer a pose in the world, of which only the origin counts
    virtual double Distance(const KryMathTransformation& iPointer) const;
    virtual double SelectionDistance(const KryMathTransformation& iPointer) const;
    virtual double HitTest(const KryMathTransformation& iPointer) const;
    /// @}

    /// In the area's own frame.
    const QoNRBox& Box() const { return m_box; }
    /// Notifies the command father; S_FALSE, and no notification, for an equal box.
    HRESULT SetBox(const QoNRBox& iBox);

    QoNRBox BoxInWorld() const { return ToWorld(m_box); }
    QoNRBox ToWorld(const QoNRBox& iBox) const;

    QoGeomAreaUpdatedNotif* GetGeomAreaUpdatedNotif();

private:
    QoNRBox ScaledBoxInWorld() const;

    KryMathTransformation m_worldFromArea;
    QoNRBox m_box;
    KryMathVector m_scaleFactors{1.0, 1.0, 1.0};
    QoUnknownPtr<QoGeomAreaUpdatedNotif> m_updatedNotification;
};
