#include "platform/classes/extended_float.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;

Extended80 Pack(bool negative, unsigned exponent, uint64_t significand) {
  Extended80 out{};
  for (int i = 0; i < 8; ++i) out[size_t(i)] = uint8_t(significand >> (8 * i));
  const unsigned top = (negative ? 0x8000u : 0u) | (exponent & 0x7FFFu);
  out[8] = uint8_t(top);
  out[9] = uint8_t(top >> 8);
  return out;
}

}  // namespace

Extended80 DoubleToExtended(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const bool negative = bits >> 63;
  const int exponent = int((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
  if (exponent == 0x7FF)  // infinity or NaN: all exponent bits, integer bit set
    return Pack(negative, 0x7FFF, (uint64_t(1) << 63) | (fraction << 11));
  if (exponent == 0 && fraction == 0) return Pack(negative, 0, 0);
  int unbiased;
  if (exponent == 0) {  // subnormal double: normalise, the extended range holds it
    const int shift = std::countl_zero(fraction) - 11;
    fraction <<= shift;
    unbiased = 1 - kDoubleBias - shift;
    fraction &= (uint64_t(1) << 52) - 1;
  } else {
    unbiased = exponent - kDoubleBias;
  }
  return Pack(negative, unsigned(unbiased + kExtendedBias), (uint64_t(1) << 63) | (fraction << 11));
}

double ExtendedToDouble(const Extended80& bytes) {
  uint64_t significand = 0;
  for (int i = 0; i < 8; ++i) significand |= uint64_t(bytes[size_t(i)]) << (8 * i);
  const unsigned top = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
  const bool negative = top & 0x8000u;
  const int exponent = int(top & 0x7FFFu);
  const double sign = negative ? -1.0 : 1.0;
  if (exponent == 0x7FFF) {
    if ((significand << 1) == 0) return sign * std::numeric_limits<double>::infinity();
    return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
  }
  if (significand == 0) return sign * 0.0;
  // value = significand * 2^(e - bias - 63); a zero exponent is the denormal
  // range, whose scale is that of exponent 1. Converting the 64-bit integer
  // rounds once to 53 bits; ldexp is exact unless the result is subnormal.
  const int scale = (exponent == 0 ? 1 : exponent) - kExtendedBias - 63;
  return sign * std::ldexp(double(significand), scale);
}
