// What the fuzz targets share: the invariants drawing relies on, checked after every load, and
// the quiet stand-ins for the load's surroundings. A broken invariant aborts, which libFuzzer
// reports as a finding with the input that caused it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "LoadServices.h"
#include "T3DModel.h"
#include "TextFormats.h"

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

// Faces name existing vertices, every vertex has a normal, a textured object has a texture
// coordinate for every vertex, and the counts say what the arrays hold.
inline void RequireDrawable(const T3DModel& model) {
    for (const auto& object : model.Objects) {
        const std::size_t vertices = object->Vertices.size();
        Require(vertices == static_cast<std::size_t>(object->VertexCount),
                "VertexCount is the vertex array's size");
        Require(object->Normals.size() == vertices, "one normal per vertex");
        Require(object->Faces.size() == static_cast<std::size_t>(object->FaceCount),
                "FaceCount is the face array's size");
        Require(object->TexCoords.size() == static_cast<std::size_t>(object->TexCoordCount),
                "TexCoordCount is the texture coordinate array's size");
        for (const Face& f : object->Faces)
            Require(f.A < vertices && f.B < vertices && f.C < vertices, "face index below the vertex count");
        if (object->Material.HasTexture)
            Require(object->TexCoords.size() >= vertices,
                    "a textured object has a coordinate for every vertex");
        Require(object->Name.size() <= 255, "names keep at most 255 bytes");
        Require(object->Number >= 1 && object->Number <= model.ObjectCount(), "numbers run 1..ObjectCount");
    }
    Require(model.MaterialCount() == 0, "the material catalogue is gone after a load");
}

// A date a parser gave: 0, or a whole calendar day that formats and reads back as itself.
inline void RequireDate(TDateTime date, int currentYear) {
    if (date == 0) return;
    Require(date == std::floor(date), "a parsed date is a whole day");
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    TDateTime again = 0;
    Require(TryEncodeDate(year, month, day, again) && again == date, "a parsed date is a calendar date");
    Require(ParseDate(FormatDate(date), currentYear) == date, "a parsed date reads back from its text");
}

// The schedule values of every object: sound dates and finite quantities.
inline void RequireScheduleValues(const T3DModel& model, int currentYear) {
    for (const auto& object : model.Objects) {
        for (TDateTime date :
             {object->PlannedStart, object->PlannedEnd, object->ActualStart, object->ActualEnd})
            RequireDate(date, currentYear);
        Require(std::isfinite(object->Volume) && std::isfinite(object->SecondQuantity),
                "quantities are finite");
    }
}

class TQuietGauge : public IProgressGauge {
  public:
    void SetProgress(int) override {}
    void StepIt() override {}
};

class TQuietMessages : public IMessageSink {
  public:
    void ShowMessage(const std::string&, const std::string&) override {}
};

// Maps whose path has an even length load; every name handed out must be deleted exactly once.
class TCountingTextures : public ITextureService {
  public:
    bool LoadMap(const std::string& path, std::uint32_t& textureId) override {
        if (path.size() % 2 != 0) return false;
        textureId = ++last_;
        live_.insert(textureId);
        return true;
    }
    void DeleteTexture(std::uint32_t textureId) override {
        Require(live_.erase(textureId) == 1, "a texture name is deleted once, and only one that was made");
    }
    bool AllDeleted() const { return live_.empty(); }

  private:
    std::uint32_t last_ = 0;
    std::set<std::uint32_t> live_;
};

// The current year the targets give the parsers and the binding.
inline constexpr int kFuzzYear = 2015;
// The schedule the scene target binds against; its keys are among the names the seeds use.
inline constexpr const char* kFuzzSchedule =
    "1RRock;01/02/2015;28/02/2015;03/02/2015;;P;12,5;3E2\r\n"
    "2BDam;1/3/15;30/4/2015;;;C;1,25E3;0\r\n"
    "3CWall;;;;;;;\n"
    "4\xC1gua;  5 / 6 / 2016 ;31/12/2016;01/01/2017;02/01/2017;A;-7;0,5\r\n";
