/*
 * Copies a material field by field, skipping Emission and sharing the source's TextureId instead
 * of loading the texture again.
 */
#include "TMaterial.h"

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
