// The intake of a design: its three blocks and the penstocks from their back wall.
#include "SiteParts.h"

#include <cmath>
#include <string>

namespace demosite {

void TStructurePlan::Intake(TSiteBuilder& sb) const {
    const double intakeTops[3] = {crest, exec ? 56.0 : 50.0, exec ? 42.0 : 36.0};
    // intake blocks: slab, piers, back wall; the first one is finished with its deck
    for (int k = 0; k < 3; ++k) {
        TMeshBuilder b(sb.Frame(), 10.0);
        const double v0 = UnitV(k), v1 = UnitV(k + 1), vm = (v0 + v1) / 2, top = intakeTops[k];
        b.Box(iu0, iu1, v0, v1, ib, ib + 10);
        b.Box(iu0, iu0 + 22, v0, v0 + 3, ib + 10, top);
        b.Box(iu0, iu0 + 22, v1 - 3, v1, ib + 10, top);
        b.Box(iu0, iu0 + 18, vm - 1.5, vm + 1.5, ib + 10, top);
        b.Box(iu0 + 22, iu1, v0, v1, ib + 10, top);
        if (top >= crest) b.Box(iu0 - 2, iu0 + 22, v0, v1, top - 2, top);
        const double vol =
            (iu1 - iu0) * (v1 - v0) * 10 + 22 * 7.5 * (top - ib - 10) + 10 * (v1 - v0) * (top - ib - 10);
        const long s = Day(2016, 10, 3) + k * 40;
        sb.AddMesh(std::string(1, p) + "TTomada d'\xC1gua " + units[k], b, kMatConcrete,
                   {s, s + 560 - k * 30}, vol, Steel(vol));
    }
    // penstocks from the intake's back wall down to the spiral cases
    for (int k = 0; k < 3; ++k) {
        TMeshBuilder b(sb.Frame(), 10.0);
        const double vc = (UnitV(k) + UnitV(k + 1)) / 2;
        b.Tube({iu1 - 1, vc, ib + 9}, {pu0 + 3, vc, pb + 14}, 3.1, 20);
        const double len = std::sqrt((pu0 + 4 - iu1) * (pu0 + 4 - iu1) + (pb + 5 - ib) * (pb + 5 - ib));
        const long s = Day(2017, 3, 6) + k * 30;
        sb.AddMesh(std::string(1, p) +
                       "PConduto For\xE7"
                       "ado " +
                       units[k],
                   b, kMatSteel, {s, s + 200}, kPi * 3.1 * 3.1 * len, 2 * kPi * 3.1 * len * 0.025 * 7.85);
    }
}

} // namespace demosite
