// The holder of a model's reduced meshes: its worker builds what the plain rule gives, and a stop,
// a second start or the holder's end during a build leaves nothing behind and nothing running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "ReducedFixtures.h"
#include "ReducedMeshes.h"
#include "T3DModel.h"

namespace {

using namespace reduced;

bool sameFaces(const std::vector<Face>& a, const std::vector<Face>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const Face& x, const Face& y) { return x.A == y.A && x.B == y.B && x.C == y.C; });
}

// A small site: terrain round a footprint, a structure with a texture seam, a post under the
// minimum, an outline drawn as lines.
void buildSite(T3DModel& model) {
    model.Objects.push_back(HeightGrid(100, 100, GentleSlopes, THole{40, 55, 30, 48}));
    model.Objects.push_back(SeamGrid(80, 60, 30, GentleSlopes).Object);
    model.Objects.push_back(HeightGrid(8, 8, GentleSlopes));
    model.Objects.push_back(HeightGrid(60, 60, GentleSlopes));
    model.Objects.back()->SetDrawMode(1);
}

// Enough work that a stop right after the start finds the worker still busy: 300 objects of 7,000
// triangles each, every one of them reduced.
void buildLargeSite(T3DModel& model) {
    for (int i = 0; i < 300; ++i)
        model.Objects.push_back(
            HeightGrid(60, 60, [i](float x, float z) { return GentleSlopes(x + static_cast<float>(i), z); }));
}

// Counts whenReady calls and lets a test wait for the first.
struct ReadySignal {
    std::atomic<int> calls{0};
    std::promise<void> first;

    std::function<void()> callback() {
        return [this] {
            if (calls.fetch_add(1) == 0) first.set_value();
        };
    }
    // Guards the test against a build that never ends; the build itself takes well under a second.
    bool wait() { return first.get_future().wait_for(std::chrono::minutes(2)) == std::future_status::ready; }
};

void expectEmpty(const TReducedMeshes& meshes, std::size_t objects) {
    EXPECT_FALSE(meshes.Ready());
    for (std::size_t i = 0; i < objects; ++i)
        EXPECT_EQ(meshes.FacesFor(i), nullptr) << "object " << i;
    const TReductionFigures figures = meshes.Figures();
    EXPECT_EQ(figures.Objects, 0u);
    EXPECT_EQ(figures.TrianglesBefore, 0u);
}

class ReducedMeshes : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        site_ = new T3DModel(kReferenceDate);
        buildSite(*site_);
        large_ = new T3DModel(kReferenceDate);
        buildLargeSite(*large_);
    }
    static void TearDownTestSuite() {
        delete site_;
        delete large_;
    }

    static T3DModel* site_;
    static T3DModel* large_;
};

T3DModel* ReducedMeshes::site_ = nullptr;
T3DModel* ReducedMeshes::large_ = nullptr;

TEST_F(ReducedMeshes, BuildsWhatThePlainRuleGives) {
    const TReductionRule rule{2000, 0.25f, 0.005f};
    TReducedMeshes meshes;
    expectEmpty(meshes, site_->Objects.size());
    ReadySignal ready;
    meshes.Start(*site_, rule, ready.callback());
    ASSERT_TRUE(ready.wait());
    ASSERT_TRUE(meshes.Ready());
    EXPECT_EQ(ready.calls.load(), 1);

    std::size_t reducedCount = 0, before = 0, after = 0, added = 0, modelBytes = 0;
    for (std::size_t i = 0; i < site_->Objects.size(); ++i) {
        const T3DObject* object = site_->Objects[i].get();
        const std::vector<Face>* faces = meshes.FacesFor(i);
        const std::vector<Face> expected = ReducedFaces(*object, rule);
        before += object->Faces.size();
        modelBytes += object->Vertices.size() * sizeof(Vector3) + object->Normals.size() * sizeof(Vector3) +
                      object->TexCoords.size() * sizeof(TexCoord) + object->Faces.size() * sizeof(Face);
        if (expected.empty()) {
            EXPECT_EQ(faces, nullptr) << "object " << i << " should be drawn whole";
            after += object->Faces.size();
            continue;
        }
        ASSERT_NE(faces, nullptr) << "object " << i;
        EXPECT_TRUE(sameFaces(*faces, expected)) << "object " << i;
        ++reducedCount;
        after += faces->size();
        added += faces->capacity() * sizeof(Face);
    }
    // The terrain and the seam grid are reduced; the post and the outline are not.
    EXPECT_EQ(reducedCount, 2u);
    EXPECT_EQ(meshes.FacesFor(site_->Objects.size()), nullptr);

    const TReductionFigures figures = meshes.Figures();
    EXPECT_EQ(figures.Objects, site_->Objects.size());
    EXPECT_EQ(figures.ObjectsReduced, reducedCount);
    EXPECT_EQ(figures.TrianglesBefore, before);
    EXPECT_EQ(figures.TrianglesAfter, after);
    EXPECT_EQ(figures.BytesAdded, added);
    EXPECT_EQ(figures.ModelBytes, modelBytes);
    EXPECT_GT(figures.BuildMs, 0.0);
    EXPECT_GE(figures.BuildMs, figures.LongestObjectMs);
    EXPECT_GT(figures.LargestError, 0.0f);
}

