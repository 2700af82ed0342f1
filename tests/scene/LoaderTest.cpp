// The chunk walk of LoadFromFile on well-formed scenes: what ends up in the model.
#include <gtest/gtest.h>

#include "SceneFixture.h"

using namespace chunk3ds;

namespace {

// A textured wood material, then a box that uses it with texture coordinates, smoothing groups and
// a mesh matrix, then a plain triangle with no material group.
std::vector<std::uint8_t> twoObjectScene() {
    return scene([](TChunkWriter& w) {
        TMaterialData wood{"Wood", {10, 20, 30}, {255, 128, 0}, {0, 0, 255}, 50, "WOOD.JPG"};
        WriteMaterial(w, wood);
        TMeshData box;
        box.vertices = {{0, 0, 0}, {2, 4, 6}, {1, 2, 3}};
        box.faces = {{0, 1, 2}};
        box.texCoords = {{0, 0}, {1, 0}, {0, 1}};
        box.materialName = "Wood";
        box.smoothingGroups = {1};
        box.meshMatrix = true;
        WriteMeshObject(w, "1RBox", box);
        WriteMeshObject(w, "2XPlain", triangleMesh());
    });
}

} // namespace

class Loader : public SceneFixture {};

TEST_F(Loader, ReadsObjectsMeshesAndMaterialsInFileOrder) {
    // The fixture's texture service treats a map as present only when its full path, with the
    // 0_ModMaps prefix, is marked here.
    textures.Present["0_ModMaps\\WOOD.JPG"] = true;
    ASSERT_TRUE(load(twoObjectScene()));
    ASSERT_EQ(model.ObjectCount(), 2);
    EXPECT_EQ(model.MaterialCount(), 0); // the catalogue lives only during the load
    const T3DObject& box = *model.Objects[0];
    EXPECT_EQ(box.Name, "1RBox");
    EXPECT_EQ(box.Number, 1);
    EXPECT_EQ(model.Objects[1]->Name, "2XPlain");
    EXPECT_EQ(model.Objects[1]->Number, 2);

    ASSERT_EQ(box.VertexCount, 3);
    ASSERT_EQ(box.Vertices.size(), 3u);
    // (x, y, z) in the file is (x, z, -y) here.
    EXPECT_FLOAT_EQ(box.Vertices[2].X, 1);
    EXPECT_FLOAT_EQ(box.Vertices[2].Y, 3);
    EXPECT_FLOAT_EQ(box.Vertices[2].Z, -2);
    // The file vertices (0,0,0), (2,4,6), (1,2,3) become (0,0,0), (2,6,-4), (1,3,-2), so the
    // bounds run from (0,0,-4) to (2,6,0) and the size is (2,6,4).
    EXPECT_FLOAT_EQ(box.BoundsMax.X, 2);
    EXPECT_FLOAT_EQ(box.BoundsMax.Y, 6);
    EXPECT_FLOAT_EQ(box.BoundsMax.Z, 0);
    EXPECT_FLOAT_EQ(box.BoundsMin.X, 0);
    EXPECT_FLOAT_EQ(box.BoundsMin.Y, 0);
    EXPECT_FLOAT_EQ(box.BoundsMin.Z, -4);
    EXPECT_FLOAT_EQ(box.BoundsSize.X, 2);
    EXPECT_FLOAT_EQ(box.BoundsSize.Y, 6);
    EXPECT_FLOAT_EQ(box.BoundsSize.Z, 4);

    ASSERT_EQ(box.FaceCount, 1);
    EXPECT_EQ(box.Faces[0].A, 0u);
    EXPECT_EQ(box.Faces[0].B, 1u);
    EXPECT_EQ(box.Faces[0].C, 2u);
    ASSERT_EQ(box.TexCoordCount, 3);
    EXPECT_FLOAT_EQ(box.TexCoords[1].U, 1);
    // One normal per vertex is expected, three here.
    EXPECT_EQ(box.Normals.size(), 3u);

    // The face material group sits inside the face list and is still found.
    const TMaterial& m = box.Material;
    EXPECT_EQ(m.Name, "Wood");
    EXPECT_EQ(m.TextureFile, "WOOD.JPG");
    EXPECT_TRUE(m.HasTexture);
    // The wood map is the first texture made in this load, so it gets the name 1.
    EXPECT_EQ(m.TextureId, 1u);
    EXPECT_FLOAT_EQ(m.Diffuse.Color[0], 1.0f);
    // Byte colours are divided by 255: diffuse (255,128,0) gives 1, 128/255 = 0.502 and 0, with
    // alpha set to 1.
    EXPECT_NEAR(m.Diffuse.Color[1], 0.502f, 0.001f);
    EXPECT_FLOAT_EQ(m.Diffuse.Color[2], 0.0f);
    EXPECT_FLOAT_EQ(m.Diffuse.Color[3], 1.0f);
    EXPECT_FLOAT_EQ(m.Ambient.Color[0], 10 * (1.0f / 255.0f));
    EXPECT_FLOAT_EQ(m.Specular.Color[2], 1.0f);
    // A shininess of 50 percent gives 128 x (1 - 50/100) = 64.
    EXPECT_FLOAT_EQ(m.Shininess, 64.0f);
    for (float c : m.Emission.Color)
        EXPECT_EQ(c, 0.0f);

    // An object without a face material group keeps an empty material.
    const TMaterial& plain = model.Objects[1]->Material;
    EXPECT_EQ(plain.Name, "");
    EXPECT_FALSE(plain.HasTexture);
    // Only the textured material's map is requested, once, with the folder prefix added.
    EXPECT_EQ(textures.Loaded, std::vector<std::string>{"0_ModMaps\\WOOD.JPG"});
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(Loader, GaugeStartsAtOneAndStepsTwicePerObject) {
    ASSERT_TRUE(load(twoObjectScene()));
    // The gauge is set once, to 1, then stepped twice per object, so two objects end it at 5.
    EXPECT_EQ(gauge.Sets, 1);
    EXPECT_EQ(gauge.Position, 1 + 2 * 2);
}

TEST_F(Loader, FailsWithoutMainChunkOrFile) {
    TChunkWriter w;
    w.Begin(kEditor);
    WriteMeshObject(w, "A", triangleMesh());
    w.End();
    // The editor chunk alone is not enough: without the main chunk around it the load fails and
    // nothing is added.
    EXPECT_FALSE(load(w.Take()));
    EXPECT_EQ(model.ObjectCount(), 0);
    EXPECT_FALSE(model.LoadFromFile((dir / "missing.3ds").string(), schedulePath().string(), gauge, messages,
                                    textures));
    // A directory path fails like a missing file.
    EXPECT_FALSE(model.LoadFromFile(dir.path().string(), schedulePath().string(), gauge, messages, textures));
    EXPECT_EQ(model.ObjectCount(), 0);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_FALSE(std::filesystem::exists(schedulePath())); // nothing was walked
}

TEST_F(Loader, SceneWithoutNamedObjectsHasNone) {
    ASSERT_TRUE(load(scene([](TChunkWriter& w) {
        WriteMaterial(w, {"M", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 0, ""});
    })));
    // Materials with no objects leave both counts at zero and the gauge at its starting 1.
    EXPECT_EQ(model.ObjectCount(), 0);
    EXPECT_EQ(model.MaterialCount(), 0);
    EXPECT_EQ(gauge.Position, 1);
    model.SelectObject(0);
    EXPECT_EQ(readFile(schedulePath()), ""); // created empty at the editor chunk
}

TEST_F(Loader, SecondLoadStartsFromAnEmptyModel) {
    ASSERT_TRUE(load(twoObjectScene()));
    ASSERT_TRUE(load(twoObjectScene()));
    // The second load clears the first, so the count is 2, not 4, and numbering starts again.
    EXPECT_EQ(model.ObjectCount(), 2);
    EXPECT_EQ(model.Objects[1]->Number, 2);
}

// A raw payload for the version chunk, and whether a warning is expected for it.
struct VersionCase {
    const char* label;
    std::vector<std::uint8_t> payload;
    bool warns;
};

class VersionChunk : public SceneFixture, public ::testing::WithParamInterface<VersionCase> {};

// Each case wraps a version chunk with the case's payload and an editor chunk with one mesh object
// in a main chunk. Any warning is shown once with a Warning caption, and the object is still
// loaded.
TEST_P(VersionChunk, WarnsAboveThreeAndLoadsOn) {
    TChunkWriter w;
    w.Begin(kMain);
    w.Begin(kVersion);
    w.Raw(GetParam().payload);
    w.End();
    w.Begin(kEditor);
    WriteMeshObject(w, "A", triangleMesh());
    w.End();
    w.End();
    ASSERT_TRUE(load(w.Take()));
    EXPECT_EQ(model.ObjectCount(), 1);
    if (GetParam().warns) {
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].first, "Unsupported file version.");
        EXPECT_EQ(messages.Shown[0].second, "Warning");
    } else {
        EXPECT_TRUE(messages.Shown.empty());
    }
}

