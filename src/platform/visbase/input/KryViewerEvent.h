#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/scenekit/KryPickPath.h"

/// What a pointing device found in the scene at its last event.
class KryViewerEvent {
public:
    /// Nothing is under the pointer.
    KryViewerEvent() = default;
    /// Keeps the nearest of the hits.
    explicit KryViewerEvent(const KryPickPathList& iHits)
        : m_pathUnder(iHits.GetPathCount() > 0 ? *iHits.GetPath(1) : KryPickPath()) {}

    /// Never null; of size 0 when nothing is under the pointer.
    const KryPickPath* GetPickPathUnder() const { return &m_pathUnder; }
    /// That path's global intersection; empty when nothing is under the pointer.
    QoOpt<KryMathPoint> GetPointUnder() const {
        return m_pathUnder.Size() > 0 ? QoOpt<KryMathPoint>(m_pathUnder.GetGlobalIntersection()) : std::nullopt;
    }

private:
    KryPickPath m_pathUnder;
};
