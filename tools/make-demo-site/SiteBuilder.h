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

class SiteBuilder {
  public:
    SiteBuilder(DemoScene& scene, const SiteFrame& frame) : scene_(scene), frame_(frame), rng_(20150501) {}

    void addMesh(std::string name, MeshBuilder& b, const char* material, Window w, double volume,
                 double second, bool hasQuantity = true) {
        SiteObject o;
        o.name = std::move(name);
        o.mesh = b.take(material, hasMap(scene_.materials, material));
        o.schedule = scheduleRow(w, o.name[0], rng_, volume, second, hasQuantity);
        scene_.objects.push_back(std::move(o));
    }
    void addSpecial(std::string name, ObjectKind kind, std::array<float, 3> pos, std::array<float, 3> target,
                    Window w) {
        SiteObject o;
        o.name = std::move(name);
        o.kind = kind;
        o.position = pos;
        o.target = target;
        o.schedule = scheduleRow(w, o.name[0], rng_, 0, 0, false);
        scene_.objects.push_back(std::move(o));
    }
    Rng& rng() { return rng_; }
    const SiteFrame& frame() const { return frame_; }

  private:
    DemoScene& scene_;
    const SiteFrame& frame_;
    Rng rng_;
};

} // namespace demosite
