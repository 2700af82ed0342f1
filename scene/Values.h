// Plain value records of the scene and the small vector algebra on them.
#pragma once

#include <cmath>
#include <cstdint>

// Days since 30/12/1899; the fraction is the time of day. 0 means "no valid date".
using TDateTime = double;

struct Vector3 {
    float X = 0, Y = 0, Z = 0;
};

struct TexCoord {
    float U = 0, V = 0;
};

struct Face {
    std::uint32_t A = 0, B = 0, C = 0;
};

inline Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline Vector3 operator/(Vector3 a, float s) {
    return {a.X / s, a.Y / s, a.Z / s};
}
// Inline: the normals of a load call these once per face and per vertex.
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline float Length(Vector3 v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}
// A zero vector stays zero.
inline Vector3 Normalize(Vector3 v) {
    const float length = Length(v);
    return length != 0 ? v / length : v;
}
