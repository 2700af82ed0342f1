// What divare-inspect prints about a loaded model: one JSON object, or a table per object.
//
// JSON shape (kept stable: other readers' output is compared against it):
//   {"loaded": bool, "messages": [[text, caption], ...], "gauge": last value, "objects": [...]}
// Each object carries the model's own field names (Number, Name, VertexCount, FaceCount,
// TexCoordCount, BoundsMin/Max/Size, Material {Name, TextureFile, HasTexture, Ambient, Diffuse,
// Specular, Shininess}, PlannedStart, PlannedEnd, ActualStart, ActualEnd, Status, Volume,
// SecondQuantity) and, when asked, Normals. Dates are days since 30/12/1899. Strings from the
// file are its bytes read as Windows-1252; everything is written as UTF-8. Floats are written in the shortest
// form that reads back to the same 32-bit value; NaN and infinities have no JSON form and are written as null
// (a vertex no face uses can have a NaN normal).
//
// The 4D view of a loaded model (ObjectState4D.h) at a schedule position P, as seen from a status
// date S, one object per line in scene order. JSON:
//   {"StatusDate": "dd/mm/yyyy" or null, "Objects": [{"Name", "State", "Forecast"}, ...]}
// State is State4DName's; S is null (0) when the schedule has no dated line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LoadRecorders.h"
#include "Values.h"

class T3DModel;
struct TMapRequest;

using TMessage = std::pair<std::string, std::string>; // text, caption

struct TLoadOutcome {
    bool loaded = false;
    std::vector<TMessage> messages;
    int gauge = 0;
};

// A JSON string literal, quotes included, of Windows-1252 bytes (names, map files).
std::string JsonString(std::string_view cp1252);
// The same for text that is UTF-8 already (the load's messages are written in the sources'
// encoding); text that is not valid UTF-8 is read as Windows-1252 so the JSON stays valid.
std::string JsonText(std::string_view utf8);
// Shortest round-trip form; null for NaN and infinities.
std::string JsonNumber(float value);
std::string JsonNumber(double value);

std::string SceneJson(const TLoadOutcome& outcome, const T3DModel& model, bool withNormals);
std::string SceneText(const std::string& sceneFile, const TLoadOutcome& outcome, const T3DModel& model,
                      const std::vector<TMapRequest>& maps, bool withNormals);

std::string States4DJson(const T3DModel& model, TDateTime position, TDateTime statusDate);
// statusGiven: S is the planner's, not the schedule's own.
std::string States4DText(const T3DModel& model, TDateTime position, TDateTime statusDate, bool statusGiven);
