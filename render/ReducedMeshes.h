// Reduced meshes for a moving view: per object, a shorter face list over the object's own vertex,
// normal and texture coordinate arrays (meshoptimizer's simplifier picks a subset of the original
// vertices and never moves one), so drawing one needs nothing but other indices. Built once per
// loaded model on a worker thread; the still frame always draws the full meshes.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

#include "Values.h"

class T3DModel;
class T3DObject;

// How far a mesh is reduced. The defaults come from the demo site (153 objects, 1.26 M triangles,
// 62% of them in twelve terrain tiles of 64,800): while moving, the whole scene comes to about 8%
// of its triangles (105,000). A moving frame there takes about 25 ms against 85 ms for a still one
// (the hold bench): the rest of a frame (clearing, the textures' fill, the swap) costs as much as
// the triangles left, so fewer triangles buy less and less.
struct TReductionRule {
    // Objects under this many triangles stay whole: on the demo site the 95 such objects hold 1.5%
    // of the triangles, and a small part (a post, a pipe) is where a reduction shows most.
    std::size_t MinimumTriangles = 2000;
    // The triangle count aimed at, as a share of the object's. A fifth (21% of the scene) gave a
    // moving view 30 frames a second but only 2.3 times the still rate, a tenth 2.8 times; 6% gives
    // 3.3 times and 40 frames a second. A terrain tile keeps its ridges and the river its course at
    // a moving view's distances; the still frame, a quarter of a second later, has every detail.
    float TargetShare = 0.06f;
    // The largest deformation allowed, relative to the mesh's extent (meshopt_simplifyScale); the
    // simplifier stops short of TargetShare rather than exceed it. Its measure is the distance to
    // the planes of the faces merged into a vertex: the gap between the two surfaces at the original
    // vertices has come to about twice it. 0.5% of a 1.7 km terrain tile is 8.5 m, some 4 pixels of
    // an 800-pixel view showing the tile whole; on the demo site all objects but two reach
    // TargetShare within it, the largest deformation being 1.5 m.
    float MaximumError = 0.005f;
};

// A reduction that keeps more than this share of the triangles saves too little to be worth a
// second face list: the object stays whole.
inline constexpr float kWorthwhileShare = 0.7f;

// The reduced face list of one object, over its own vertex arrays; empty means "draw the full
// mesh": the object is not a triangle mesh (DrawMode 0), has fewer than rule.MinimumTriangles valid
// faces, or could not be brought under kWorthwhileShare of them within rule.MaximumError. Faces
// naming a vertex past Vertices are left out before simplifying. The open edges of the mesh (a
// terrain tile's rim, where it meets its neighbour; a wall's free edge) are locked: their vertices
// and edges all stay, so no gap opens between neighbouring objects. Where two vertices share a
// position with different texture coordinates (a map's seam), each face keeps to its own side's
// copies and the two sides still meet edge for edge. Every index is below Vertices.size(), every
// face names three different vertices.
std::vector<Face> ReducedFaces(const T3DObject& object, const TReductionRule& rule = {});

struct TReductionFigures {
    std::size_t Objects = 0;         // the model's
    std::size_t ObjectsReduced = 0;  // those with a reduced face list
    std::size_t TrianglesBefore = 0; // every object's faces
    std::size_t TrianglesAfter = 0;  // reduced objects at their reduced size, the others whole
    std::size_t BytesAdded = 0;      // the reduced face lists' capacity
    std::size_t ModelBytes = 0;      // vertices, normals, texture coordinates and faces of every object
    double BuildMs = 0;              // wall time from Start to ready
    double LongestObjectMs = 0;      // the slowest single object: how long a Stop may have to wait
    float LargestError = 0;          // the largest deformation of a reduced object, in scene units
};

// The reduced face lists of every object of one model, built on a worker thread so the thread
// that owns the model is never held up. Start, Stop and the readers are called from that one
// thread (the window's); only the build runs elsewhere. The model must not be changed or destroyed
// while a build runs: Stop first (the viewer edits no geometry after a load).
class TReducedMeshes {
  public:
    TReducedMeshes() = default;
    ~TReducedMeshes(); // Stop
    TReducedMeshes(const TReducedMeshes&) = delete;
    TReducedMeshes& operator=(const TReducedMeshes&) = delete;

    // Stops any build in progress, then builds model's reduced meshes. whenReady, if given, is
    // called once on the worker thread when every object is done (not after a Stop): the owner
    // posts it on to its own thread (a queued call) and must not call Start or Stop from it.
    void Start(const T3DModel& model, TReductionRule rule = {}, std::function<void()> whenReady = {});
    // Stops a build in progress, waits for the worker (at most the one object it is reducing: the
    // stop is seen between objects; tens of milliseconds for a demo terrain tile) and forgets every
    // reduced mesh. Safe when nothing runs.
    void Stop();
    // True once every object is done; the face lists are then complete and unchanging until the
    // next Start or Stop.
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // The reduced faces of the object at that index of model.Objects, when Ready() and the object
    // was reduced; else nullptr: draw the full mesh.
    const std::vector<Face>* FacesFor(std::size_t objectIndex) const;
    // The build's figures when Ready(), else all zero.
    TReductionFigures Figures() const;

  private:
    void build(std::stop_token stop, const T3DModel& model, TReductionRule rule,
               std::function<void()> whenReady);

    // Written by the worker only while ready_ is false, read by the owner only once it is true.
    std::vector<std::vector<Face>> faces_;
    TReductionFigures figures_;
    std::atomic<bool> ready_{false};
    std::jthread worker_;
};
