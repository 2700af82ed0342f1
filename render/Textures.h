// Texture maps: a BMP, JPEG or TGA file turned into a GL texture of the current context.
// path is the map's name as the scene gives it and appears in the messages; file is where it is
// opened (the same path with the platform's separator, see TGlTextureService).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

class IMessageSink;
struct TDecodedMap;

// By the last four characters, upper-cased: ".BMP", ".JPG", ".TGA"; anything else fails silently.
bool LoadMapFile(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                 IMessageSink& messages);
bool LoadBitmapMap(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                   IMessageSink& messages);
bool LoadJpegMap(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                 IMessageSink& messages);
bool LoadTargaMap(const std::string& path, const std::filesystem::path& file, std::uint32_t& textureId,
                  IMessageSink& messages);

// One new texture, left bound: modulate, linear filters, mipmaps built by GLU. format is GL_RGB or
// GL_RGBA; rows start at multiples of 4 bytes (the GL default unpacking alignment).
std::uint32_t MakeGLTexture(std::uint16_t width, std::uint16_t height, std::uint32_t format,
                            const std::uint8_t* pixels);
std::uint32_t MakeGLTexture(const TDecodedMap& map);
