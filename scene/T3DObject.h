// One named object of the scene: a triangle mesh, its own material copy, and the values of
// its schedule line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GlConstants.h"
#include "TMaterial.h"
#include "Values.h"

class TChunk;

// How the 4D view draws an object: as always; as always with the tint of work in execution
// (InExecutionTint) or the tint and stripes of late work (LateTint) laid over it (Tint4D.h); or as a faint
// ghost of work not started.
enum class TObjectLook : std::uint8_t { Own, InExecutionTint, LateTint, Ghost };

class T3DObject {
  public:
    explicit T3DObject(TDateTime defaultDate);

    TDateTime PlannedStart;
    TDateTime PlannedEnd;
    TDateTime ActualStart = 0;
    TDateTime ActualEnd = 0;
    char Status = 'A';
    float Volume = 0;
    float SecondQuantity = 0;
    bool Visible = true;
    std::string Name; // Windows-1252 bytes; carries the category code and the schedule key
    TMaterial Material;
    std::int32_t VertexCount = 0;
    std::int32_t TexCoordCount = 0;
    std::int32_t FaceCount = 0;
    std::int32_t Number = 0; // 1-based position in the model
    Vector3 BoundsMax;
    Vector3 BoundsMin;
    Vector3 BoundsSize;
    bool Selected = false;
    TGLenum Primitive = kGlTriangles;
    std::uint8_t DrawMode = 0;
    TTransformList Transforms;
    std::vector<Vector3> Vertices;
    std::vector<Vector3> Normals;
    std::vector<TexCoord> TexCoords;
    std::vector<Face> Faces;

    // 0 triangles, 1 lines, 2 points; other values are stored and keep the primitive.
    void SetDrawMode(std::uint8_t mode);
    // One unit normal per vertex: the area-weighted sum of the normals of the faces using it.
    // A vertex that no face uses gets (0, 0, 0).
    void PrepareNormals();
    // The object walker over a named-object chunk whose name is already read (see Reader3DS.h).
    void ReadMeshChunks(TChunk& chunk);
    // Makes the mesh safe to draw: drops faces that name a vertex at or above the vertex count
    // (FaceCount follows), and pads a textured object's TexCoords with (0, 0) up to the vertex
    // count (TexCoordCount follows, so TexCoords always holds TexCoordCount entries).
    void MakeDrawable();

    // faces: others to draw in place of Faces over the same vertices (a reduced mesh); skipIfOutside:
    // nothing is drawn when the bounds lie wholly outside the view.
    void Draw(TObjectLook look = TObjectLook::Own, const std::vector<Face>* faces = nullptr,
              bool skipIfOutside = false) const; // drawing
    void DrawBounds() const;                     // drawing
};
