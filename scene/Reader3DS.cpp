// The walkers of the 3DS reader, one per level of the chunk tree, and the load that runs them.
// The cursor (TChunk.cpp) knows bytes; what the chunks mean is decided here.
#include "Reader3DS.h"

#include <algorithm>
#include <climits>
#include <span>

#include "ChunkIds.h"
#include "LittleEndian.h"
#include "LoadServices.h"
#include "SceneFiles.h"
#include "ScheduleBinding.h"
#include "T3DModel.h"
#include "T3DObject.h"
#include "TChunk.h"
#include "TMaterial.h"
#include "TextFormats.h"
#include "WholeFile.h"

using namespace chunk3ds;

namespace {

// --- main level ------------------------------------------------------------------------------

constexpr std::uint32_t kHighestVersion = 3;

// The first four payload bytes as a little-endian value (fewer bytes: the missing ones are 0);
// the rest of the chunk is skipped.
std::uint32_t readLeadingU32(TChunk& chunk) {
    std::uint8_t bytes[4] = {0, 0, 0, 0};
    const auto n = static_cast<std::size_t>(std::min<std::int32_t>(chunk.Remaining(), 4));
    chunk.ReadBytes(bytes, n);
    chunk.Skip();
    return LoadU32(bytes);
}

// --- object level ----------------------------------------------------------------------------

constexpr std::int32_t kVertexSize = 12;
constexpr std::int32_t kFaceSize = 8;
constexpr std::int32_t kTexCoordSize = 8;

// A 16-bit count, limited to the whole records the chunk still holds; cut when the stored
// count was larger.
struct RecordCount {
    std::int32_t count;
    bool cut;
};

RecordCount readCount(TChunk& chunk, std::int32_t recordSize) {
    std::uint16_t count = 0;
    chunk.ReadU16(count);
    const std::int32_t fit = chunk.Remaining() / recordSize;
    return {std::min<std::int32_t>(count, fit), count > fit};
}

// The records of a counted array as one view; the count is already limited to what is there.
std::span<const std::uint8_t> readRecords(TChunk& chunk, std::int32_t count, std::int32_t recordSize) {
    std::span<const std::uint8_t> bytes;
    chunk.ReadSpan(static_cast<std::size_t>(count) * static_cast<std::size_t>(recordSize), bytes);
    return bytes;
}

// --- material level --------------------------------------------------------------------------

constexpr float kByteToUnit = 1.0f / 255.0f; // the float nearest to 1/255

// Only the first sub-chunk of a colour or percentage chunk is read here; what follows it (the
// gamma-corrected copy 0x0012 or 0x0013) is met and skipped by the material walker.
void readColor(TChunk& chunk, TMaterialProperties& target) {
    TChunk form = chunk.Child();
    form.ReadHeader();
    if (!form.HeaderIsSound()) {
        chunk.Skip();
        return;
    }
    if (form.ID == kColor24 || form.ID == kLinColor24) {
        std::uint8_t rgb[3];
        if (form.ReadBytes(rgb, 3))
            target.Color = {rgb[0] * kByteToUnit, rgb[1] * kByteToUnit, rgb[2] * kByteToUnit, 1.0f};
    } else if (form.ID == kColorF || form.ID == kLinColorF) {
        float r = 0, g = 0, b = 0;
        if (form.ReadF32(r) && form.ReadF32(g) && form.ReadF32(b)) target.Color = {r, g, b, 1.0f};
    } // another form leaves the colour as it was
    form.Skip();
    chunk.AddBytesRead(form.BytesRead);
}

void readShininess(TChunk& chunk, float& shininess) {
    TChunk form = chunk.Child();
    form.ReadHeader();
    if (!form.HeaderIsSound()) {
        chunk.Skip();
        return;
    }
    double percent = -1;
    if (form.ID == kPercentInt) {
        std::uint16_t p = 0;
        if (form.ReadU16(p)) percent = p;
    } else if (form.ID == kPercentF) {
        // The float form holds a fraction (1.0 is 100 %), as the files that use it show.
        float f = 0;
        if (form.ReadF32(f)) percent = static_cast<double>(f) * 100.0;
    }
    if (percent >= 0) {
        // 0 % is the GL maximum exponent 128, 100 % is 0; beyond 100 % GL would refuse it.
        const double value = 128.0 - percent * 1.28;
        shininess = static_cast<float>(value < 0 ? 0 : value);
    }
    form.Skip();
    chunk.AddBytesRead(form.BytesRead);
}

} // namespace

