#pragma once

#include "core/Export.h"
#include "platform/mathcore/KryMathTransformation.h"

class QoSUIPositionedElement;

/// The point that a transform or a constraint keeps in place while it turns or scales the room.
class PELORN_EXPORT QoSUIMotionCenter {
public:
    KryMathPoint GetCenter() const { return m_center; }
    void SetCenter(const KryMathPoint& iCenter) { m_center = iCenter; }

    /// The element in whose frame the centre is given; not owned, and may be null.
    QoSUIPositionedElement* GetCenterElement() const { return m_centerElement; }
    void SetCenterElement(QoSUIPositionedElement* iElement) { m_centerElement = iElement; }

protected:
    ~QoSUIMotionCenter() = default;

    /// @param iSceneFromDefault the frame in which a centre without an element is given
    KryMathPoint CenterInScene(const KryMathTransformation& iSceneFromDefault) const;

private:
    KryMathPoint m_center;
    QoSUIPositionedElement* m_centerElement = nullptr;
};
