#include "T3DModel.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <span>

#include "ScheduleBinding.h"
#include "TChunk.h"
#include "TextFormats.h"

namespace {
constexpr std::uint16_t kMain = 0x4D4D;

// The whole file in a buffer of exactly its size, left uninitialised before the read (zeroing
// tens of megabytes first cost a tenth of the load). False when it cannot be read or is larger
// than a chunk length can describe; every byte of the buffer is then ignored.
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<const std::uint8_t> view() const { return {data.get(), size}; }
};

bool readWholeFile(const std::string& path, FileBytes& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(INT32_MAX)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.size = static_cast<std::size_t>(size);
    bytes.data.reset(new std::uint8_t[bytes.size]);
    const std::size_t got = bytes.size == 0 ? 0 : std::fread(bytes.data.get(), 1, bytes.size, file);
    const bool ok = got == bytes.size && !std::ferror(file);
    std::fclose(file);
    return ok;
}
} // namespace

T3DModel::T3DModel(TDateTime defaultDate) : DefaultDate(defaultDate) {}

T3DModel::~T3DModel() {
    Clear();
    EndLoad();
}

bool T3DModel::LoadFromFile(const std::string& sceneFile, const std::string& scheduleFile,
                            IProgressGauge& gauge, IMessageSink& messages, ITextureService& textures) {
    Clear();
    textures_ = &textures;
    gauge.SetProgress(1);
    FileBytes bytes;
    if (!readWholeFile(NativePath(sceneFile), bytes)) {
        EndLoad();
        return false;
    }
    TChunk root(this, bytes.view());
    root.ReadHeader();
    if (root.BytesRead < kChunkHeaderSize || root.ID != kMain) {
        EndLoad();
        return false;
    }
    TScheduleBinding schedule(scheduleFile, messages, CurrentYear());
    TLoadContext context{gauge, messages, textures, schedule};
    root.ProcessChunks(root, context);
    // The objects hold copies of all they need: the file's bytes go before the normals are
    // made, which lowers the peak and lets the normals reuse the buffer's pages.
    bytes.data.reset();
    PrepareObjects(gauge);
    EndLoad();
    return true;
}

void T3DModel::Clear() {
    // Objects sharing a material share its texture name: each name is deleted once.
    std::set<std::uint32_t> names;
    for (const auto& object : Objects)
        if (object->Material.HasTexture) names.insert(object->Material.TextureId);
    Objects.clear();
    if (textures_)
        for (std::uint32_t name : names)
            textures_->DeleteTexture(name);
    Materials.clear();
}

TMaterial* T3DModel::AddMaterial() {
    Materials.push_back(std::make_unique<TMaterial>());
    return Materials.back().get();
}

T3DObject* T3DModel::AddObject() {
    auto object = std::make_unique<T3DObject>(DefaultDate);
    object->Number = ObjectCount() + 1;
    Objects.push_back(std::move(object));
    return Objects.back().get();
}

void T3DModel::PrepareObjects(IProgressGauge& gauge) {
    for (const auto& object : Objects) {
        gauge.StepIt();
        object->MakeDrawable();
        object->PrepareNormals();
    }
}

void T3DModel::EndLoad() {
    // A map loaded for a material that no object took would otherwise stay in GL for good.
    if (textures_) {
        std::set<std::uint32_t> taken;
        for (const auto& object : Objects)
            if (object->Material.HasTexture) taken.insert(object->Material.TextureId);
        std::set<std::uint32_t> orphans;
        for (const auto& material : Materials)
            if (material->HasTexture && !taken.contains(material->TextureId))
                orphans.insert(material->TextureId);
        for (std::uint32_t name : orphans)
            textures_->DeleteTexture(name);
    }
    Materials.clear();
}

void T3DModel::SelectObject(int number) {
    for (const auto& object : Objects)
        object->Selected = object->Number == number && number >= 1;
}
