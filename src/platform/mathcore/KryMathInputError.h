#pragma once

#include <stdexcept>

/// Thrown when a line, a plane or a rotation is asked for on a direction of zero length.
class KryMathInputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
