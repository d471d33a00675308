#pragma once

#include "platform/uitools/KryCallbackSource.h"

class KryVuzViewer;

/// Reps, and the way in which they are looked at.
class KryViewpoint : public KryCallbackSource {
    KRY_DECLARE_CLASS(KryViewpoint, KryCallbackSource)

public:
    /// Raised at once by each move of the camera, or once at the end of a modification bracket.
    static constexpr KryCallbackEvent VIEWPOINT_MODIFIED = "VIEWPOINT_MODIFIED";

    /// Brackets nest.
    void BeginModification() { ++m_openBrackets; }
    void EndModification(bool iNotify = true);
    /// Raises VIEWPOINT_MODIFIED, unless a bracket is open.
    void Modify();

    /// Null without a viewer, and once it is destroyed.
    KryVuzViewer* GetViewer() const { return m_viewer.Get(); }
    void SetViewer(KryVuzViewer* iViewer);

protected:
    KryViewpoint() = default;
    KryViewpoint(const KryViewpoint& iOther) : KryCallbackSource(iOther), m_viewer(iOther.m_viewer) {}

private:
    QoWeakPtr<KryVuzViewer> m_viewer;
    int m_openBrackets = 0;
};
