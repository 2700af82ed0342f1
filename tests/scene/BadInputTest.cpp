// Broken scene files: the reader stays inside its buffer, keeps what it read and returns normally.
#include <gtest/gtest.h>

#include <cstring>

#include "LittleEndian.h"
#include "SceneFixture.h"

using namespace chunk3ds;

namespace {

// Every chunk kind the reader handles, in one small file.
std::vector<std::uint8_t> richScene() {
    // Three objects come out, the textured mesh, the camera and the second mesh, as the later
    // tests count them; the file also holds a material with a map, smoothing groups and a mesh
    // matrix.
    return scene([](TChunkWriter& w) {
        WriteMaterial(w, {"Stone", {1, 2, 3}, {200, 100, 50}, {9, 9, 9}, 30, "STONE.JPG"});
        TMeshData mesh;
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
        mesh.faces = {{0, 1, 2}, {0, 2, 3}};
        mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh.materialName = "Stone";
        mesh.smoothingGroups = {1, 1};
        mesh.meshMatrix = true;
        WriteMeshObject(w, "1RRock", mesh);
        WriteCameraObject(w, "Camera01", 0.5f);
        WriteMeshObject(w, "2BDam", triangleMesh("Stone"));
    });
}

// Offset of the first occurrence of a chunk id followed by a plausible length.
std::size_t findChunk(const std::vector<std::uint8_t>& bytes, std::uint16_t id, std::size_t from = 0) {
    // Tries every byte offset, not only chunk boundaries, and needs a whole 6-byte header at i;
    // the id is compared low byte first.
    for (std::size_t i = from; i + 6 <= bytes.size(); ++i) {
        const std::uint32_t length = LoadU32(bytes.data() + i + 2);
        // A length between 6 (a bare header) and the bytes left from i filters out most chance
        // matches; i + 6 <= size keeps the subtraction from wrapping.
        if (bytes[i] == (id & 0xFF) && bytes[i + 1] == (id >> 8) && length >= 6 && length <= bytes.size() - i)
            return i;
    }
    ADD_FAILURE() << "chunk " << std::hex << id << " not found";
    // Returns 0 after recording the failure, so the caller still gets an offset inside the buffer.
    return 0;
}

void setLength(std::vector<std::uint8_t>& bytes, std::size_t chunk, std::uint32_t length) {
    // Writes the length little-endian into the 4 bytes after the id: 0xFFFFFFF0 becomes F0 FF FF
    // FF.
    for (int i = 0; i < 4; ++i)
        bytes[chunk + 2 + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

// Every model the reader leaves must be safe to draw.
void expectDrawable(const T3DModel& model) {
    // Every loaded model is held to these checks: each array as long as its count, every face
    // index below the vertex count, a textured object with at least one coordinate per vertex, and
    // names of at most 255 bytes.
    for (const auto& object : model.Objects) {
        EXPECT_EQ(object->Vertices.size(), static_cast<std::size_t>(object->VertexCount));
        EXPECT_EQ(object->Normals.size(), static_cast<std::size_t>(object->VertexCount));
        EXPECT_EQ(object->Faces.size(), static_cast<std::size_t>(object->FaceCount));
        EXPECT_EQ(object->TexCoords.size(), static_cast<std::size_t>(object->TexCoordCount));
        for (const Face& f : object->Faces) {
            EXPECT_LT(f.A, static_cast<std::uint32_t>(object->VertexCount));
            EXPECT_LT(f.B, static_cast<std::uint32_t>(object->VertexCount));
            EXPECT_LT(f.C, static_cast<std::uint32_t>(object->VertexCount));
        }
        if (object->Material.HasTexture) {
            EXPECT_GE(object->TexCoordCount, object->VertexCount);
        }
        EXPECT_LE(object->Name.size(), 255u);
    }
}

} // namespace

class BadInput : public SceneFixture {};

TEST_F(BadInput, EveryPrefixOfAValidFileLoadsWithoutReadingPastIt) {
    // Marks the map path as one the fixture's texture service finds, so the material's map loads
    // and the model has textured objects.
    textures.Present["0_ModMaps\\STONE.JPG"] = true;
    const auto full = richScene();
    ASSERT_TRUE(load(full));
    const int fullObjects = model.ObjectCount();
    ASSERT_EQ(fullObjects, 3);
    // n runs from 0 to one byte short of the file, so every cut is tried, including an empty file.
    for (std::size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE(n);
        const std::vector<std::uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        // The schedule file is removed so that each load starts like the first one.
        std::filesystem::remove(schedulePath());
        const bool loaded = load(prefix);
        // With fewer than 6 bytes, load returns false; from 6 bytes on it returns true, whatever
        // follows.
        EXPECT_EQ(loaded, n >= 6); // the main chunk header is all it needs
        // A prefix may lose objects but never gains any.
        EXPECT_LE(model.ObjectCount(), fullObjects);
        expectDrawable(model);
    }
}

TEST_F(BadInput, AnyOverwrittenByteLoadsSafely) {
    // Every length, count, index and name byte in turn becomes 0x00, 0x80 and 0xFF.
    textures.Present["0_ModMaps\\STONE.JPG"] = true;
    const auto valid = richScene();
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // 0x00, 0x80 and 0xFF give small, middle and largest values in lengths and counts, and end
        // or stretch names.
        for (std::uint8_t value : {0x00, 0x80, 0xFF}) {
            SCOPED_TRACE(::testing::Message() << at << " = " << int(value));
            auto bytes = valid;
            bytes[at] = value;
            std::filesystem::remove(schedulePath());
            // The result is not checked, since either outcome is allowed; only the model left
            // behind is checked.
            load(bytes);
            expectDrawable(model);
        }
    }
}

TEST_F(BadInput, TruncatedFileKeepsTheObjectsBeforeTheCut) {
    auto bytes = richScene();
    // The first object chunk after the camera chunk belongs to the second mesh, named 2BDam.
    const std::size_t lastObject = findChunk(bytes, kObject, findChunk(bytes, kCamera));
    bytes.resize(lastObject + 6 + 3); // the last object's header and part of its name
    ASSERT_TRUE(load(bytes));
    ASSERT_EQ(model.ObjectCount(), 3);
    EXPECT_EQ(model.Objects[0]->FaceCount, 2);
    EXPECT_EQ(model.Objects[1]->Name, "Camera01");
    EXPECT_EQ(model.Objects[2]->Name, "2BD"); // the name ends where the file does
    // Nothing of its mesh was read, so the object has no vertices.
    EXPECT_EQ(model.Objects[2]->VertexCount, 0);
}

struct LengthCase {
    const char* label;
    std::uint16_t chunk; // the chunk whose length is broken (first occurrence)
    // The value written into that chunk's length field.
    std::uint32_t length;
    int objects;          // objects in the model afterwards
    int firstObjectFaces; // FaceCount of the first object
};

class BrokenLength : public SceneFixture, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(BrokenLength, NeverLoopsAndKeepsWhatCameBefore) {
    const LengthCase& c = GetParam();
    auto bytes = richScene();
    setLength(bytes, findChunk(bytes, c.chunk), c.length);
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(model.ObjectCount(), c.objects);
    if (c.objects > 0) {
        EXPECT_EQ(model.Objects[0]->FaceCount, c.firstObjectFaces);
    }
    expectDrawable(model);
}

// A zero main, editor or material length, or an object length of 5, leaves no objects; a zero
// trimesh or faces length keeps all three objects, but the first has no faces. Lengths past the
// parent are cut to it: a huge object length makes the first object swallow the rest, leaving one;
// a huge vertex length takes the first mesh's faces; a huge material length swallows the editor's
// objects.
INSTANTIATE_TEST_SUITE_P(
    Lengths, BrokenLength,
    ::testing::Values(
        // Below the header size: the walk of the parent ends there.
        LengthCase{"mainZero", kMain, 0, 0, 0}, LengthCase{"editorZero", kEditor, 0, 0, 0},
        LengthCase{"materialZero", kMaterial, 0, 0, 0}, LengthCase{"objectFive", kObject, 5, 0, 0},
        LengthCase{"trimeshZero", kTriMesh, 0, 3, 0}, LengthCase{"facesZero", kFaces, 0, 3, 0},
        LengthCase{"smoothingZero", kSmoothGroups, 0, 3, 2},
        // Past the end of the parent or the file: read as far as the parent goes.
        LengthCase{"mainHuge", kMain, 0xFFFFFFFF, 3, 2}, LengthCase{"objectHuge", kObject, 0xFFFFFFFF, 1, 2},
        LengthCase{"verticesHugeTakeTheMesh", kVertices, 0xFFFFFFFF, 3, 0},
        LengthCase{"facesHuge", kFaces, 0x7FFFFFFF, 3, 2},
        LengthCase{"materialHuge", kMaterial, 0x80000000, 0, 0},
        LengthCase{"mapFileHuge", kMapFile, 0xFFFFFFF0, 3, 2}),
    ByLabel());

TEST_F(BadInput, ZeroLengthSubChunkInsideAColourEndsOnlyThatMaterialsWalk) {
    const auto bytes = scene([](TChunkWriter& w) {
        // A material whose diffuse colour holds a Color24 chunk with length 0.
        w.Begin(kMaterial);
        w.Begin(kMatName);
        w.CString("M");
        w.End();
        w.Begin(kMatDiffuse);
        w.Begin(kColor24);
        w.EndWithLength(0);
        w.End();
        w.End();
        WriteMeshObject(w, "A", triangleMesh("M"));
    });
    ASSERT_TRUE(load(bytes));
    ASSERT_EQ(model.ObjectCount(), 1);
    // The name read before the broken colour is kept, and the mesh after the material still finds
    // it.
    EXPECT_EQ(model.Objects[0]->Material.Name, "M");
}

// A count that promises more records than the chunk holds reads the whole records there.
struct CountCase {
    const char* label;
    std::uint16_t chunk;
    // Bytes in one record of the chunk under test.
    int recordSize;
    int present; // whole records written after the count
};

class ShortRecords : public SceneFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ShortRecords, CountBecomesTheRecordsPresent) {
    const CountCase& c = GetParam();
    const auto bytes = scene([&](TChunkWriter& w) {
        w.Begin(kObject);
        w.CString("A");
        w.Begin(kTriMesh);
        // Three vertices come first unless vertices are the chunk under test, so face indices 0 to
        // 2 have something to name.
        if (c.chunk != kVertices) {
            w.Begin(kVertices);
            w.U16(3);
            for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
                w.F32(f);
            w.End();
        }
        w.Begin(c.chunk);
        // The count promises 65535 records, but only present of them follow.
        w.U16(65535);
        // Writes present * recordSize / 2 16-bit words: faces give 4 * 8 / 2 = 16 words cycling 0,
        // 1, 2, so every face index stays below 3.
        for (int i = 0; i < c.present * c.recordSize / 2; ++i)
            w.U16(i % 3 == 0 ? 0 : static_cast<std::uint16_t>(i % 3));
        w.U8(0xEE); // part of one more record
        w.End();
        w.End();
        w.End();
        // This object shows that the reader goes on at the next chunk after the short one.
        WriteMeshObject(w, "After", triangleMesh());
    });
    ASSERT_TRUE(load(bytes));
    ASSERT_EQ(model.ObjectCount(), 2);
    const T3DObject& a = *model.Objects[0];
    if (c.chunk == kVertices) {
        EXPECT_EQ(a.VertexCount, c.present);
    }
    if (c.chunk == kFaces) {
        EXPECT_EQ(a.Faces.size(), static_cast<std::size_t>(c.present));
    }
    if (c.chunk == kTexCoords) {
        EXPECT_EQ(a.TexCoordCount, c.present);
    }
    EXPECT_EQ(model.Objects[1]->FaceCount, 1);
    expectDrawable(model);
}