void T3DModel::beginLoad(IProgressGauge& gauge, ITextureService& textures) {
    Clear();
    textures_ = &textures;
    gauge.SetProgress(1);
}

bool T3DModel::walkScene(std::span<const std::uint8_t> scene, TLoadContext& context) {
    TChunk root(this, scene);
    root.ReadHeader();
    if (root.BytesRead < kChunkHeaderSize || root.ID != kMain) {
        EndLoad();
        return false;
    }
    root.ProcessChunks(root, context);
    return true;
}

bool T3DModel::LoadFromFile(const std::string& sceneFile, const std::string& scheduleFile,
                            IProgressGauge& gauge, IMessageSink& messages, ITextureService& textures,
                            TScheduleAccess scheduleAccess) {
    beginLoad(gauge, textures);
    // A chunk length cannot describe a larger file.
    TFileBytes bytes;
    if (!ReadWholeFile(FileSystemPath(sceneFile), bytes, INT32_MAX)) {
        EndLoad();
        return false;
    }
    TScheduleBinding schedule(scheduleFile, messages, CurrentYear(), scheduleAccess);
    TLoadContext context{gauge, messages, textures, schedule};
    if (!walkScene(bytes.View(), context)) return false;
    // The objects hold copies of all they need: the file's bytes go before the normals are
    // made, which lowers the peak and lets the normals reuse the buffer's pages.
    bytes.Data.reset();
    PrepareObjects(gauge);
    EndLoad();
    return true;
}

bool T3DModel::LoadFromBytes(std::span<const std::uint8_t> scene, TScheduleBinding& schedule,
                             IProgressGauge& gauge, IMessageSink& messages, ITextureService& textures) {
    beginLoad(gauge, textures);
    TLoadContext context{gauge, messages, textures, schedule};
    if (!walkScene(scene, context)) return false;
    PrepareObjects(gauge);
    EndLoad();
    return true;
}

void TChunk::ProcessChunks(TChunk& parent, TLoadContext& context) {
    parent.ForEachChild([&](TChunk& child) {
        switch (child.TooDeep() ? 0 : child.ID) {
        case kVersion:
            if (readLeadingU32(child) > kHighestVersion)
                context.messages.ShowMessage("Unsupported file version.", "Warning");
            break;
        case kEditor: {
            // The mesh version is the editor's first sub-chunk; its value is not used. Only a
            // real 0x3D3E is taken as such: files without one start straight with materials.
            TChunk version = child.Child();
            version.ReadHeader();
            if (version.HeaderIsSound() && version.ID == kMeshVersion) {
                readLeadingU32(version);
                child.AddBytesRead(version.BytesRead);
            }
            context.schedule.CheckFile();
            ProcessChunks(child, context);
            break;
        }
        case kObject: {
            T3DObject* object = Model->AddObject();
            object->Name = child.ReadName();
            context.schedule.Bind(*object, Model->DefaultDate);
            context.gauge.StepIt();
            object->ReadMeshChunks(child);
            break;
        }
        case kMaterial:
            Model->AddMaterial()->ReadChunks(child, context.textures);
            break;
        default: // 0xB000 keyframer and everything else
            child.Skip();
            break;
        }
    });
}

