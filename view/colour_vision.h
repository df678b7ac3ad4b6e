// How far apart two colours look, for people with every kind of colour vision: CIEDE2000 colour
// differences, the three kinds of dichromacy simulated, and the contrast ratio of text against
// what it stands on. Pure arithmetic, for choosing palettes by measurement.
#pragma once

#include "platform/canvas.h"

namespace orvane {

enum class ColourVision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr ColourVision EveryColourVision[] = {ColourVision::Typical, ColourVision::Protanopia,
                                                     ColourVision::Deuteranopia, ColourVision::Tritanopia};

// The colour as a person with that vision sees it (Machado, Oliveira and Fernandes' model at full
// severity, applied to linear light).
Rgb AsSeenWith(Rgb colour, ColourVision vision);

// The CIEDE2000 difference of two sRGB colours (D65 white).
double DeltaE2000(Rgb a, Rgb b);

// The contrast ratio of two colours, 1 to 21, from their relative luminance.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace orvane
