#pragma once
// Small drawing helpers shared by the picture writers: deterministic noise, colour mixing
// and antialiased downscaling, so every build draws the same pictures.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>

namespace factory::media {

// Smooth value noise in [0, 1] on a unit lattice, and its sum over octaves (each octave
// twice the frequency and `gain` times the weight of the one before), also in [0, 1].
double ValueNoise(double x, double y, uint32_t seed);
double FractalNoise(double x, double y, uint32_t seed, int octaves, double gain = 0.5);

// A small fast generator (xorshift) for scattering things; the same seed gives the same run.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next();
  double Unit();                                  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hi) { return lo + int(Unit() * (hi - lo + 1)); }  // lo..hi

 private:
  uint32_t state_;
};

double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double x);
QColor Mix(const QColor& a, const QColor& b, double t);
QRgb MixRgb(QRgb a, QRgb b, double t);
QColor Scaled(const QColor& c, double f);  // every channel times f, clamped

// An ARGB32 premultiplied canvas `factor` times the size, to be drawn on and then shrunk.
QImage Canvas(int width, int height, const QColor& fill);
QImage Shrink(const QImage& big, int width, int height);

// A vertical gradient over the whole painter area.
void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

}  // namespace factory::media
