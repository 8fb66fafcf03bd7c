// The 10-byte x87 extended-precision float of vaExtended values, converted
// to and from double by bit arithmetic (independent of what long double is
// on the host).
//
// Layout, little-endian: 64-bit significand with an explicit integer bit,
// then 15 bits of exponent (bias 16383) and the sign bit. Converting to
// double rounds to nearest, ties to even; values beyond the double range
// become infinities, NaNs stay NaNs with their sign.
#pragma once

#include <array>
#include <cstdint>

using Extended80 = std::array<uint8_t, 10>;

Extended80 DoubleToExtended(double value);
double ExtendedToDouble(const Extended80& bytes);
