// The game icon (a turning hypercube) and the tower button picture, drawn as SVG by code.
#include <array>
#include <cstdio>
#include <string>

#include "tools/assets/assets.h"

namespace orvane::assets {
namespace {

// Fixed two decimals keep the SVG output the same from run to run and keep attribute text short;
// every value formatted here lies within the 64- or 69-unit canvases, well inside the buffer.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// A point in SVG user units, with y growing downward.
struct P2 {
  double x, y;
};

// A tesseract vertex (each coordinate -1 or +1) seen in oblique projection: the w axis shrinks
// the inner cube, z shifts it up and to the right.
P2 Project(int bits) {
  // Bit k of bits picks the sign of coordinate k, so bits 5 (binary 0101) gives (+1, -1, +1, -1).
  const double c[4] = {bits & 1 ? 1.0 : -1.0, bits & 2 ? 1.0 : -1.0, bits & 4 ? 1.0 : -1.0, bits & 8 ? 1.0 : -1.0};
  // w = +1 puts the vertex on the outer cube (half-size 19), w = -1 on the inner one (half-size
  // 10).
  const double scale = c[3] > 0 ? 19.0 : 10.0;
  // Centred on (32, 33); subtracting for z moves it up on screen. For bits 0 all coordinates are
  // -1 and scale is 10, so x = 32 + 10 * (-1 - 0.38) = 18.2 and y = 33 + 10 * (-1 + 0.30) = 26.0.
  return {32 + scale * (c[0] + 0.38 * c[2]), 33 + scale * (c[1] - 0.30 * c[2])};
}

}  // namespace

std::string IconSvg() {
  // Indexed by axis: x and y edges share one green, z edges are blue and w edges, which join the
  // inner and outer cubes, are pink.
  static const std::array<const char*, 4> AxisColour = {"#4cff6a", "#4cff6a", "#52d6ff", "#ff6ad5"};
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
      "  <title>Orvane</title>\n"
      "  <defs><radialGradient id=\"bg\" cx=\"0.5\" cy=\"0.45\" r=\"0.7\">"
      "<stop offset=\"0\" stop-color=\"#23305c\"/><stop offset=\"1\" stop-color=\"#070a18\"/></radialGradient></defs>\n"
      "  <rect x=\"1\" y=\"1\" width=\"62\" height=\"62\" rx=\"10\" fill=\"url(#bg)\" stroke=\"#8fa6e8\" stroke-width=\"1.5\"/>\n";
  // Edges join vertices that differ in one coordinate; the colour tells the axis.
  for (int axis = 0; axis < 4; ++axis) {
    // The w edges are drawn thinner and partly transparent so the two cubes stay readable.
    svg += "  <g stroke=\"" + std::string(AxisColour[axis]) + "\" stroke-width=\"" + (axis == 3 ? "1.4" : "2") +
           "\" stroke-linecap=\"round\" opacity=\"" + (axis == 3 ? "0.8" : "1") + "\">\n";
    // Each edge is drawn once, from its endpoint with the axis bit clear, giving 8 edges per axis
    // and 32 in all.
    for (int v = 0; v < 16; ++v) {
      if (v & (1 << axis)) continue;
      const P2 a = Project(v), b = Project(v | (1 << axis));
      svg += "    <line x1=\"" + Num(a.x) + "\" y1=\"" + Num(a.y) + "\" x2=\"" + Num(b.x) + "\" y2=\"" + Num(b.y) +
             "\"/>\n";
    }
    svg += "  </g>\n";
  }
  // Vertex 0 is marked at (18.20, 26.00) and drawn last, so the dot sits on top of the edges
  // meeting there.
  const P2 you = Project(0);
  svg += "  <circle cx=\"" + Num(you.x) + "\" cy=\"" + Num(you.y) + "\" r=\"3\" fill=\"#ffe45c\"/>\n</svg>\n";
  return svg;
}

// A fixed 48 by 69 picture in which later elements paint over earlier ones: sky, ground, flag,
// tower body, battlement, mortar lines, windows and door.
std::string TowerButtonSvg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"69\" viewBox=\"0 0 48 69\">\n"
      "  <title>Tower</title>\n"
      "  <defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      "<stop offset=\"0\" stop-color=\"#3d6fb8\"/><stop offset=\"1\" stop-color=\"#cfe3f7\"/></linearGradient>"
      "<linearGradient id=\"stone\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
      "<stop offset=\"0\" stop-color=\"#8a8478\"/><stop offset=\"0.45\" stop-color=\"#c9c2b2\"/>"
      "<stop offset=\"1\" stop-color=\"#6b665c\"/></linearGradient></defs>\n"
      "  <rect width=\"48\" height=\"69\" fill=\"url(#sky)\"/>\n"
      "  <rect y=\"54\" width=\"48\" height=\"15\" fill=\"#5c8a3c\"/>\n"
      "  <line x1=\"24\" y1=\"1.5\" x2=\"24\" y2=\"10\" stroke=\"#3a3a3a\" stroke-width=\"1\"/>\n"
      "  <path d=\"M24.5 2 L32 4.2 L24.5 6.4 Z\" fill=\"#d8322e\"/>\n"
      "  <rect x=\"14\" y=\"16\" width=\"20\" height=\"40\" fill=\"url(#stone)\" stroke=\"#4a463e\" stroke-width=\"0.8\"/>\n";
  // Battlement: a ledge with five merlons.
  svg +=
      "  <rect x=\"11\" y=\"13\" width=\"26\" height=\"4\" fill=\"url(#stone)\" stroke=\"#4a463e\" stroke-width=\"0.8\"/>\n";
  // Merlons start at x = 11, 16.5, 22, 27.5 and 33, each 4 wide, so the last ends at 37, flush
  // with the ledge's right edge (11 + 26).
  for (int m = 0; m < 5; ++m)
    svg += "  <rect x=\"" + Num(11 + m * 5.5) +
           "\" y=\"9.5\" width=\"4\" height=\"4\" fill=\"#b3ac9c\" stroke=\"#4a463e\" stroke-width=\"0.8\"/>\n";
  // Courses of stone, every other course offset by half a block.
  svg += "  <g stroke=\"#6d685d\" stroke-width=\"0.5\">\n";
  // Ten courses of 3.6 start at y = 20, so the last spans 52.4 to 56, the foot of the tower body
  // (16 + 40).
  for (int row = 0; row < 10; ++row) {
    const double y = 20 + row * 3.6;
    svg += "    <line x1=\"14\" y1=\"" + Num(y) + "\" x2=\"34\" y2=\"" + Num(y) + "\"/>\n";
    // Vertical joints run every 5 units while x < 34: x = 19, 24 and 29 on even rows and 16.5,
    // 21.5, 26.5 and 31.5 on odd rows.
    for (double x = 14 + (row % 2 ? 2.5 : 5.0); x < 34; x += 5.0)
      svg +=
          "    <line x1=\"" + Num(x) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(x) + "\" y2=\"" + Num(y + 3.6) + "\"/>\n";
  }
  // The group closes before the windows so they paint over the mortar lines.
  svg += "  </g>\n";
  // Two lit windows and the door.
  for (double y : {22.0, 33.0})
    svg += "  <path d=\"M21.5 " + Num(y + 6) + " V" + Num(y + 2) + " A2.5 2.5 0 0 1 26.5 " + Num(y + 2) + " V" +
           Num(y + 6) + " Z\" fill=\"#ffd75e\" stroke=\"#3a352c\" stroke-width=\"0.7\"/>\n";
  // The door rises from the tower foot at y = 56 to 48, arcs with radius 4 across to x = 28 and
  // comes back down.
  svg +=
      "  <path d=\"M20 56 V48 A4 4 0 0 1 28 48 V56 Z\" fill=\"#5a3a1e\" stroke=\"#2e1d0e\" stroke-width=\"0.8\"/>\n"
      "</svg>\n";
  return svg;
}

}  // namespace orvane::assets
