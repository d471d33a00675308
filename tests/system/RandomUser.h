#pragma once

#include "system/RandomDevices.h"

class Stage;

/// Works a stage's devices, mouse, keyboard and desktop camera at random, in frames of uneven length.
class RandomUser {
public:
    explicit RandomUser(Stage& ioStage, unsigned int iStream = 0);

    /// Goes on after the scenario has ended, or the viewer.
    void RunFrame();
    void RunFrames(unsigned int iCount);

private:
    void UseMouse();
    void UseKeyboard();
    void MoveCamera();
    QoTicks FrameDuration();
    RandomDevices::Sight Look() const;

    Stage& m_stage;
    Dice m_dice;
    RandomDevices m_devices;
};