// The first four payload bytes are read little-endian: {4,0,0,0} is 4 and warns, {0,0,0,0x80} sets
// the high byte and warns, and an empty payload reads as 0 and does not warn.
INSTANTIATE_TEST_SUITE_P(
    Payloads, VersionChunk,
    ::testing::Values(VersionCase{"three", {3, 0, 0, 0}, false}, VersionCase{"four", {4, 0, 0, 0}, true},
                      VersionCase{"large", {0, 0, 0, 0x80}, true},
                      // Longer than 4 bytes: the first four count.
                      VersionCase{"longThree", {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, false},
                      VersionCase{"longFour", {4, 0, 0, 0, 0, 0}, true},
                      // Shorter: the missing high bytes are 0.
                      VersionCase{"twoBytesFour", {4, 0}, true}, VersionCase{"empty", {}, false}),
    ByLabel());

// With no mesh version chunk at the start of the editor, its first chunk is a material and must
// still be read: its red 255 gives a diffuse red of 1.
TEST_F(Loader, EditorWithoutMeshVersionKeepsItsFirstChunk) {
    TChunkWriter w;
    w.Begin(kMain);
    w.Begin(kEditor);
    WriteMaterial(w, {"M", {0, 0, 0}, {255, 0, 0}, {0, 0, 0}, 0, ""});
    WriteMeshObject(w, "A", triangleMesh("M"));
    w.End();
    w.End();
    ASSERT_TRUE(load(w.Take()));
    ASSERT_EQ(model.ObjectCount(), 1);
    EXPECT_FLOAT_EQ(model.Objects[0]->Material.Diffuse.Color[0], 1.0f);
}

// A material and an object placed straight under the main chunk are read, while an object inside
// the keyframer chunk is not added.
TEST_F(Loader, ObjectsAndMaterialsOutsideTheEditorAreRead) {
    TChunkWriter w;
    w.Begin(kMain);
    WriteMaterial(w, {"M", {0, 0, 0}, {0, 255, 0}, {0, 0, 0}, 0, ""});
    WriteMeshObject(w, "A", triangleMesh("M"));
    w.Begin(kKeyframer);
    WriteMeshObject(w, "InsideKeyframer", triangleMesh());
    w.End();
    w.End();
    ASSERT_TRUE(load(w.Take()));
    ASSERT_EQ(model.ObjectCount(), 1);
    EXPECT_FLOAT_EQ(model.Objects[0]->Material.Diffuse.Color[1], 1.0f);
}

// Camera and light objects get no vertices, faces or normals. Yet they still step the gauge twice
// each, and each gets its own row in the schedule file with zero quantities.
TEST_F(Loader, CameraAndLightObjectsHaveNoGeometryButTakePart) {
    const auto bytes = scene([](TChunkWriter& w) {
        WriteCameraObject(w, "Camera01", 1.0f);
        WriteLightObject(w, "Light01", 2.0f, 2.0f, 2.0f);
    });
    ASSERT_TRUE(load(bytes));
    ASSERT_EQ(model.ObjectCount(), 2);
    for (const auto& object : model.Objects) {
        EXPECT_EQ(object->VertexCount, 0);
        EXPECT_EQ(object->FaceCount, 0);
        EXPECT_TRUE(object->Normals.empty());
    }
    EXPECT_EQ(gauge.Position, 1 + 2 * 2);
    EXPECT_EQ(readFile(schedulePath()),
              "Camera01;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n"
              "Light01;01/05/2015;01/05/2015;01/05/2015;01/05/2015;0;0,00;0,00\r\n");
}

// Material matching: exact bytes, against the catalogue read so far, last group wins.
struct MatchCase {
    const char* label;
    std::vector<std::string> definedBefore; // materials before the object (diffuse red = index + 1)
    std::vector<std::string> groups;        // the object's face material groups in order
    std::vector<std::string> definedAfter;
    std::string expectName;
    float expected; // diffuse red of the matched material, 0 when none matched
};

class MaterialMatch : public SceneFixture, public ::testing::WithParamInterface<MatchCase> {};

// The object is written by hand: zero vertices, zero faces, then one face material group per name,
// each listing no faces. Only the material lookup differs between cases.
TEST_P(MaterialMatch, CopiesTheLastFoundGroup) {
    const MatchCase& c = GetParam();
    const auto bytes = scene([&](TChunkWriter& w) {
        // The counter gives the materials before the object diffuse reds 1, 2 and so on, so the
        // expected red tells which one was copied.
        std::uint8_t red = 0;
        for (const auto& name : c.definedBefore)
            WriteMaterial(w, {name, {0, 0, 0}, {++red, 0, 0}, {0, 0, 0}, 0, ""});
        w.Begin(kObject);
        w.CString("A");
        w.Begin(kTriMesh);
        w.Begin(kVertices);
        w.U16(0);
        w.End();
        w.Begin(kFaces);
        w.U16(0);
        for (const auto& g : c.groups) {
            w.Begin(kFaceMaterial);
            w.CString(g);
            w.U16(0);
            w.End();
        }
        w.End();
        w.End();
        w.End();
        // Materials after the object have red 200, which no case expects, since the lookup sees
        // only the catalogue read so far.
        for (const auto& name : c.definedAfter)
            WriteMaterial(w, {name, {0, 0, 0}, {200, 0, 0}, {0, 0, 0}, 0, ""});
    });
    ASSERT_TRUE(load(bytes));
    const TMaterial& m = model.Objects[0]->Material;
    EXPECT_EQ(m.Name, c.expectName);
    EXPECT_FLOAT_EQ(m.Diffuse.Color[0], c.expected / 255.0f);
    // When no group matched, the object keeps the last group's name, with every colour, the
    // shininess and the texture left at zero.
    if (c.expected == 0) {
        for (const auto* p : {&m.Ambient, &m.Diffuse, &m.Specular})
            for (float v : p->Color)
                EXPECT_EQ(v, 0.0f);
        EXPECT_EQ(m.Shininess, 0.0f);
        EXPECT_FALSE(m.HasTexture);
    }
}

// Matching is by exact bytes, so a case difference and a trailing blank both miss. With two
// groups, the last found one sets the values and the last one named sets the name, so an unknown
// M2 after M1 gives name M2 with M1's red of 1. Of two equal names, the first definition wins.
INSTANTIATE_TEST_SUITE_P(
    Groups, MaterialMatch,
    ::testing::Values(MatchCase{"exact", {"Stone", "Wood"}, {"Wood"}, {}, "Wood", 2},
                      MatchCase{"caseDiffers", {"Wood"}, {"wood"}, {}, "wood", 0},
                      MatchCase{"trailingBlank", {"Wood"}, {"Wood "}, {}, "Wood ", 0},
                      MatchCase{"bothDefinedTakesLast", {"M1", "M2"}, {"M1", "M2"}, {}, "M2", 2},
                      MatchCase{"secondUnknownKeepsFirstValues", {"M1"}, {"M1", "M2"}, {}, "M2", 1},
                      MatchCase{"definedLaterIsNotFound", {}, {"Late"}, {"Late"}, "Late", 0},
                      MatchCase{"firstOfTwoEqualNames", {"Twin", "Twin"}, {"Twin"}, {}, "Twin", 1}),
    ByLabel());

// Two objects share one textured material: the map is loaded once, both carry its texture name,
// and clearing the model deletes that name only once.
TEST_F(Loader, TexturedMaterialLoadsOnceAndObjectsShareItsName) {
    textures.Present["0_ModMaps\\Mixed Case.Tga"] = true;
    const auto bytes = scene([](TChunkWriter& w) {
        WriteMaterial(w, {"T", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, "Mixed Case.Tga"});
        TMeshData mesh = triangleMesh("T");
        mesh.texCoords = {{0, 0}, {1, 0}, {0, 1}};
        WriteMeshObject(w, "A", mesh);
        WriteMeshObject(w, "B", mesh);
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(textures.Loaded, std::vector<std::string>{"0_ModMaps\\Mixed Case.Tga"});
    EXPECT_EQ(model.Objects[0]->Material.TextureId, model.Objects[1]->Material.TextureId);
    EXPECT_TRUE(model.Objects[1]->Material.HasTexture);
    model.Clear();
    // The shared name is deleted once, through the service that made it.
    EXPECT_EQ(textures.Deleted, std::vector<std::uint32_t>{1});
}

// A map that is not present is still requested once, but the material keeps its file name with no
// texture and a texture name of 0.
TEST_F(Loader, FailedMapLeavesNoTexture) {
    const auto bytes = scene([](TChunkWriter& w) {
        WriteMaterial(w, {"T", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, "MISSING.BMP"});
        WriteMeshObject(w, "A", triangleMesh("T"));
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(textures.Loaded.size(), 1u);
    EXPECT_FALSE(model.Objects[0]->Material.HasTexture);
    EXPECT_EQ(model.Objects[0]->Material.TextureId, 0u);
    EXPECT_EQ(model.Objects[0]->Material.TextureFile, "MISSING.BMP");
}

TEST_F(Loader, MapOfAMaterialNoObjectUsesIsReleasedAtTheEndOfTheLoad) {
    textures.Present["0_ModMaps\\A.BMP"] = true;
    textures.Present["0_ModMaps\\B.BMP"] = true;
    const auto bytes = scene([](TChunkWriter& w) {
        WriteMaterial(w, {"Used", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, "A.BMP"});
        WriteMaterial(w, {"Unused", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, "B.BMP"});
        WriteMeshObject(w, "A", triangleMesh("Used"));
    });
    ASSERT_TRUE(load(bytes));
    // Used gets texture name 1 and Unused gets name 2. No object holds 2, so it is deleted as the
    // load ends, while 1 stays with the model.
    EXPECT_EQ(textures.Deleted, std::vector<std::uint32_t>{2});
    {
        T3DModel other(kReferenceDate);
        ASSERT_TRUE(
            other.LoadFromFile(scenePath().string(), schedulePath().string(), gauge, messages, textures));
    } // destroying a model deletes its objects' names
    // The second model gets 3 for Used and 4 for Unused. It deletes 4 at the end of its load and 3
    // when it is destroyed, while name 1 still belongs to the fixture's model.
    EXPECT_EQ(textures.Deleted, (std::vector<std::uint32_t>{2, 4, 3}));
}

// A material with two map chunks: only the first file is requested and kept as the texture file
// name.
TEST_F(Loader, OnlyTheFirstMapFileOfAMaterialIsLoaded) {
    textures.Present["0_ModMaps\\FIRST.BMP"] = true;
    textures.Present["0_ModMaps\\SECOND.BMP"] = true;
    const auto bytes = scene([](TChunkWriter& w) {
        w.Begin(kMaterial);
        w.Begin(kMatName);
        w.CString("T");
        w.End();
        for (const char* file : {"FIRST.BMP", "SECOND.BMP"}) {
            w.Begin(kMatTexMap);
            w.Begin(kMapFile);
            w.CString(file);
            w.End();
            w.End();
        }
        w.End();
        WriteMeshObject(w, "A", triangleMesh("T"));
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(textures.Loaded, std::vector<std::string>{"0_ModMaps\\FIRST.BMP"});
    EXPECT_EQ(model.Objects[0]->Material.TextureFile, "FIRST.BMP");
}

// Colour and percentage sub-chunks in each form: only the first sub-chunk counts, the gamma
// copy after it is met by the material walker and skipped.
struct FormCase {
    const char* label;
    // The id of the sub-chunk written inside the colour or shininess chunk, with payload as its
    // raw bytes.
    std::uint16_t form;
    std::vector<std::uint8_t> payload;
    float expected;
};

// Packs the floats back to back as raw bytes, with no chunk around them, for use as a payload.
std::vector<std::uint8_t> floats(std::initializer_list<float> values) {
    TChunkWriter w;
    for (float v : values)
        w.F32(v);
    return w.Take();
}

class ColourForm : public SceneFixture, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ColourForm, FirstSubChunkGivesTheColour) {
    const FormCase& c = GetParam();
    const auto bytes = scene([&](TChunkWriter& w) {
        w.Begin(kMaterial);
        w.Begin(kMatName);
        w.CString("M");
        w.End();
        w.Begin(kMatDiffuse);
        w.Begin(c.form);
        w.Raw(c.payload);
        w.End();
        w.Begin(kLinColor24); // a gamma copy with other values, never taken
        w.U8(7);
        w.U8(7);
        w.U8(7);
        w.End();
        w.End();
        w.Begin(kMatShininess); // still read after the colour chunk
        w.Begin(kPercentInt);
        w.U16(25);
        w.End();
        w.End();
        w.End();
        WriteMeshObject(w, "A", triangleMesh("M"));
    });
    ASSERT_TRUE(load(bytes));
    const TMaterial& m = model.Objects[0]->Material;
    EXPECT_FLOAT_EQ(m.Diffuse.Color[0], c.expected);
    // Alpha is 1 only when a colour was read. A form left unread keeps the whole colour, alpha
    // included, at 0.
    EXPECT_FLOAT_EQ(m.Diffuse.Color[3], c.expected == 0 ? 0.0f : 1.0f);
    // The shininess chunk after the colour is still reached: 25 percent gives 128 x 0.75 = 96.
    EXPECT_FLOAT_EQ(m.Shininess, 96.0f);
}

// Byte forms divide by 255, so 51 gives 0.2 and 102 gives 0.4, with extra bytes ignored, and float
// forms are taken as they are. Two bytes or two floats are too short, and an unknown form is
// skipped; both leave the colour at 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColourForm,
    ::testing::Values(FormCase{"bytes", kColor24, {255, 0, 0}, 1.0f},
                      FormCase{"gammaBytesFirst", kLinColor24, {51, 0, 0}, 0.2f},
                      FormCase{"floats", kColorF, floats({0.25f, 0.5f, 1.0f}), 0.25f},
                      FormCase{"gammaFloats", kLinColorF, floats({0.75f, 0, 0}), 0.75f},
                      FormCase{"longerBytesReadFromStart", kColor24, {102, 0, 0, 9, 9, 9}, 0.4f},
                      FormCase{"shortBytesLeaveColour", kColor24, {255, 0}, 0.0f},
                      FormCase{"shortFloatsLeaveColour", kColorF, floats({0.5f, 0.5f}), 0.0f},
                      FormCase{"unknownFormLeavesColour", 0x0099, {255, 255, 255}, 0.0f}),
    ByLabel());

class ShininessForm : public SceneFixture, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ShininessForm, PercentGivesTheExponent) {
    const FormCase& c = GetParam();
    const auto bytes = scene([&](TChunkWriter& w) {
        w.Begin(kMaterial);
        w.Begin(kMatName);
        w.CString("M");
        w.End();
        w.Begin(kMatShininess);
        w.Begin(c.form);
        w.Raw(c.payload);
        w.End();
        w.End();
        w.End();
        WriteMeshObject(w, "A", triangleMesh("M"));
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_FLOAT_EQ(model.Objects[0]->Material.Shininess, c.expected);
}

// An integer percent p gives 128 x (1 - p/100), clamped at 0 so 200 gives 0, and a float is read
// as a fraction, so 0.5 gives 64. A one-byte integer or an unknown form leaves the shininess at 0,
// unlike 0 percent, which gives 128.
INSTANTIATE_TEST_SUITE_P(Forms, ShininessForm,
                         ::testing::Values(FormCase{"zero", kPercentInt, {0, 0}, 128.0f},
                                           FormCase{"fifty", kPercentInt, {50, 0}, 64.0f},
                                           FormCase{"hundred", kPercentInt, {100, 0}, 0.0f},
                                           FormCase{"aboveHundredClamps", kPercentInt, {200, 0}, 0.0f},
                                           FormCase{"floatFraction", kPercentF, floats({0.5f}), 64.0f},
                                           FormCase{"floatZero", kPercentF, floats({0.0f}), 128.0f},
                                           FormCase{"longIntFromStart", kPercentInt, {50, 0, 1, 1}, 64.0f},
                                           FormCase{"shortIntLeavesIt", kPercentInt, {50}, 0.0f},
                                           FormCase{"unknownFormLeavesIt", 0x0032, {50, 0}, 0.0f}),
                         ByLabel());
