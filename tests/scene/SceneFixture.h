// A temp working folder, the recorders and a model, loaded from bytes written by TChunkWriter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChunkWriter.h"
#include "Platform.h"
#include "Recorders.h"
#include "T3DModel.h"
#include "TextFormats.h"

// A scene whose editor chunk holds what body writes, closed properly.
template <typename Body> std::vector<std::uint8_t> scene(Body body) {
    TChunkWriter w;
    BeginScene(w);
    body(w);
    w.End(); // editor
    w.End(); // main
    return w.Take();
}

// Names the cases of a table by their label field.
struct ByLabel {
    template <typename Info> std::string operator()(const Info& info) const { return info.param.label; }
};

class SceneFixture : public ::testing::Test {
  protected:
    // Writes bytes as the scene file and loads it with the schedule file in the temp folder.
    bool load(const std::vector<std::uint8_t>& bytes) {
        writeFile(scenePath(), bytes);
        return model.LoadFromFile(PathText(scenePath()), PathText(schedulePath()), gauge, messages, textures);
    }
    std::filesystem::path scenePath() const { return dir / "scene.3ds"; }
    std::filesystem::path schedulePath() const { return dir / "schedule.csv"; }

    TTempDir dir;
    TRecordingGauge gauge;
    TRecordingMessages messages;
    TRecordingTextures textures;
    T3DModel model{kReferenceDate};
};

// The file's (x, y, z) of a unit right triangle in the ground plane, and its face.
inline TMeshData triangleMesh(const std::string& material = "") {
    TMeshData mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces = {{0, 1, 2}};
    mesh.materialName = material;
    return mesh;
}
