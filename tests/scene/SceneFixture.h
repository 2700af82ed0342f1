// A temp working folder, the recorders and a model, loaded from bytes written by ChunkWriter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChunkWriter.h"
#include "Recorders.h"
#include "T3DModel.h"
#include "TextFormats.h"

// A scene whose editor chunk holds what body writes, closed properly.
template <typename Body> std::vector<std::uint8_t> scene(Body body) {
    ChunkWriter w;
    beginScene(w);
    body(w);
    w.end(); // editor
    w.end(); // main
    return w.take();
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
        return model.LoadFromFile(scenePath().string(), schedulePath().string(), gauge, messages, textures);
    }
    std::filesystem::path scenePath() const { return dir / "scene.3ds"; }
    std::filesystem::path schedulePath() const { return dir / "schedule.csv"; }

    TempDir dir;
    RecordingGauge gauge;
    RecordingMessages messages;
    RecordingTextures textures;
    T3DModel model{kReferenceDate};
};

// The file's (x, y, z) of a unit right triangle in the ground plane, and its face.
inline MeshData triangleMesh(const std::string& material = "") {
    MeshData mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.faces = {{0, 1, 2}};
    mesh.materialName = material;
    return mesh;
}
