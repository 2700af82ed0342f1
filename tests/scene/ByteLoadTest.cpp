// The load from memory: the same walk as the file load, bound to a schedule given as text.
#include <gtest/gtest.h>

#include <cstring>

#include "SceneFixture.h"
#include "ScheduleBinding.h"

namespace {

const std::string kScheduleText = "1RRock;01/02/2015;28/02/2015;;;P;12,5;3\r\n2BDam;1/3/15;;;;C;7;0,5\n";

std::vector<std::uint8_t> twoObjects() {
    return scene([](TChunkWriter& w) {
        WriteMaterial(w, {"Stone", {1, 2, 3}, {200, 100, 50}, {9, 9, 9}, 30, "STONE.JPG"});
        TMeshData mesh;
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
        mesh.faces = {{0, 1, 2}, {0, 2, 3}, {0, 3, 9}}; // the last names a missing vertex
        mesh.texCoords = {{0, 0}, {1, 0}};              // fewer than the vertices
        mesh.materialName = "Stone";
        WriteMeshObject(w, "1RRock", mesh);
        WriteMeshObject(w, "2BDam", triangleMesh());
    });
}

// The value records have no comparison; equal bits are what the two loads must give.
template <typename T> bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

class ByteLoad : public SceneFixture {};

TEST_F(ByteLoad, GivesWhatTheFileLoadGivesWithTheSameSchedule) {
    textures.Present["0_ModMaps\\STONE.JPG"] = true;
    writeFile(schedulePath(), kScheduleText);
    const auto bytes = twoObjects();
    ASSERT_TRUE(load(bytes));

    T3DModel fromBytes(kReferenceDate);
    TRecordingMessages byteMessages;
    TScheduleBinding schedule((dir.path() / "absent" / "schedule.csv").string(), byteMessages, CurrentYear());
    schedule.UseText(kScheduleText);
    ASSERT_TRUE(fromBytes.LoadFromBytes(bytes, schedule, gauge, byteMessages, textures));

    ASSERT_EQ(fromBytes.ObjectCount(), model.ObjectCount());
    for (int k = 0; k < model.ObjectCount(); ++k) {
        const T3DObject& a = *model.Objects[k];
        const T3DObject& b = *fromBytes.Objects[k];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_TRUE(sameBits(a.Vertices, b.Vertices)) << "Vertices";
        EXPECT_TRUE(sameBits(a.Faces, b.Faces)) << "Faces";
        EXPECT_TRUE(sameBits(a.Normals, b.Normals)) << "Normals";
        EXPECT_TRUE(sameBits(a.TexCoords, b.TexCoords)) << "TexCoords";
        EXPECT_EQ(a.Material.HasTexture, b.Material.HasTexture);
        EXPECT_EQ(a.PlannedStart, b.PlannedStart);
        EXPECT_EQ(a.PlannedEnd, b.PlannedEnd);
        EXPECT_EQ(a.Status, b.Status);
        EXPECT_EQ(a.Volume, b.Volume);
        EXPECT_EQ(a.SecondQuantity, b.SecondQuantity);
    }
    // The schedule values really came from the text, and the drawing fixes ran.
    EXPECT_EQ(fromBytes.Objects[0]->Status, 'P');
    EXPECT_EQ(fromBytes.Objects[0]->PlannedStart, EncodeDate(2015, 2, 1));
    EXPECT_FLOAT_EQ(fromBytes.Objects[1]->SecondQuantity, 0.5f);
    EXPECT_EQ(fromBytes.Objects[0]->FaceCount, 2);
    EXPECT_EQ(fromBytes.Objects[0]->TexCoords.size(), 4u);
    // A text schedule never touches the disk: no message about the missing folder.
    EXPECT_TRUE(byteMessages.Shown.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "absent"));
}

TEST_F(ByteLoad, BytesWithoutTheMainChunkLeaveAnEmptyModel) {
    TScheduleBinding schedule(schedulePath().string(), messages, CurrentYear());
    schedule.UseText(kScheduleText);
    const auto good = twoObjects();
    ASSERT_TRUE(model.LoadFromBytes(good, schedule, gauge, messages, textures));
    ASSERT_EQ(model.ObjectCount(), 2);
    auto bad = good;
    bad[0] = 0x4C; // 0x4D4C: not the main chunk
    EXPECT_FALSE(model.LoadFromBytes(bad, schedule, gauge, messages, textures));
    EXPECT_EQ(model.ObjectCount(), 0);
    EXPECT_FALSE(model.LoadFromBytes({}, schedule, gauge, messages, textures));
}

} // namespace
