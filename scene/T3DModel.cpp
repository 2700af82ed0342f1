/*
 * Owns the scene's objects and, during a load, its material catalogue, and gives texture names
 * back through textures_. Clear and EndLoad first gather names into sets, so each name is deleted
 * once however many objects or materials share it.
 */
#include "T3DModel.h"

#include <memory>
#include <set>

T3DModel::T3DModel(TDateTime defaultDate) : DefaultDate(defaultDate) {}

T3DModel::~T3DModel() {
    // Clear empties Objects and Materials, so EndLoad then finds no orphans.
    Clear();
    EndLoad();
}

void T3DModel::Clear() {
    // Objects sharing a material share its texture name: each name is deleted once.
    std::set<std::uint32_t> names;
    // Gathered before Objects.clear() destroys the objects holding the names.
    for (const auto& object : Objects)
        if (object->Material.HasTexture) names.insert(object->Material.TextureId);
    Objects.clear();
    if (textures_)
        for (std::uint32_t name : names)
            textures_->DeleteTexture(name);
    Materials.clear();
}

TMaterial* T3DModel::AddMaterial() {
    Materials.push_back(std::make_unique<TMaterial>());
    return Materials.back().get();
}

T3DObject* T3DModel::AddObject() {
    auto object = std::make_unique<T3DObject>(DefaultDate);
    // Numbered before the push, so the first object gets 1.
    object->Number = ObjectCount() + 1;
    Objects.push_back(std::move(object));
    return Objects.back().get();
}

void T3DModel::PrepareObjects(IProgressGauge& gauge) {
    for (const auto& object : Objects) {
        gauge.StepIt();
        object->MakeDrawable();
        object->PrepareNormals();
    }
}

void T3DModel::EndLoad() {
    // A map loaded for a material that no object took would otherwise stay in GL for good.
    if (textures_) {
        std::set<std::uint32_t> taken;
        for (const auto& object : Objects)
            if (object->Material.HasTexture) taken.insert(object->Material.TextureId);
        std::set<std::uint32_t> orphans;
        for (const auto& material : Materials)
            if (material->HasTexture && !taken.contains(material->TextureId))
                orphans.insert(material->TextureId);
        for (std::uint32_t name : orphans)
            textures_->DeleteTexture(name);
    }
    Materials.clear();
}

void T3DModel::SelectObject(int number) {
    // Objects hold Number 0 until AddObject sets it. The number >= 1 test keeps them unselected
    // when 0 asks for none.
    for (const auto& object : Objects)
        object->Selected = object->Number == number && number >= 1;
}
