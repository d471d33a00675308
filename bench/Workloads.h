#pragma once

#include "Floor.h"
#include "Peers.h"
#include "platform/visbase/QoVPMatrixAlgo.h"
#include "setups/Stage.h"

#include <stdexcept>

// A workload's Step() is what is timed. Its constructor and its Verify() throw an IdleWorkload when the step does not
// do the work that it is named for, so that a broken set-up cannot pass for a fast one.

struct IdleWorkload : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// OffAxisMatrices for the front wall of the CAVE.
class FloorWorkload {
public:
    void Step();
    void Verify();

private:
    ScreenCorners m_screen{{-1500, 0, -1500}, {1500, 0, -1500}, {-1500, 2400, -1500}};
    KryMathPoint m_eye{120, 1700, 80};
    EyeMatrices m_matrices{};
};

/// A swaying user who travels in circles through the hall. A step is the samples of one frame, then the manager's task.
class FrameWorkload {
public:
    void Step();
    void Verify();

    KryVuzViewer& Viewer() const { return m_stage.Viewer(); }

protected:
    /// A device, and the update that it sends in each frame of the cycle.
    struct Feed {
        QoUnknownPtr<QoSimulatedDevice> device;
        std::vector<std::vector<QoDeviceSample>> updates;
    };

    FrameWorkload(const SetUp& iSetUp, std::size_t iPeerCount);

    /// @param iTrackers the head's, the right hand's and, if it has one, the left hand's
    /// @param iAnalogs each with the value at which it is held
    void AddFeed(std::initializer_list<const char*> iTrackers,
                 std::initializer_list<std::pair<const char*, double>> iAnalogs);
    /// Runs whole frames, until the displays are open and follow the user.
    void OpenDisplays();

private:
    void SendSamples();
    KryMathTransformation SceneFromRoom() const;

    Stage m_stage;
    Peers m_peers;
    std::vector<Feed> m_feeds;
    std::size_t m_frame = 0;
};

/// examples/cave4.xml, with the wand's stick pushed.
struct CaveWorkload : FrameWorkload {
    CaveWorkload();
};

/// The default headset, flying, with both controllers.
struct HeadsetWorkload : FrameWorkload {
    explicit HeadsetWorkload(std::size_t iPeerCount = 0);
};

/// What a renderer asks just before it draws, for the tracked left eye and the front wall of the CAVE.
class LateMatricesWorkload {
public:
    LateMatricesWorkload();

    void Step() { m_result = m_algo->Compute(kScene); }
    void Verify();

private:
    static constexpr QoVPMatrixRequest kScene{.centerZ = 1500.0F, .radius = 12000.0F};

    CaveWorkload m_cave;
    std::shared_ptr<QoVPMatrixAlgo> m_algo;
    QoVPMatrixResult m_result;
};
