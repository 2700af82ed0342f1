// The powerhouse of a design: its three units and the erection bay beside them.
#include "SiteParts.h"

#include <string>

namespace demosite {

void StructurePlan::powerhouse(SiteBuilder& sb) const {
    const double houseTops[3] = {exec ? 10.0 : 8.0, exec ? 4.0 : 2.0, exec ? -2.0 : -6.0};
    // powerhouse units: substructure, draft tubes; the first carries its superstructure frame
    for (int k = 0; k < 3; ++k) {
        MeshBuilder b(sb.frame(), 10.0);
        const double v0 = unitV(k), v1 = unitV(k + 1), top = houseTops[k];
        b.box(pu0, pu0 + 48, v0, v1, pb, top);
        b.box(pu0 + 48, pu0 + 62, v0 + 2, v0 + 14, pb, pb + 13);
        b.box(pu0 + 48, pu0 + 62, v1 - 14, v1 - 2, pb, pb + 13);
        b.box(pu0 + 48, pu0 + 62, v0 + 14, v1 - 14, pb, pb + 4);
        if (k == 0) {
            for (double cu : {pu0, pu0 + 46})
                for (double cv : {v0, v1 - 2})
                    b.box(cu, cu + 2, cv, cv + 2, top, top + 24);
            b.box(pu0, pu0 + 2, v0, v1, top + 22, top + 24);
            b.box(pu0 + 46, pu0 + 48, v0, v1, top + 22, top + 24);
        }
        const double vol = 48 * (v1 - v0) * (top - pb) + 2 * 14 * 12 * 13 + 14 * (v1 - v0 - 28) * 4;
        const long s = day(2016, 11, 7) + k * 45;
        sb.addMesh(std::string(1, p) +
                       "CCasa de For\xE7"
                       "a " +
                       units[k],
                   b, kMatConcrete, {s, s + 620 - k * 20}, vol, steel(vol));
    }
    {
        MeshBuilder b(sb.frame(), 10.0);
        b.box(pu0, pu0 + 48, vLast, vLast + 22, pb, 8);
        b.box(pu0 + 2, pu0 + 46, vLast + 2, vLast + 20, 8, 9);
        const double vol = 48 * 22 * (8 - pb);
        sb.addMesh(std::string(1, p) + "CCasa de For\xE7"
                                       "a Montagem",
                   b, kMatConcrete, {day(2016, 12, 5), day(2017, 11, 30)}, vol, steel(vol));
    }
}

} // namespace demosite
