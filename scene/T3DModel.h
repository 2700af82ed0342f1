// The scene: its objects in file order, and during a load the material catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "LoadServices.h"
#include "ObjectState4D.h"
#include "ScheduleBinding.h"
#include "T3DObject.h"
#include "TMaterial.h"
#include "Values.h"

struct TMotionDraw;

class TScheduleBinding;
struct TLoadContext;

class T3DModel {
  public:
    explicit T3DModel(TDateTime defaultDate);
    ~T3DModel(); // Clear: every object lets go of its texture name
    T3DModel(const T3DModel&) = delete;
    T3DModel& operator=(const T3DModel&) = delete;

    std::vector<std::unique_ptr<TMaterial>> Materials; // only while a load runs
    TDateTime DefaultDate;
    std::vector<std::unique_ptr<T3DObject>> Objects;

    // Reads the 3DS scene and binds every object to its schedule line. Returns false when the
    // file cannot be read (or is over 2 GiB) or does not start with the main chunk; the model is
    // then empty. A backslash in either path stands for the folder separator. What a broken
    // scene file gives is listed in Reader3DS.h, what a schedule failure gives in ScheduleBinding.h:
    // neither ends the load early. textures must outlive the model: the objects' texture names
    // are deleted through it when the model is cleared or destroyed.
    bool LoadFromFile(const std::string& sceneFile, const std::string& scheduleFile, IProgressGauge& gauge,
                      IMessageSink& messages, ITextureService& textures,
                      TScheduleAccess scheduleAccess = TScheduleAccess::CreateWhenMissing);
    // The same load from a scene already in memory, bound through the given schedule (a file one,
    // or one reading a text: TScheduleBinding::UseText). False when the bytes do not start with the
    // main chunk; the model is then empty. LoadFromFile reads its file and runs this same walk.
    bool LoadFromBytes(std::span<const std::uint8_t> scene, TScheduleBinding& schedule, IProgressGauge& gauge,
                       IMessageSink& messages, ITextureService& textures);

    void Clear();
    TMaterial* AddMaterial();
    T3DObject* AddObject();
    int MaterialCount() const { return static_cast<int>(Materials.size()); }
    int ObjectCount() const { return static_cast<int>(Objects.size()); }
    // One gauge step, then MakeDrawable and the normals, per object.
    void PrepareObjects(IProgressGauge& gauge);
    // Ends a load: destroys the material catalogue (deleting the textures no object took).
    void EndLoad();
    // Clears Selected everywhere; 1..ObjectCount selects that object, 0 none.
    void SelectObject(int number);

    // With motion, a frame while the view moves (ViewRecords.h).
    void Draw(const TMotionDraw* motion = nullptr) const; // drawing
    // The 4D view (drawing): one state per object in model order (ObjectState4D.h). Not started
    // objects are drawn last as ghosts, writing no depth, or not at all.
    void Draw4D(const std::vector<TState4D>& states, bool ghosts, const TMotionDraw* motion = nullptr) const;

  private:
    void beginLoad(IProgressGauge& gauge, ITextureService& textures);
    // The chunk walk over the whole scene; false (the load ended, the model empty) without a main chunk.
    bool walkScene(std::span<const std::uint8_t> scene, TLoadContext& context);

    ITextureService* textures_ = nullptr; // the service that made the texture names, for deleting them
};
