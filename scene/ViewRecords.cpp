#include "ViewRecords.h"

bool BoxOutsideView(const std::array<float, 16>& clip, Vector3 low, Vector3 high) {
    // The six planes -w <= x, y, z <= w; a corner is beyond one when that inequality fails.
    unsigned beyondAll = 0x3F;
    for (int corner = 0; corner < 8; ++corner) {
        const float x = corner & 1 ? high.X : low.X;
        const float y = corner & 2 ? high.Y : low.Y;
        const float z = corner & 4 ? high.Z : low.Z;
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = clip[row] * x + clip[4 + row] * y + clip[8 + row] * z + clip[12 + row];
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (c[axis] < -c[3]) beyond |= 1u << (2 * axis);
            if (c[axis] > c[3]) beyond |= 2u << (2 * axis);
        }
        beyondAll &= beyond;
        if (beyondAll == 0) return false;
    }
    return beyondAll != 0;
}
