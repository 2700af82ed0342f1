// Adds the demo site's objects to the scene in drawing order, each with its schedule row; one
// generator for the whole site, so the rows depend on the order the parts are added in.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "DemoSite.h"
#include "SiteMaterials.h"
#include "SiteMesh.h"
#include "SiteNoise.h"
#include "SitePlan.h"
#include "SiteTerrain.h"

namespace demosite {

class TSiteBuilder {
  public:
    TSiteBuilder(TDemoScene& scene, const TSiteFrame& frame) : scene_(scene), frame_(frame), rng_(20150501) {}

    void AddMesh(std::string name, TMeshBuilder& b, const char* material, TWindow w, double volume,
                 double second, bool hasQuantity = true) {
        TSiteObject o;
        o.name = std::move(name);
        o.mesh = b.Take(material, HasMap(scene_.materials, material));
        o.schedule = ScheduleRow(w, o.name[0], rng_, volume, second, hasQuantity);
        scene_.objects.push_back(std::move(o));
    }
    void AddSpecial(std::string name, TObjectKind kind, std::array<float, 3> pos, std::array<float, 3> target,
                    TWindow w) {
        TSiteObject o;
        o.name = std::move(name);
        o.kind = kind;
        o.position = pos;
        o.target = target;
        o.schedule = ScheduleRow(w, o.name[0], rng_, 0, 0, false);
        scene_.objects.push_back(std::move(o));
    }
    TRng& Rng() { return rng_; }
    const TSiteFrame& Frame() const { return frame_; }

  private:
    TDemoScene& scene_;
    const TSiteFrame& frame_;
    TRng rng_;
};

} // namespace demosite
