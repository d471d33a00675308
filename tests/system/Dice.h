#pragma once

#include "platform/mathcore/KryMathTransformation.h"

#include <gtest/gtest.h>

#include <random>

/// Repeatable random choices. `system-tests --gtest_random_seed=N` gives every test other ones.
class Dice {
public:
    /// @param iStream tells apart the dice of one test
    explicit Dice(unsigned int iStream) {
        std::seed_seq seed{static_cast<unsigned int>(GTEST_FLAG_GET(random_seed)), iStream};
        m_engine.seed(seed);
    }

    /// From 0 to iCount - 1.
    unsigned int Below(std::size_t iCount) { return static_cast<unsigned int>(m_engine() % iCount); }
    bool OneIn(std::size_t iCount) { return Below(iCount) == 0; }

    /// From -iLimit to iLimit.
    double Within(double iLimit) { return iLimit * (2.0 * m_engine() / std::mt19937::max() - 1.0); }
    KryMathVector VectorWithin(double iLimit) { return {Within(iLimit), Within(iLimit), Within(iLimit)}; }

    /// Up to that many millimetres along each axis, and radians about each.
    KryMathTransformation MotionWithin(double iDistance, double iAngle) {
        const double angles[] = {Within(iAngle), Within(iAngle), Within(iAngle)};
        KryMathTransformation motion = KryMathTransformation::Translation(VectorWithin(iDistance));
        motion.ComputeMatrixFromEulerAngles(angles);
        return motion;
    }

    template <class Range>
    auto& OneOf(Range& iChoices) {
        return iChoices[Below(std::size(iChoices))];
    }

private:
    std::mt19937 m_engine;
};
