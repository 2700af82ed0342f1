#include "ViewPick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "GlConstants.h"
#include "T3DObject.h"

namespace {

// Column-major, as GL keeps its matrices: element (row, column) at [column * 4 + row].
using TMatrix = std::array<double, 16>;
struct TVec {
    double X = 0, Y = 0, Z = 0;
};

constexpr double kFieldOfViewY = 45.0; // degrees, as the frame's projection
constexpr double kNear = 1.0;
constexpr double kFar = 7000.0;

TMatrix identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

TMatrix multiply(const TMatrix& a, const TMatrix& b) {
    TMatrix m{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            m[column * 4 + row] = sum;
        }
    return m;
}

TVec normalised(TVec v) {
    const double length = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
    return length > 0 ? TVec{v.X / length, v.Y / length, v.Z / length} : v;
}

TVec cross(TVec a, TVec b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double dot(TVec a, TVec b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// glRotate's matrix: angle in degrees about the axis.
TMatrix rotation(double degrees, TVec axis) {
    const TVec u = normalised(axis);
    if (u.X == 0 && u.Y == 0 && u.Z == 0) return identity();
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    return {t * u.X * u.X + c,
            t * u.X * u.Y + s * u.Z,
            t * u.X * u.Z - s * u.Y,
            0,
            t * u.X * u.Y - s * u.Z,
            t * u.Y * u.Y + c,
            t * u.Y * u.Z + s * u.X,
            0,
            t * u.X * u.Z + s * u.Y,
            t * u.Y * u.Z - s * u.X,
            t * u.Z * u.Z + c,
            0,
            0,
            0,
            0,
            1};
}

TMatrix translation(TVec v) {
    TMatrix m = identity();
    m[12] = v.X;
    m[13] = v.Y;
    m[14] = v.Z;
    return m;
}

TMatrix scaling(TVec v) {
    TMatrix m = identity();
    m[0] = v.X;
    m[5] = v.Y;
    m[10] = v.Z;
    return m;
}

// The inverse of gluLookAt's matrix with the up vector (0, 1, 0): its turn is a rotation, so the
// inverse turns back by its transpose and then moves to the eye.
TMatrix inverseLookAt(TVec eye, TVec centre) {
    const TVec f = normalised({centre.X - eye.X, centre.Y - eye.Y, centre.Z - eye.Z});
    const TVec s = normalised(cross(f, {0, 1, 0}));
    const TVec u = cross(s, f);
    const TMatrix turnBack = {s.X, s.Y, s.Z, 0, u.X, u.Y, u.Z, 0, -f.X, -f.Y, -f.Z, 0, 0, 0, 0, 1};
    return multiply(translation(eye), turnBack);
}

TVec transformPoint(const TMatrix& m, TVec p) {
    return {m[0] * p.X + m[4] * p.Y + m[8] * p.Z + m[12], m[1] * p.X + m[5] * p.Y + m[9] * p.Z + m[13],
            m[2] * p.X + m[6] * p.Y + m[10] * p.Z + m[14]};
}

TVec transformDirection(const TMatrix& m, TVec d) {
    return {m[0] * d.X + m[4] * d.Y + m[8] * d.Z, m[1] * d.X + m[5] * d.Y + m[9] * d.Z,
            m[2] * d.X + m[6] * d.Y + m[10] * d.Z};
}

// The inverse of the object's own transform (TTransformList::Apply multiplies its items onto the
// view in order): the items' inverses in reverse order. False when a scale of 0 flattens it.
bool inverseObjectMatrix(const TTransformList& transforms, TMatrix& inverse) {
    inverse = identity();
    if (!transforms.Enabled) return true;
    for (const TTransformItem& item : transforms.Items) {
        if (!item.Enabled) continue;
        const TVec v{item.X, item.Y, item.Z};
        if (item.Kind == TTransformItem::Rotate) {
            inverse = multiply(rotation(-item.Angle, v), inverse);
        } else if (item.Kind == TTransformItem::Translate) {
            inverse = multiply(translation({-v.X, -v.Y, -v.Z}), inverse);
        } else if (item.Kind == TTransformItem::Scale) {
            if (v.X == 0 || v.Y == 0 || v.Z == 0) return false;
            inverse = multiply(scaling({1 / v.X, 1 / v.Y, 1 / v.Z}), inverse);
        }
    }
    return true;
}

TVec vec(const Vector3& v) {
    return {v.X, v.Y, v.Z};
}

// Slab test: whether the ray meets the box before `limit` (in ray units).
bool meetsBox(TVec origin, TVec dir, TVec low, TVec high, double limit) {
    double enter = 0, leave = limit;
    const double o[3] = {origin.X, origin.Y, origin.Z}, d[3] = {dir.X, dir.Y, dir.Z};
    const double lo[3] = {low.X, low.Y, low.Z}, hi[3] = {high.X, high.Y, high.Z};
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        double t0 = (lo[axis] - o[axis]) / d[axis], t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// Möller–Trumbore, both faces (the frame culls none): the ray parameter of the hit, or infinity.
double hitTriangle(TVec origin, TVec dir, TVec a, TVec b, TVec c) {
    const TVec e1{b.X - a.X, b.Y - a.Y, b.Z - a.Z}, e2{c.X - a.X, c.Y - a.Y, c.Z - a.Z};
    const TVec p = cross(dir, e2);
    const double det = dot(e1, p);
    if (std::abs(det) < 1e-12) return std::numeric_limits<double>::infinity();
    const TVec s{origin.X - a.X, origin.Y - a.Y, origin.Z - a.Z};
    const double u = dot(s, p) / det;
    if (u < 0 || u > 1) return std::numeric_limits<double>::infinity();
    const TVec q = cross(s, e1);
    const double v = dot(dir, q) / det;
    if (v < 0 || u + v > 1) return std::numeric_limits<double>::infinity();
    return dot(e2, q) / det;
}

} // namespace

int PickObject(const std::vector<std::unique_ptr<T3DObject>>& objects, const TViewCamera& camera,
               const TPickPoint& point, const std::function<bool(std::size_t)>& drawnSolid) {
    if (point.Width <= 0 || point.Height <= 0) return -1;
    // The eye-space ray: from the eye through the point on the plane one unit ahead, so that its
    // parameter is the eye-space depth the frame clips between near and far.
    const double halfHeight = std::tan(kFieldOfViewY * std::numbers::pi / 360.0);
    const double aspect = point.Width / point.Height;
    const TVec eyeDirection{(2 * point.X / point.Width - 1) * halfHeight * aspect,
                            (1 - 2 * point.Y / point.Height) * halfHeight, -1};
    const TVec eye{camera.EyeX, camera.EyeY, camera.EyeZ};
    const TVec centre{eye.X - camera.TargetDiffX, eye.Y - camera.TargetDiffY, eye.Z - camera.TargetDiffZ};
    // The frame's view is look-at, then pitch, then minus yaw; back from the eye in reverse.
    const TMatrix fromEye =
        multiply(multiply(rotation(camera.Yaw, {0, 1, 0}), rotation(-camera.Pitch, {1, 0, 0})),
                 inverseLookAt(eye, centre));

    int nearest = -1;
    double nearestDepth = kFar;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const T3DObject* object = objects[i].get();
        if (object == nullptr || object->Primitive != kGlTriangles) continue;
        if (drawnSolid ? !drawnSolid(i) : !object->Visible) continue;
        TMatrix fromWorld{};
        if (!inverseObjectMatrix(object->Transforms, fromWorld)) continue;
        const TMatrix toObject = multiply(fromWorld, fromEye);
        const TVec origin = transformPoint(toObject, {0, 0, 0});
        const TVec dir = transformDirection(toObject, eyeDirection);
        if (!meetsBox(origin, dir, vec(object->BoundsMin), vec(object->BoundsMax), nearestDepth)) continue;
        const std::size_t vertexCount = object->Vertices.size();
        for (const Face& face : object->Faces) {
            if (face.A >= vertexCount || face.B >= vertexCount || face.C >= vertexCount) continue;
            const double t = hitTriangle(origin, dir, vec(object->Vertices[face.A]),
                                         vec(object->Vertices[face.B]), vec(object->Vertices[face.C]));
            if (t >= kNear && t < nearestDepth) {
                nearestDepth = t;
                nearest = static_cast<int>(i);
            }
        }
    }
    return nearest;
}
