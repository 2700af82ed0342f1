/*
 * Builds, for each object of a model, a shorter triangle list with meshoptimizer's simplifier, on
 * a std::jthread so the owner's thread never waits. Start clears any earlier build, sizes faces_
 * to one slot per object and launches build, which reduces the objects in order and fills only
 * their own slots. The worker stores figures_ and then sets ready_ with release ordering; readers
 * load it with acquire, so once Ready() is true the lists and figures are complete. Stop asks the
 * worker to stop, joins it and frees everything, so Start and Stop can follow each other in any
 * order.
 */
#include "ReducedMeshes.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <utility>

#include "T3DModel.h"
#include "T3DObject.h"

// meshoptimizer reads positions as three packed floats and writes indices as unsigned ints.
static_assert(sizeof(Vector3) == 3 * sizeof(float));
static_assert(sizeof(Face) == 3 * sizeof(unsigned int));

namespace {

struct TObjectReduction {
    std::vector<Face> Faces; // empty: stays whole
    float Error = 0;         // scene units
};

TObjectReduction reduce(const T3DObject& object, const TReductionRule& rule) {
    // Only plain triangle lists in draw mode 0 are reduced; any other object gets an empty result
    // and is drawn whole.
    if (object.Primitive != kGlTriangles || object.DrawMode != 0) return {};
    // The simplifier reads the position of every index it is given: a face past the vertex array
    // never reaches it.
    const std::size_t vertexCount = object.Vertices.size();
    std::vector<unsigned int> indices;
    indices.reserve(object.Faces.size() * 3);
    for (const Face& f : object.Faces)
        if (f.A < vertexCount && f.B < vertexCount && f.C < vertexCount)
            indices.insert(indices.end(), {f.A, f.B, f.C});
    const std::size_t triangles = indices.size() / 3;
    // Counts only the valid faces: an object of 2,500 faces with 600 bad ones has 1,900 left,
    // which is under the default minimum of 2,000.
    if (triangles == 0 || triangles < rule.MinimumTriangles) return {};

    // A share of zero or less becomes 0, and one above 1 becomes 1.
    const double share = rule.TargetShare > 0 ? std::min(static_cast<double>(rule.TargetShare), 1.0) : 0.0;
    // Rounds up: 2,001 triangles at 0.06 gives 120.06, so the target is 121.
    const auto targetTriangles = static_cast<std::size_t>(std::ceil(static_cast<double>(triangles) * share));
    const float* positions = &object.Vertices.data()->X;
    std::vector<unsigned int> reduced(indices.size()); // the simplifier may write up to the input's size
    float relativeError = 0;
    const std::size_t count = meshopt_simplify(
        reduced.data(), indices.data(), indices.size(), positions, vertexCount, sizeof(Vector3),
        targetTriangles * 3, std::max(rule.MaximumError, 0.0f), meshopt_SimplifyLockBorder, &relativeError);
    // Rejects a result that keeps too much: 2,000 triangles reduced to 1,500 is more than 1,400
    // (0.7 of them), so the object stays whole.
    if (count == 0 || static_cast<double>(count / 3) > static_cast<double>(triangles) * kWorthwhileShare)
        return {};

    TObjectReduction result;
    result.Faces.reserve(count / 3);
    for (std::size_t k = 0; k < count; k += 3)
        result.Faces.push_back({reduced[k], reduced[k + 1], reduced[k + 2]});
    // The simplifier reports its error relative to the mesh's extent; multiplying by
    // meshopt_simplifyScale gives scene units.
    result.Error = relativeError * meshopt_simplifyScale(positions, vertexCount, sizeof(Vector3));
    return result;
}

std::size_t meshBytes(const T3DObject& object) {
    return object.Vertices.size() * sizeof(Vector3) + object.Normals.size() * sizeof(Vector3) +
           object.TexCoords.size() * sizeof(TexCoord) + object.Faces.size() * sizeof(Face);
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

std::vector<Face> ReducedFaces(const T3DObject& object, const TReductionRule& rule) {
    return reduce(object, rule).Faces;
}

TReducedMeshes::~TReducedMeshes() {
    Stop();
}

// Stop runs first so an earlier worker cannot write into faces_ while it is being resized. The
// model is captured by reference and read by the worker until the build ends.
void TReducedMeshes::Start(const T3DModel& model, TReductionRule rule, std::function<void()> whenReady) {
    Stop();
    // Sized here, before the worker exists: the worker then only fills slots.
    faces_.assign(model.Objects.size(), {});
    worker_ =
        std::jthread([this, &model, rule, whenReady = std::move(whenReady)](std::stop_token stop) mutable {
            build(stop, model, rule, std::move(whenReady));
        });
}

// The worker checks the stop only between objects, so join can wait for the one object it is
// reducing.
void TReducedMeshes::Stop() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    ready_.store(false, std::memory_order_release);
    faces_.clear();
    faces_.shrink_to_fit();
    figures_ = {};
}

const std::vector<Face>* TReducedMeshes::FacesFor(std::size_t objectIndex) const {
    if (!Ready() || objectIndex >= faces_.size() || faces_[objectIndex].empty()) return nullptr;
    return &faces_[objectIndex];
}

TReductionFigures TReducedMeshes::Figures() const {
    return Ready() ? figures_ : TReductionFigures{};
}

void TReducedMeshes::build(std::stop_token stop, const T3DModel& model, TReductionRule rule,
                           std::function<void()> whenReady) {
    const auto start = std::chrono::steady_clock::now();
    TReductionFigures figures;
    figures.Objects = model.Objects.size();
    for (std::size_t i = 0; i < model.Objects.size(); ++i) {
        // A stopped build returns without setting ready_ or calling whenReady.
        if (stop.stop_requested()) return;
        const T3DObject* object = model.Objects[i].get();
        // Null objects keep their empty slot and add nothing to the triangle or byte totals.
        if (object == nullptr) continue;
        const auto objectStart = std::chrono::steady_clock::now();
        TObjectReduction reduction;
        try {
            reduction = reduce(*object, rule);
        } catch (const std::bad_alloc&) {
            // The simplifier's working memory is a few times the mesh's: without it the object
            // is drawn whole, as a small one is.
            reduction = {};
        }
        figures.LongestObjectMs = std::max(figures.LongestObjectMs, msSince(objectStart));
        figures.TrianglesBefore += object->Faces.size();
        figures.ModelBytes += meshBytes(*object);
        // An object kept whole adds its full face count to TrianglesAfter.
        if (reduction.Faces.empty()) {
            figures.TrianglesAfter += object->Faces.size();
            continue;
        }
        ++figures.ObjectsReduced;
        figures.TrianglesAfter += reduction.Faces.size();
        // Capacity equals count / 3, because reduce reserves exactly that much.
        figures.BytesAdded += reduction.Faces.capacity() * sizeof(Face);
        figures.LargestError = std::max(figures.LargestError, reduction.Error);
        faces_[i] = std::move(reduction.Faces);
    }
    figures.BuildMs = msSince(start);
    // figures_ is written before the release store below, so an owner that sees Ready() also sees
    // these figures.
    figures_ = figures;
    ready_.store(true, std::memory_order_release);
    if (whenReady) whenReady();
}
