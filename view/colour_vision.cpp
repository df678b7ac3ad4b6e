/*
 * Decodes 8-bit sRGB channels to linear light and takes them one of three ways: multiplied by a
 * dichromacy matrix and re-encoded in AsSeenWith, carried through XYZ into CIELAB for DeltaE2000,
 * or weighed into relative luminance for ContrastRatio. Every function is stateless and works from
 * the constant tables, so they can be called in any order.
 */
#include "view/colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvane {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Triple = std::array<double, 3>;

// Machado et al. (2009), severity 1, on linear RGB.
constexpr Matrix Protan = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deutan = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritan = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// sRGB to XYZ (D65) and the white point.
constexpr Matrix ToXyz = {
    {{0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}}};
constexpr Triple White = {0.95047, 1.0, 1.08883};

// Standard sRGB decoding, a straight segment at the dark end and a 2.4 power above it: channel 0
// gives 0.0 and 255 gives 1.0.
double ToLinear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The clamp comes first because the simulation matrices carry negative weights and can push a
// channel below 0 or above 1. The inverse curve then maps 1.0 back to 255.
int FromLinear(double l) {
  l = std::clamp(l, 0.0, 1.0);
  const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(c * 255));
}

Triple Linear(Rgb c) { return {ToLinear(RedOf(c)), ToLinear(GreenOf(c)), ToLinear(BlueOf(c))}; }

Triple Times(const Matrix& m, const Triple& v) {
  Triple out{};
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return out;
}

// White normalises to fx = fy = fz = 1, giving L 100 with a and b at 0. Below the threshold f
// switches to a straight segment that meets the cube root, so dark colours keep a finite slope.
Triple Lab(Rgb c) {
  const Triple xyz = Times(ToXyz, Linear(c));
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  const double fx = f(xyz[0] / White[0]), fy = f(xyz[1] / White[1]), fz = f(xyz[2] / White[2]);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The hue angle in degrees, 0 to 360.
double Hue(double b, double a) {
  // atan2(0, 0) is pinned to 0 for a neutral grey. DeltaE2000 then ignores that hue, because its
  // chroma product is zero.
  if (a == 0 && b == 0) return 0;
  const double h = Degrees(std::atan2(b, a));
  return h < 0 ? h + 360 : h;
}

}  // namespace

Rgb AsSeenWith(Rgb colour, ColourVision vision) {
  // Typical, or any other value, leaves m null, and the colour comes back unchanged.
  const Matrix* m = vision == ColourVision::Protanopia     ? &Protan
                    : vision == ColourVision::Deuteranopia ? &Deutan
                    : vision == ColourVision::Tritanopia   ? &Tritan
                                                           : nullptr;
  if (!m) return colour;
  const Triple seen = Times(*m, Linear(colour));
  return MakeRgb(FromLinear(seen[0]), FromLinear(seen[1]), FromLinear(seen[2]));
}

// Sharma, Wu and Dalal's formulation of CIEDE2000, with kL = kC = kH = 1.
double DeltaE2000(Rgb first, Rgb second) {
  const Triple p = Lab(first), q = Lab(second);
  const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
  const double cMean = (c1 + c2) / 2, c7 = std::pow(cMean, 7);
  // g is 0.5 when the mean chroma is 0 and falls toward 0 as the chroma grows past 25. It
  // stretches a* most for near-neutral pairs.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
  const double cp1 = std::hypot(a1, p[2]), cp2 = std::hypot(a2, q[2]);
  const double h1 = Hue(p[2], a1), h2 = Hue(q[2], a2);
  const double dL = q[0] - p[0], dC = cp2 - cp1;
  double dh = 0;
  // With either chroma zero the hue difference stays 0. Otherwise it wraps into -180..180: h1 350
  // and h2 10 give -340, which becomes +20.
  if (cp1 * cp2 != 0) dh = h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 < -180 ? h2 - h1 + 360 : h2 - h1;
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
  const double lMean = (p[0] + q[0]) / 2, cpMean = (cp1 + cp2) / 2;
  double hMean = h1 + h2;
  // Across the 0/360 seam, 350 and 10 differ by 340, so their sum of 360 has 360 taken off, and
  // the mean is 0 rather than 180.
  if (cp1 * cp2 != 0) hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cp7 = std::pow(cpMean, 7);
  const double rC = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double l50 = (lMean - 50) * (lMean - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50), sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
  // The rotation term couples the chroma and hue differences. It only matters near a mean hue of
  // 275 degrees, where dTheta peaks at 30.
  const double rT = -std::sin(Radians(2 * dTheta)) * rC;
  const double l = dL / sL, c = dC / sC, h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double ContrastRatio(Rgb a, Rgb b) {
  const auto luminance = [](Rgb c) {
    const Triple l = Linear(c);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  };
  const double la = luminance(a), lb = luminance(b);
  // Adding 0.05 to both luminances caps the ratio: white against black gives 1.05 / 0.05 = 21, and
  // equal colours give 1. The order of the arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace orvane