TEST_F(ReducedMeshes, StopDuringABuildLeavesNothing) {
    TReducedMeshes meshes;
    ReadySignal ready;
    meshes.Start(*large_, {}, ready.callback());
    meshes.Stop();
    // Had the worker not seen the stop, it would have finished the model and said so before Stop
    // returned.
    EXPECT_EQ(ready.calls.load(), 0);
    expectEmpty(meshes, large_->Objects.size());
    meshes.Stop(); // nothing runs: a no-op
    expectEmpty(meshes, large_->Objects.size());
}

TEST_F(ReducedMeshes, StopWithNothingRunningIsSafe) {
    TReducedMeshes meshes;
    meshes.Stop();
    expectEmpty(meshes, 1);
}

TEST_F(ReducedMeshes, AFinishedBuildIsForgottenOnStopAndBuiltAgainOnStart) {
    TReducedMeshes meshes;
    ReadySignal first;
    meshes.Start(*site_, {}, first.callback());
    ASSERT_TRUE(first.wait());
    const std::vector<Face> terrain = *meshes.FacesFor(0);
    meshes.Stop();
    expectEmpty(meshes, site_->Objects.size());

    ReadySignal second;
    meshes.Start(*site_, {}, second.callback());
    ASSERT_TRUE(second.wait());
    ASSERT_NE(meshes.FacesFor(0), nullptr);
    EXPECT_TRUE(sameFaces(*meshes.FacesFor(0), terrain));
    EXPECT_EQ(first.calls.load(), 1);
}

// A second Start replaces the first build: the first never reports, and the meshes are the second
// model's (which has fewer objects).
TEST_F(ReducedMeshes, ASecondStartReplacesTheBuildInProgress) {
    TReducedMeshes meshes;
    ReadySignal first, second;
    meshes.Start(*large_, {}, first.callback());
    meshes.Start(*site_, {}, second.callback());
    ASSERT_TRUE(second.wait());
    EXPECT_EQ(first.calls.load(), 0);
    EXPECT_EQ(meshes.Figures().Objects, site_->Objects.size());
    ASSERT_NE(meshes.FacesFor(0), nullptr);
    EXPECT_TRUE(sameFaces(*meshes.FacesFor(0), ReducedFaces(*site_->Objects[0])));
    EXPECT_EQ(meshes.FacesFor(2), nullptr); // the post
    EXPECT_EQ(meshes.FacesFor(site_->Objects.size()), nullptr);
}

// The holder's end stops its worker before the model can go; the model was only read.
TEST_F(ReducedMeshes, DestroyedDuringABuildStopsTheWorker) {
    const std::vector<Face> firstFaces = large_->Objects.front()->Faces;
    ReadySignal ready;
    {
        TReducedMeshes meshes;
        meshes.Start(*large_, {}, ready.callback());
    }
    EXPECT_EQ(ready.calls.load(), 0);
    EXPECT_TRUE(sameFaces(large_->Objects.front()->Faces, firstFaces));
}

} // namespace
