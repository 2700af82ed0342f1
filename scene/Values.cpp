/*
 * Cross product, Euclidean length and normalisation of Vector3; a zero-length vector comes back
 * unchanged.
 */
#include "Values.h"

#include <cmath>

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

float Length(Vector3 v) { return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z); }

Vector3 Normalize(Vector3 v) {
    const float length = Length(v);
    return length != 0 ? v / length : v;
}
