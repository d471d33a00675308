#pragma once

class Kry3DViewpoint;
class KryMathQuaternion;
struct KryMathVector;

/// Through it, the user of the desktop moves a viewpoint.
class KryViewpointEditor {
public:
    enum class Locks { None = 0, Locked = 1, Unlocked = 2 };

    /// Tells the host whether its navigation tools may move the viewpoint.
    void SetTransformationsEventsLocks(Locks iLocks) { m_locks = iLocks; }
    Locks GetTransformationsEventsLocks() const { return m_locks; }

private:
    Locks m_locks = Locks::None;
};

/// Turns a 3D viewpoint about its target. It is a part of that viewpoint.
class Kry3DViewpointEditor final : public KryViewpointEditor {
public:
    explicit Kry3DViewpointEditor(Kry3DViewpoint& ioViewpoint) : m_viewpoint(ioViewpoint) {}

    /// @param iTurn in the scene's frame
    void RotateAroundRotationCenter(const KryMathQuaternion& iTurn);

    /// Turns the view, the shortest way, until the scene's down lies where the real one was measured.
    /// @param iGravity in the frame of the screen: X right, Y up, Z towards the user; zero does nothing
    /// @param ioTarget the viewpoint to turn in place of the editor's own
    void ApplyPhysicalGravity(const KryMathVector& iGravity, Kry3DViewpoint* ioTarget = nullptr);

private:
    Kry3DViewpoint& m_viewpoint;
};