INSTANTIATE_TEST_SUITE_P(Counts, ShortRecords,
                         ::testing::Values(CountCase{"vertices", kVertices, 12, 5},
                                           CountCase{"faces", kFaces, 8, 4},
                                           CountCase{"texCoords", kTexCoords, 8, 2},
                                           CountCase{"noVertices", kVertices, 12, 0}),
                         ByLabel());

// The count says one vertex, but the chunk holds six floats, two vertices' worth.
TEST_F(BadInput, VertexChunkLongerThanItsCountIsSkippedWhole) {
    const auto bytes = scene([](TChunkWriter& w) {
        w.Begin(kObject);
        w.CString("A");
        w.Begin(kTriMesh);
        w.Begin(kVertices);
        w.U16(1);
        for (int i = 0; i < 6; ++i)
            w.F32(5.0f);
        w.End();
        w.End();
        w.End();
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(model.Objects[0]->VertexCount, 1);
    // Only one vertex is read, so the bounds have zero width; the extra floats are skipped with
    // their chunk.
    EXPECT_FLOAT_EQ(model.Objects[0]->BoundsSize.X, 0);
}

TEST_F(BadInput, FacesNamingMissingVerticesAreDropped) {
    const auto bytes = scene([](TChunkWriter& w) {
        TMeshData mesh = triangleMesh();
        // Indices 3 and 65535 lie past the mesh's vertices; the faces that name them are dropped
        // and the others keep their order.
        mesh.faces = {{0, 1, 2}, {0, 1, 3}, {65535, 0, 1}, {2, 1, 0}};
        WriteMeshObject(w, "A", mesh);
    });
    ASSERT_TRUE(load(bytes));
    const T3DObject& a = *model.Objects[0];
    ASSERT_EQ(a.FaceCount, 2);
    EXPECT_EQ(a.Faces[0].C, 2u);
    EXPECT_EQ(a.Faces[1].A, 2u);
    expectDrawable(model);
}

TEST_F(BadInput, FacesBeforeTheirVerticesAreCheckedAgainstTheFinalVertexList) {
    const auto bytes = scene([](TChunkWriter& w) {
        w.Begin(kObject);
        w.CString("A");
        w.Begin(kTriMesh);
        w.Begin(kFaces);
        w.U16(1);
        // Three vertex indices and a flags word.
        for (std::uint16_t v : {0, 1, 2, 0})
            w.U16(v);
        w.End();
        w.Begin(kVertices);
        w.U16(3);
        for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
            w.F32(f);
        w.End();
        w.End();
        w.End();
    });
    ASSERT_TRUE(load(bytes));
    // The face is checked only after the later vertex chunk is read, so it is kept.
    EXPECT_EQ(model.Objects[0]->FaceCount, 1);
}

struct TexCoordCase {
    const char* label;
    bool textured;
    int texCoords;
    int expectCount;
};

class TexCoordPadding : public SceneFixture, public ::testing::WithParamInterface<TexCoordCase> {};

// A textured object gets coordinates padded with (0, 0) up to its vertex count and keeps any extra
// ones; an untextured object keeps exactly what the file held.
TEST_P(TexCoordPadding, TexturedObjectsGetOneCoordinatePerVertex) {
    const TexCoordCase& c = GetParam();
    textures.Present["0_ModMaps\\T.BMP"] = true;
    const auto bytes = scene([&](TChunkWriter& w) {
        // An empty map name gives a material without a texture.
        WriteMaterial(w, {"M", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, c.textured ? "T.BMP" : ""});
        TMeshData mesh = triangleMesh("M");
        for (int i = 0; i < c.texCoords; ++i)
            mesh.texCoords.push_back({0.5f, 0.25f});
        WriteMeshObject(w, "A", mesh);
    });
    ASSERT_TRUE(load(bytes));
    const T3DObject& a = *model.Objects[0];
    EXPECT_EQ(a.Material.HasTexture, c.textured);
    EXPECT_EQ(a.TexCoordCount, c.expectCount);
    ASSERT_EQ(a.TexCoords.size(), static_cast<std::size_t>(c.expectCount));
    for (int i = 0; i < c.expectCount; ++i) {
        const bool read = i < c.texCoords;
        EXPECT_FLOAT_EQ(a.TexCoords[i].U, read ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(a.TexCoords[i].V, read ? 0.25f : 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Coordinates, TexCoordPadding,
                         ::testing::Values(TexCoordCase{"texturedNone", true, 0, 3},
                                           TexCoordCase{"texturedFewer", true, 1, 3},
                                           TexCoordCase{"texturedMore", true, 5, 5},
                                           TexCoordCase{"untexturedFewerUnchanged", false, 1, 1}),
                         ByLabel());

TEST_F(BadInput, NameWithoutTerminatorEndsWithItsChunk) {
    const auto bytes = scene([](TChunkWriter& w) {
        w.Begin(kObject);
        // Raw writes the name with no zero byte after it.
        w.Raw(std::string_view("NoZero"));
        w.End();
        WriteMeshObject(w, "Next", triangleMesh());
    });
    ASSERT_TRUE(load(bytes));
    ASSERT_EQ(model.ObjectCount(), 2);
    // The name stops at the end of its chunk, and the next object is read whole.
    EXPECT_EQ(model.Objects[0]->Name, "NoZero");
    EXPECT_EQ(model.Objects[1]->Name, "Next");
}

TEST_F(BadInput, MaterialNameWithoutTerminatorStillMatches) {
    const auto bytes = scene([](TChunkWriter& w) {
        w.Begin(kMaterial);
        // The colour comes before the name, and red 255 becomes 1.0 in Diffuse.
        w.Begin(kMatDiffuse);
        w.Begin(kColor24);
        w.U8(255);
        w.U8(0);
        w.U8(0);
        w.End();
        w.End();
        w.Begin(kMatName);
        w.Raw(std::string_view("Mat"));
        w.End();
        w.End();
        WriteMeshObject(w, "A", triangleMesh("Mat"));
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(model.Objects[0]->Material.Name, "Mat");
    EXPECT_FLOAT_EQ(model.Objects[0]->Material.Diffuse.Color[0], 1.0f);
}

TEST_F(BadInput, LongNamesKeep255BytesAndStillMatch) {
    // 301 bytes, so the 'X' lies past the 255 that are kept.
    const std::string longObject = std::string(300, 'o') + "X";
    const std::string longMaterial = std::string(260, 'm');
    const auto bytes = scene([&](TChunkWriter& w) {
        WriteMaterial(w, {longMaterial, {0, 0, 0}, {255, 0, 0}, {0, 0, 0}, 0, ""});
        WriteMeshObject(w, longObject, triangleMesh(longMaterial));
    });
    ASSERT_TRUE(load(bytes));
    const T3DObject& a = *model.Objects[0];
    // The same 255 bytes are what the schedule file's first line starts with, followed by ';'.
    EXPECT_EQ(a.Name, std::string(255, 'o'));
    EXPECT_EQ(a.FaceCount, 1); // the mesh after the over-long name is still read
    EXPECT_EQ(a.Material.Name, std::string(255, 'm'));
    EXPECT_FLOAT_EQ(a.Material.Diffuse.Color[0], 1.0f);
    // The schedule line holds the kept name.
    EXPECT_EQ(readFile(schedulePath()).substr(0, 256), std::string(255, 'o') + ";");
}

TEST_F(BadInput, FaceCountLargerThanTheListSwallowsItsSubChunks) {
    const auto bytes = scene([](TChunkWriter& w) {
        WriteMaterial(w, {"M", {0, 0, 0}, {255, 0, 0}, {0, 0, 0}, 0, ""});
        w.Begin(kObject);
        w.CString("A");
        w.Begin(kTriMesh);
        w.Begin(kVertices);
        w.U16(3);
        for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
            w.F32(f);
        w.End();
        w.Begin(kFaces);
        w.U16(3); // one face written
        for (std::uint16_t v : {0, 1, 2, 7})
            w.U16(v);
        // This group's 6-byte header and the "M" with its zero byte make 8 bytes, one face record
        // of four words.
        w.Begin(kFaceMaterial); // 8 bytes of this group are taken as the second face
        w.CString("M");
        w.U16(0);
        w.End();
        w.End();
        w.End();
        w.End();
    });
    ASSERT_TRUE(load(bytes));
    const T3DObject& a = *model.Objects[0];
    // The group's header was read as a second face; it names vertex 0x4130 and is dropped.
    EXPECT_EQ(a.FaceCount, 1);
    // The face-material group was used up as face data, so the object gets no material.
    EXPECT_EQ(a.Material.Name, "");
    expectDrawable(model);
}

// Bytes past the main chunk's length are never walked.
TEST_F(BadInput, GarbageAfterTheMainChunkIsIgnored) {
    auto bytes = richScene();
    for (int i = 0; i < 5; ++i)
        bytes.push_back(0xAB);
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(model.ObjectCount(), 3);
}

TEST_F(BadInput, TrailingBytesShorterThanAHeaderEndTheWalk) {
    const auto bytes = scene([](TChunkWriter& w) {
        WriteMeshObject(w, "A", triangleMesh());
        // 3 bytes, short of a 6-byte header.
        w.Raw(std::string_view("\x00\x40\x09", 3)); // half a header
    });
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(model.ObjectCount(), 1);
}

TEST_F(BadInput, NestingIsWalkedToAFixedDepthAndNoFurther) {
    // At 30 levels the deep mesh is still read; at 100000 the walk stops before reaching it, and
    // the shallow mesh one level under main is still found.
    for (int levels : {30, 100000}) {
        TChunkWriter w;
        w.Begin(kMain);
        for (int i = 0; i < levels; ++i)
            w.Begin(kEditor);
        WriteMeshObject(w, "Deep", triangleMesh());
        for (int i = 0; i < levels; ++i)
            w.End();
        WriteMeshObject(w, "Shallow", triangleMesh());
        w.End();
        // The fixture's model is reloaded in each round, so the count reflects only this file.
        ASSERT_TRUE(load(w.Take()));
        ASSERT_EQ(model.ObjectCount(), levels == 30 ? 2 : 1);
        EXPECT_EQ(model.Objects.back()->Name, "Shallow");
    }
}
