#pragma once

#include "Motion.h"
#include "platform/msgkit/QoSessionServer.h"

#include <vector>

/// Other sites of the collaboration, whose users stand in a ring about the scene's origin and sway. They only publish
/// snapshots that were encoded beforehand, since a real peer does the rest of its work on a machine of its own.
class Peers {
public:
    explicit Peers(std::size_t iCount);

    void Publish(std::size_t iFrame) const;
    /// Where every head and hand is in that frame, in the scene.
    std::vector<KryMathPoint> HeadsAndHands(std::size_t iFrame) const;

private:
    struct Site {
        QoUnknownPtr<QoSessionServer> server;
        KryMathTransformation sceneFromRoom;
        std::vector<QoUnknownPtr<QoConstBuffer>> snapshots; ///< one for each frame of the cycle
    };

    std::vector<Site> m_sites;
};
