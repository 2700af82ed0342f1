// Objects with schedule fields for the tests of the Gantt: one table row per object, its name
// written in UTF-8 and stored as Windows-1252, as a loaded scene stores it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "T3DObject.h"

struct TScheduledObject {
    std::string Name;
    TDateTime PlannedStart = 0, PlannedEnd = 0, ActualStart = 0, ActualEnd = 0;
    char Status = 'P';
    float Volume = 0;
    bool Visible = true;
    float SecondQuantity = 0;
};

inline std::vector<std::unique_ptr<T3DObject>> ScheduledObjects(const std::vector<TScheduledObject>& table,
                                                                TDateTime referenceDate) {
    std::vector<std::unique_ptr<T3DObject>> objects;
    for (const TScheduledObject& entry : table) {
        auto object = std::make_unique<T3DObject>(referenceDate);
        object->Name = Utf8ToCp1252(entry.Name);
        object->Number = static_cast<std::int32_t>(objects.size() + 1);
        object->PlannedStart = entry.PlannedStart;
        object->PlannedEnd = entry.PlannedEnd;
        object->ActualStart = entry.ActualStart;
        object->ActualEnd = entry.ActualEnd;
        object->Status = entry.Status;
        object->Volume = entry.Volume;
        object->SecondQuantity = entry.SecondQuantity;
        object->Visible = entry.Visible;
        objects.push_back(std::move(object));
    }
    return objects;
}
