// Small scenes written with the chunk writer: the fixed scene of the schedule target, and the
// seeds of the scene target.
#pragma once

#include <cstdint>
#include <vector>

#include "ChunkWriter.h"

inline constexpr int kFixedSceneObjects = 4;

// Four objects named as the schedule keys of FuzzChecks.h, two of them textured.
inline std::vector<std::uint8_t> FixedScheduleScene() {
    TChunkWriter w;
    BeginScene(w);
    WriteMaterial(w, {"Stone", {10, 20, 30}, {200, 100, 50}, {9, 9, 9}, 30, "ROCK.JPG"});
    WriteMaterial(w, {"Plain", {1, 1, 1}, {128, 128, 128}, {0, 0, 0}, 0, ""});
    const char* names[kFixedSceneObjects] = {"1RRock", "2BDam", "3CWall", "4\xC1gua"};
    for (int k = 0; k < kFixedSceneObjects; ++k) {
        TMeshData mesh;
        const float z = static_cast<float>(k);
        mesh.vertices = {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z + 1}};
        mesh.faces = {{0, 1, 2}, {0, 2, 3}};
        if (k % 2 == 0) mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh.materialName = k % 2 == 0 ? "Stone" : "Plain";
        WriteMeshObject(w, names[k], mesh);
    }
    w.End(); // editor
    w.End(); // main
    return w.Take();
}
