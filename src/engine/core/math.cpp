#include "engine/core/math.h"

namespace tisa::engine {

Matrix Matrix::TRS(Vector3 t, Vector3 e, Vector3 s) {
  // R = Ry * Rx * Rz (z applied first), the usual order for Euler angles in 2D engines.
  float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Matrix out;
  for (int row = 0; row < 3; ++row) {
    out.m[row][0] = r[row][0] * s.x;
    out.m[row][1] = r[row][1] * s.y;
    out.m[row][2] = r[row][2] * s.z;
  }
  out.m[0][3] = t.x;
  out.m[1][3] = t.y;
  out.m[2][3] = t.z;
  return out;
}

Matrix Matrix::operator*(const Matrix& o) const {
  Matrix out;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      float v = m[row][0] * o.m[0][col] + m[row][1] * o.m[1][col] + m[row][2] * o.m[2][col];
      if (col == 3) v += m[row][3];
      out.m[row][col] = v;
    }
  }
  return out;
}

Matrix Matrix::Inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  float scale = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d) + std::fabs(e) + std::fabs(f) +
                std::fabs(g) + std::fabs(h) + std::fabs(i);
  if (std::fabs(det) <= 1e-7f * scale * scale * scale) {
    // A flat object (z scale 0) has no inverse in depth: invert its screen-plane part and
    // keep depth as it is, so points in the plane still map back.
    float det2 = a * e - b * d;
    if (std::fabs(det2) <= 1e-12f * (scale * scale + 1e-30f) || det2 == 0) return Identity();
    Matrix out;
    float inv2 = 1.0f / det2;
    out.m[0][0] = e * inv2;
    out.m[0][1] = -b * inv2;
    out.m[1][0] = -d * inv2;
    out.m[1][1] = a * inv2;
    out.m[0][2] = out.m[1][2] = out.m[2][0] = out.m[2][1] = 0;
    out.m[2][2] = 1;
    Vector3 t = Translation();
    out.m[0][3] = -(out.m[0][0] * t.x + out.m[0][1] * t.y);
    out.m[1][3] = -(out.m[1][0] * t.x + out.m[1][1] * t.y);
    out.m[2][3] = -t.z;
    return out;
  }
  float inv = 1.0f / det;
  Matrix out;
  out.m[0][0] = (e * i - f * h) * inv;
  out.m[0][1] = (c * h - b * i) * inv;
  out.m[0][2] = (b * f - c * e) * inv;
  out.m[1][0] = (f * g - d * i) * inv;
  out.m[1][1] = (a * i - c * g) * inv;
  out.m[1][2] = (c * d - a * f) * inv;
  out.m[2][0] = (d * h - e * g) * inv;
  out.m[2][1] = (b * g - a * h) * inv;
  out.m[2][2] = (a * e - b * d) * inv;
  Vector3 t = Translation();
  for (int row = 0; row < 3; ++row)
    out.m[row][3] = -(out.m[row][0] * t.x + out.m[row][1] * t.y + out.m[row][2] * t.z);
  return out;
}

}  // namespace tisa::engine
