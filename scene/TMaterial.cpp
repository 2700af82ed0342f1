#include "TMaterial.h"

#include <cmath>

#include "LoadServices.h"
#include "TChunk.h"

namespace {
constexpr std::uint16_t kColorF = 0x0010;
constexpr std::uint16_t kColor24 = 0x0011;
constexpr std::uint16_t kLinColor24 = 0x0012;
constexpr std::uint16_t kLinColorF = 0x0013;
constexpr std::uint16_t kPercentInt = 0x0030;
constexpr std::uint16_t kPercentF = 0x0031;
constexpr std::uint16_t kMatName = 0xA000;
constexpr std::uint16_t kMatAmbient = 0xA010;
constexpr std::uint16_t kMatDiffuse = 0xA020;
constexpr std::uint16_t kMatSpecular = 0xA030;
constexpr std::uint16_t kMatShininess = 0xA040;
constexpr std::uint16_t kMatTexMap = 0xA200;
constexpr std::uint16_t kMapFile = 0xA300;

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

void TMaterial::CopyFrom(const TMaterial& source) {
    Name = source.Name;
    TextureFile = source.TextureFile;
    Ambient.Color = source.Ambient.Color;
    Diffuse.Color = source.Diffuse.Color;
    Specular.Color = source.Specular.Color;
    Shininess = source.Shininess;
    HasTexture = source.HasTexture;
    TextureId = source.TextureId;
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
                HasTexture = textures.LoadMap("0_ModMaps\\" + TextureFile, id);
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
