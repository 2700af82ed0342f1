// The 3DS reader behind T3DModel::LoadFromFile: the three walkers (TChunk::ProcessChunks,
// T3DObject::ReadMeshChunks, TMaterial::ReadChunks) and the file read, all in Reader3DS.cpp.
//
// The reader accepts the subset of 3DS the viewer draws: the main chunk 0x4D4D, the version 0x0002,
// the editor 0x3D3D with its mesh version 0x3D3E, named objects 0x4000 with their triangle mesh
// 0x4100 (vertices 0x4110, faces 0x4120, face material groups 0x4130, texture coordinates 0x4140)
// and materials 0xAFFF (name, ambient, diffuse and specular colours, shininess, the map file of
// texture map 1). Everything else is skipped by its length.
//
// It is safe on untrusted input. The whole file is in memory and every cursor sees only its own
// chunk's bytes, clamped to what its parent has left; a read that does not fit fails and reads
// nothing. What a broken file gets:
// - a chunk whose length reaches past its parent or the file is read as far as the bytes go;
// - a header cut short, or a length below the 6 header bytes (0 included), ends the walk of the
//   parent at that point: where the next sibling starts is unknown. What came before is kept;
// - a count larger than its chunk holds reads the whole records that are there, and the count
//   becomes the number read (a face list cut this way has no room left for its sub-chunks);
// - a name without its zero ends at the end of its chunk; names keep at most 255 bytes (the
//   rest up to the zero is skipped), the same for object, material, group and map names;
// - a version, mesh version or shininess payload longer than its form is read from its start;
// - chunks nested deeper than kMaxChunkDepth are skipped whole (the walkers recurse).
#pragma once

class IProgressGauge;
class IMessageSink;
class ITextureService;
class TScheduleBinding;

// What the walkers of one load share besides the model.
struct TLoadContext {
    IProgressGauge& gauge;
    IMessageSink& messages;
    ITextureService& textures;
    TScheduleBinding& schedule;
};
