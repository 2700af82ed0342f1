// The powerhouse of a design: its three units and the erection bay beside them.
#include "SiteParts.h"

#include <string>

namespace demosite {

void TStructurePlan::Powerhouse(TSiteBuilder& sb) const {
    // Each unit of the executive design tops out 2 above the same unit of the basic design.
    const double houseTops[3] = {exec ? 10.0 : 8.0, exec ? 4.0 : 2.0, exec ? -2.0 : -6.0};
    // powerhouse units: substructure, draft tubes; the first carries its superstructure frame
    for (int k = 0; k < 3; ++k) {
        TMeshBuilder b(sb.Frame(), 10.0);
        const double v0 = UnitV(k), v1 = UnitV(k + 1), top = houseTops[k];
        b.Box(pu0, pu0 + 48, v0, v1, pb, top);
        // Two side walls, each 12 wide in v and 13 high, stand inside the unit with 2 left at each
        // edge, and a slab 4 high joins them between.
        b.Box(pu0 + 48, pu0 + 62, v0 + 2, v0 + 14, pb, pb + 13);
        b.Box(pu0 + 48, pu0 + 62, v1 - 14, v1 - 2, pb, pb + 13);
        b.Box(pu0 + 48, pu0 + 62, v0 + 14, v1 - 14, pb, pb + 4);
        if (k == 0) {
            for (double cu : {pu0, pu0 + 46})
                for (double cv : {v0, v1 - 2})
                    b.Box(cu, cu + 2, cv, cv + 2, top, top + 24);
            b.Box(pu0, pu0 + 2, v0, v1, top + 22, top + 24);
            b.Box(pu0 + 46, pu0 + 48, v0, v1, top + 22, top + 24);
        }
        // The volume counts the main block, both walls and the slab. The frame on unit 0 is left
        // out.
        const double vol = 48 * (v1 - v0) * (top - pb) + 2 * 14 * 12 * 13 + 14 * (v1 - v0 - 28) * 4;
        // Units start 45 days apart and take 620, 600 and 580 days, so they finish 25 days apart.
        const long s = Day(2016, 11, 7) + k * 45;
        sb.AddMesh(std::string(1, p) +
                       "CCasa de For\xE7"
                       "a " +
                       units[k],
                   b, kMatConcrete, {s, s + 620 - k * 20}, vol, Steel(vol));
    }
    {
        TMeshBuilder b(sb.Frame(), 10.0);
        // The erection bay begins at UnitV(3), where the third unit ends, and only its lower block
        // counts toward the volume.
        b.Box(pu0, pu0 + 48, vLast, vLast + 22, pb, 8);
        b.Box(pu0 + 2, pu0 + 46, vLast + 2, vLast + 20, 8, 9);
        const double vol = 48 * 22 * (8 - pb);
        sb.AddMesh(std::string(1, p) + "CCasa de For\xE7"
                                       "a Montagem",
                   b, kMatConcrete, {Day(2016, 12, 5), Day(2017, 11, 30)}, vol, Steel(vol));
    }
}

} // namespace demosite
