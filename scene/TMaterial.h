// A material of the scene: its colours ready for the GL material calls and its texture map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GlConstants.h"

class TChunk;
class ITextureService;
class IMessageSink;

// One colour of a material, with the face and parameter of its GL material call.
class TMaterialProperties {
  public:
    TMaterialProperties(TGLenum face, TGLenum parameter) : Face(face), Parameter(parameter) {}

    std::array<float, 4> Color{0, 0, 0, 0};
    TGLenum Face;
    TGLenum Parameter;

    void Apply() const; // drawing
};

class TMaterial {
  public:
    std::string Name;        // Windows-1252 bytes as stored in the scene file
    std::string TextureFile; // map file name as stored, without folder
    bool HasTexture = false;
    std::uint32_t TextureId = 0;
    TMaterialProperties Ambient{kGlFront, kGlAmbient};
    TMaterialProperties Diffuse{kGlFront, kGlDiffuse};
    TMaterialProperties Specular{kGlFront, kGlSpecular};
    TMaterialProperties Emission{kGlFront, kGlEmission}; // no chunk sets it
    float Shininess = 0;

    // Copies everything but Emission; the texture is shared, not loaded again.
    void CopyFrom(const TMaterial& source);
    // The material walker over a 0xAFFF chunk (see Reader3DS.h). The first map file met is loaded
    // through textures as MapPath(TextureFile); later ones are ignored.
    void ReadChunks(TChunk& chunk, ITextureService& textures);

    void Apply() const; // drawing
};

// Transforms applied around an object's drawing. Nothing in the program adds items, but the
// list is kept so that drawing honours one when it exists.
struct TTransformItem {
    enum Kind : std::uint8_t { Rotate = 0, Translate = 1, Scale = 2 };
    float X = 0, Y = 0, Angle = 0, Z = 0;
    std::uint8_t Kind = Rotate;
    bool Enabled = true;
};

class TTransformList {
  public:
    std::vector<TTransformItem> Items;
    bool Enabled = true;

    void Apply() const;   // drawing: push once, multiply by each enabled item
    void Restore() const; // drawing: pop what Apply pushed
};