void T3DObject::ReadMeshChunks(TChunk& chunk) {
    chunk.ForEachChild([&](TChunk& child) {
        switch (child.TooDeep() ? 0 : child.ID) {
        case kTriMesh:
            ReadMeshChunks(child);
            break;
        case kVertices: {
            VertexCount = readCount(child, kVertexSize).count;
            const auto bytes = readRecords(child, VertexCount, kVertexSize);
            Vertices.clear();
            Vertices.reserve(static_cast<std::size_t>(VertexCount));
            for (std::size_t k = 0; k < bytes.size(); k += kVertexSize) {
                const std::uint8_t* p = bytes.data() + k;
                // x, y, z in the file, whose Z is up; ours is Y
                Vertices.push_back({LoadF32(p), LoadF32(p + 8), -LoadF32(p + 4)});
            }
            if (!Vertices.empty()) {
                BoundsMax = BoundsMin = Vertices.front();
                for (const Vector3& v : Vertices) {
                    BoundsMax = {std::max(BoundsMax.X, v.X), std::max(BoundsMax.Y, v.Y),
                                 std::max(BoundsMax.Z, v.Z)};
                    BoundsMin = {std::min(BoundsMin.X, v.X), std::min(BoundsMin.Y, v.Y),
                                 std::min(BoundsMin.Z, v.Z)};
                }
            }
            BoundsSize = BoundsMax - BoundsMin;
            child.Skip();
            break;
        }
        case kFaces: {
            const RecordCount faces = readCount(child, kFaceSize);
            FaceCount = faces.count;
            const auto bytes = readRecords(child, FaceCount, kFaceSize);
            Faces.clear();
            Faces.reserve(static_cast<std::size_t>(FaceCount));
            for (std::size_t k = 0; k < bytes.size(); k += kFaceSize) {
                const std::uint8_t* p = bytes.data() + k;
                // a, b, c, then the edge visibility flags, which are not used
                Faces.push_back({LoadU16(p), LoadU16(p + 2), LoadU16(p + 4)});
            }
            // The face list's own sub-chunks (material groups, smoothing) are left for this
            // walker to meet as its next chunks. A count that ran past the chunk left no room
            // for them.
            if (faces.cut) child.Skip();
            break;
        }
        case kFaceMaterial: {
            Material.Name = child.ReadName();
            for (const auto& candidate : chunk.Model->Materials) {
                if (candidate->Name == Material.Name) {
                    Material.CopyFrom(*candidate);
                    break;
                }
            }
            child.Skip(); // the group's face indices
            break;
        }
        case kTexCoords: {
            TexCoordCount = readCount(child, kTexCoordSize).count;
            const auto bytes = readRecords(child, TexCoordCount, kTexCoordSize);
            TexCoords.clear();
            TexCoords.reserve(static_cast<std::size_t>(TexCoordCount));
            for (std::size_t k = 0; k < bytes.size(); k += kTexCoordSize) {
                const std::uint8_t* p = bytes.data() + k;
                TexCoords.push_back({LoadF32(p), LoadF32(p + 4)});
            }
            child.Skip();
            break;
        }
        default:
            child.Skip();
            break;
        }
    });
}

void TMaterial::ReadChunks(TChunk& chunk, ITextureService& textures) {
    chunk.ForEachChild([&](TChunk& child) {
        switch (child.TooDeep() ? 0 : child.ID) {
        case kMatName:
            Name = child.ReadName();
            child.Skip();
            break;
        case kMatAmbient:
            readColor(child, Ambient);
            break;
        case kMatDiffuse:
            readColor(child, Diffuse);
            break;
        case kMatSpecular:
            readColor(child, Specular);
            break;
        case kMatShininess:
            readShininess(child, Shininess);
            break;
        case kMatTexMap:
            ReadChunks(child, textures);
            break;
        case kMapFile:
            if (TextureFile.empty() && !HasTexture) {
                TextureFile = child.ReadName();
                std::uint32_t id = 0;
                HasTexture = textures.LoadMap(MapPath(TextureFile), id);
                if (HasTexture) TextureId = id;
            }
            child.Skip();
            break;
        default:
            child.Skip();
            break;
        }
    });
}
