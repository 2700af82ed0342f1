/*
 * Turns a texture map file into a GL texture. LoadMapFile picks a loader by file extension. Each
 * loader reads the whole file, reports a failure to open it through the message sink, then passes
 * the bytes to its decoder. finish either shows the decoder's message or uploads the decoded
 * pixels through MakeGLTexture, which creates a texture with linear filtering and a full set of
 * mipmaps built by GLU and leaves it bound.
 */
#include "Textures.h"

#include <algorithm>

#include "GlHeaders.h"
#include "LoadServices.h"
#include "MapDecode.h"
#include "WholeFile.h"

namespace {

// On a decode failure the decoder's own text and caption are shown and textureId is left
// unchanged.
bool finish(const TMapDecodeResult& decoded, std::uint32_t& textureId, IMessageSink& messages) {
    if (!decoded.Ok) {
        messages.ShowMessage(decoded.Text, decoded.Caption);
        return false;
    }
    textureId = MakeGLTexture(decoded.Map);
    return true;
}

} // namespace

bool LoadMapFile(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                 IMessageSink& messages) {
    // A name shorter than four characters fails without a message.
    if (path.size() < 4) return false;
    std::string ending = path.substr(path.size() - 4);
    // Upper-cases ASCII letters only, so ".bmp", ".Bmp" and ".BMP" all match.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    if (ending == ".BMP") return LoadBitmapMap(path, file, textureId, messages);
    if (ending == ".JPG") return LoadJpegMap(path, file, textureId, messages);
    if (ending == ".TGA") return LoadTargaMap(path, file, textureId, messages);
    return false;
}

bool LoadBitmapMap(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                   IMessageSink& messages) {
    TFileBytes bytes;
    if (!ReadWholeFile(file, bytes)) {
        messages.ShowMessage("Error opening " + path, MapMessages::kBmpCaption);
        return false;
    }
    return finish(DecodeBitmapMap(bytes.View(), path), textureId, messages);
}

bool LoadJpegMap(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                 IMessageSink& messages) {
    TFileBytes bytes;
    if (!ReadWholeFile(file, bytes)) {
        messages.ShowMessage("Couldn't load JPG - " + MapMessages::Quoted(path), MapMessages::kBmpCaption);
        return false;
    }
    return finish(DecodeJpegMap(bytes.View(), path), textureId, messages);
}

bool LoadTargaMap(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                  IMessageSink& messages) {
    std::error_code error;
    // The error_code overload does not throw; an error while checking is reported as a missing
    // file.
    if (!std::filesystem::exists(file, error)) {
        messages.ShowMessage("File not found  - " + path, MapMessages::kTgaNotFoundCaption);
        return false;
    }
    TFileBytes bytes;
    if (!ReadWholeFile(file, bytes)) {
        // Exists but cannot be read (a folder, no permission): the short-read message.
        messages.ShowMessage("Couldn't read file " + MapMessages::Quoted(path) + ".",
                             MapMessages::kTgaErrorCaption);
        return false;
    }
    return finish(DecodeTargaMap(bytes.View(), path), textureId, messages);
}

std::uint32_t MakeGLTexture(std::uint16_t width, std::uint16_t height, std::uint32_t format,
                            const std::uint8_t* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // RGBA data gets four internal components and everything else three, with the mipmap chain
    // built by gluBuild2DMipmaps.
    if (format == GL_RGBA)
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    return name;
}

std::uint32_t MakeGLTexture(const TDecodedMap& map) {
    // A map with 4 channels is uploaded as RGBA; any other channel count is treated as RGB.
    return MakeGLTexture(map.Width, map.Height, map.Channels == 4 ? GL_RGBA : GL_RGB, map.Pixels.data());
}
