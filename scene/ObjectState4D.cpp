#include "ObjectState4D.h"

#include <algorithm>

#include "T3DObject.h"

namespace {

bool hasScheduleLine(const T3DObject& object, TDateTime referenceDate) {
    return object.PlannedStart != referenceDate && !(!object.Name.empty() && object.Name[0] == 'g');
}

} // namespace

bool ReportsProgress(char status) {
    return status == 'C' || status == 'A' || status == 'P';
}

TState4D ObjectState4D(const T3DObject& object, TDateTime position, TDateTime referenceDate) {
    if (!hasScheduleLine(object, referenceDate)) return TState4D::AsToday;
    const bool progress = ReportsProgress(object.Status);
    const bool finished =
        object.ActualEnd != 0 ? object.ActualEnd <= position : !progress && object.PlannedEnd < position;
    if (finished) return TState4D::Finished;
    if (object.PlannedEnd < position) return TState4D::Late;
    const bool started = object.ActualStart != 0 ? object.ActualStart <= position
                                                 : !progress && object.PlannedStart <= position;
    return started ? TState4D::InExecution : TState4D::NotStarted;
}

void ObjectStates4D(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime position,
                    TDateTime referenceDate, std::vector<TState4D>& states) {
    states.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        states[i] = objects[i] ? ObjectState4D(*objects[i], position, referenceDate) : TState4D::AsToday;
}

TDateTime EndOfWorks(const std::vector<std::unique_ptr<T3DObject>>& objects, TDateTime referenceDate) {
    TDateTime end = 0;
    for (const auto& object : objects) {
        if (!object || !hasScheduleLine(*object, referenceDate)) continue;
        end = std::max({end, object->PlannedEnd, object->ActualEnd});
    }
    return end == 0 ? referenceDate : end;
}
