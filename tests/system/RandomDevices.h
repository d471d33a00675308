#pragma once

#include "setups/Hardware.h"
#include "system/Dice.h"

#include <deque>
#include <functional>

/// Makes up the samples of a set-up's devices. Noise alone would hardly ever finish a gesture, so spells of noise take
/// turns with whole gestures of the hands, some of which are disturbed in their turn.
class RandomDevices {
public:
    /// What the user sees, in the room.
    struct Sight {
        std::vector<KryMathTransformation> texts;
        KryMathPoint model;
    };

    /// @param iLook without it, no menu is opened and nothing is hit but by chance
    RandomDevices(const Hardware& iHardware, const Dice& iDice, std::function<Sight()> iLook = {});
    RandomDevices(const RandomDevices&) = delete;

    /// Posts one update to each device. One thread may do this while another runs the frames.
    void Post();
    /// On the thread that runs the frames.
    void RaiseEvents() const;

private:
    using Component = Hardware::Component;

    struct Tracker {
        const Component* component;
        KryMathTransformation home; ///< where it usually is
        KryMathTransformation pose;
        bool isAuxiliary = false;  ///< it seldom reports, since every report costs time
        int updatesOutOfOrder = 0; ///< for how long it stays lost, or stays in an odd pose
    };

    void PlanSpell();
    void PlanNoise();
    void PlanGesture();
    void PlanMenuChoice();
    void PlanJump();
    void PlanTurn();
    void PlanGrab();
    void PlanTriggerDrag();
    void PlanAimAtModel();
    void PlanClick(std::string_view iButton);
    void PlanHandMotion(int iUpdates);
    /// Adds a step to the plan, which lasts that many updates.
    void Then(std::function<void()> iStep, int iUpdates = 1);

    void MakeNoise();
    void Upset(Tracker& ioTracker);
    KryMathTransformation OddPose(const Tracker& iTracker);
    double AnalogValue();
    void ComeToRest();

    /// @{
    /// By the name without the device's.
    void Set(std::string_view iName, double iValue);
    void Place(std::string_view iName, const KryMathTransformation& iPose);
    /// @}
    void Send(const Component& iComponent, double iValue, const QoOpt<KryMathTransformation>& iPose = {});

    Dice m_dice;
    std::function<Sight()> m_look;
    std::vector<std::pair<QoSimulatedDevice*, std::vector<QoDeviceSample>>> m_updates;
    std::map<std::string_view, const Component*> m_controlsByName;
    std::vector<const Component*> m_controls; ///< the buttons and analogs
    std::map<std::string_view, Tracker*> m_trackersByName;
    std::deque<Tracker> m_trackers;
    std::deque<std::function<void()>> m_plan;
    bool m_isNoisy = false;
};
