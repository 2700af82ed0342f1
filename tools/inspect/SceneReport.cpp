/*
 * Turns a loaded model and its load outcome into either a JSON document or a readable text report,
 * and lists each object's 4D state at a schedule position in either form. Model strings go through
 * Cp1252ToUtf8 and then escapedUtf8, while load messages are converted only when they are not
 * already valid UTF-8. Numbers go through shortest, so floats keep their shortest round-trip form
 * and non-finite values become null. JsonFields writes an object's opening brace when it is built
 * and the closing brace when it is destroyed, so the scope of each JsonFields decides where its
 * object ends.
 */
#include "SceneReport.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "Cp1252.h"
#include "MapFiles.h"
#include "ObjectState4D.h"
#include "T3DModel.h"
#include "TextFormats.h"

namespace {

// std::to_chars with no format or precision gives the shortest text that reads back to the same
// value, so 0.1f becomes 0.1; 64 bytes are room enough for any float or double written this way.
template <typename T> std::string shortest(T value) {
    if (!std::isfinite(value)) return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string vectorJson(const Vector3& v) {
    return '[' + JsonNumber(v.X) + ',' + JsonNumber(v.Y) + ',' + JsonNumber(v.Z) + ']';
}

// Writes every component of Color in order, so a four-component color becomes [r,g,b,a].
std::string colorJson(const TMaterialProperties& p) {
    std::string out = "[";
    for (std::size_t i = 0; i < p.Color.size(); ++i) {
        if (i) out += ',';
        out += JsonNumber(p.Color[i]);
    }
    return out + ']';
}

// One JSON object written field by field into out; the braces and commas are its business.
class JsonFields {
  public:
    // The opening brace is appended at once and the destructor appends the closing one, so every
    // field must be added before the object goes out of scope.
    explicit JsonFields(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonFields() { out_ += '}'; }
    JsonFields(const JsonFields&) = delete;
    JsonFields& operator=(const JsonFields&) = delete;

    // Puts a comma before each key but the first, so add("A","1") then add("B","2") gives
    // {"A":1,"B":2}. The key is written without escaping, and the value must already be JSON text.
    void add(const char* key, const std::string& value) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
        out_ += value;
    }

  private:
    std::string& out_;
    bool first_ = true;
};

std::string materialJson(const TMaterial& m) {
    std::string out;
    JsonFields fields(out);
    fields.add("Name", JsonString(m.Name));
    fields.add("TextureFile", JsonString(m.TextureFile));
    fields.add("HasTexture", m.HasTexture ? "true" : "false");
    fields.add("Ambient", colorJson(m.Ambient));
    fields.add("Diffuse", colorJson(m.Diffuse));
    fields.add("Specular", colorJson(m.Specular));
    fields.add("Shininess", JsonNumber(m.Shininess));
    return out;
}

void appendObjectJson(std::string& out, const T3DObject& o, bool withNormals) {
    JsonFields fields(out);
    fields.add("Number", std::to_string(o.Number));
    fields.add("Name", JsonString(o.Name));
    fields.add("VertexCount", std::to_string(o.VertexCount));
    fields.add("FaceCount", std::to_string(o.FaceCount));
    fields.add("TexCoordCount", std::to_string(o.TexCoordCount));
    fields.add("BoundsMin", vectorJson(o.BoundsMin));
    fields.add("BoundsMax", vectorJson(o.BoundsMax));
    fields.add("BoundsSize", vectorJson(o.BoundsSize));
    fields.add("Material", materialJson(o.Material));
    fields.add("PlannedStart", JsonNumber(o.PlannedStart));
    fields.add("PlannedEnd", JsonNumber(o.PlannedEnd));
    fields.add("ActualStart", JsonNumber(o.ActualStart));
    fields.add("ActualEnd", JsonNumber(o.ActualEnd));
    // Status is a single byte. It is viewed as a one-character string, so a byte above 0x7F is
    // converted from Windows-1252 to UTF-8 like any name.
    fields.add("Status", JsonString(std::string_view(&o.Status, 1)));
    fields.add("Volume", JsonNumber(o.Volume));
    fields.add("SecondQuantity", JsonNumber(o.SecondQuantity));
    // Normals are written only when asked for, each as an [x,y,z] array.
    if (withNormals) {
        std::string normals = "[";
        for (std::size_t i = 0; i < o.Normals.size(); ++i) {
            if (i) normals += ',';
            normals += vectorJson(o.Normals[i]);
        }
        fields.add("Normals", normals + ']');
    }
}

// "(a, b, ...)". Appended into one string: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal
// plus a temporary string.
std::string tupleText(std::initializer_list<float> values) {
    // The text starts as the opening parenthesis, so a size above one means a value is already
    // written and needs a separator: {1, 2.5} gives (1, 2.5).
    std::string text(1, '(');
    for (const float value : values) {
        if (text.size() > 1) text.append(", ");
        text.append(shortest(value));
    }
    return text.append(1, ')');
}

std::string vectorText(const Vector3& v) {
    return tupleText({v.X, v.Y, v.Z});
}

std::string colorText(const TMaterialProperties& p) {
    return tupleText({p.Color[0], p.Color[1], p.Color[2], p.Color[3]});
}

std::string escapedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char buffer[8];
            // Eight bytes hold the six characters of the escape plus the terminating null.
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    out += '"';
    return out;
}

// Text followed by blanks up to width.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// The widest state, "in-execution (forecast)", and a blank.
constexpr std::size_t kStateColumn = 24;

} // namespace

std::string JsonString(std::string_view cp1252) {
    return escapedUtf8(Cp1252ToUtf8(cp1252));
}

// Valid UTF-8 is escaped as it is; anything else is first read as Windows-1252, so the output
// stays valid UTF-8.
std::string JsonText(std::string_view utf8) {
    return IsUtf8(utf8) ? escapedUtf8(utf8) : escapedUtf8(Cp1252ToUtf8(utf8));
}

std::string JsonNumber(float value) {
    return shortest(value);
}
std::string JsonNumber(double value) {
    return shortest(value);
}

// Messages become [text,caption] pairs. Every object starts on its own line, so with no objects
// the list closes as "objects":[]}, and the whole document ends with a newline.
std::string SceneJson(const TLoadOutcome& outcome, const T3DModel& model, bool withNormals) {
    std::string out;
    out += "{\"loaded\":";
    out += outcome.loaded ? "true" : "false";
    out += ",\"messages\":[";
    for (std::size_t i = 0; i < outcome.messages.size(); ++i) {
        if (i) out += ',';
        out += '[';
        out += JsonText(outcome.messages[i].first);
        out += ',';
        out += JsonText(outcome.messages[i].second);
        out += ']';
    }
    out += "],\"gauge\":";
    out += std::to_string(outcome.gauge);
    out += ",\"objects\":[";
    for (std::size_t i = 0; i < model.Objects.size(); ++i) {
        if (i)
            out += ",\n";
        else
            out += '\n';
        appendObjectJson(out, *model.Objects[i], withNormals);
    }
    out += "]}\n";
    return out;
}

std::string SceneText(const std::string& sceneFile, const TLoadOutcome& outcome, const T3DModel& model,
                      const std::vector<TMapRequest>& maps, bool withNormals) {
    std::string out;
    // The scene file name goes through JsonText, so it is printed quoted and escaped.
    out += "scene     " + JsonText(sceneFile) + "\n";
    out += "loaded    " + std::string(outcome.loaded ? "yes" : "no") + "\n";
    out += "objects   " + std::to_string(model.ObjectCount()) + "\n";
    out += "gauge     " + std::to_string(outcome.gauge) + "\n";
    for (const auto& [text, caption] : outcome.messages)
        out += "message   " + JsonText(text) + " caption " + JsonText(caption) + "\n";
    // The path the scene asked for is printed quoted, while the file found is printed as PathText
    // gave it, without quotes.
    for (const auto& m : maps)
        out += "map       " + JsonString(m.path) + (m.found.empty() ? " not found" : " found as " + m.found) +
               "\n";

    for (const auto& object : model.Objects) {
        const T3DObject& o = *object;
        const TMaterial& m = o.Material;
        out += "\n#" + std::to_string(o.Number) + " " + JsonString(o.Name) + "\n";
        out += "  geometry  " + std::to_string(o.VertexCount) + " vertices, " + std::to_string(o.FaceCount) +
               " faces, " + std::to_string(o.TexCoordCount) + " texture coordinates\n";
        out += "  bounds    min " + vectorText(o.BoundsMin) + "  max " + vectorText(o.BoundsMax) + "  size " +
               vectorText(o.BoundsSize) + "\n";
        out += "  material  " + JsonString(m.Name) + "  shininess " + shortest(m.Shininess);
        // A map is mentioned only when the material names a texture file; HasTexture then tells
        // whether that file was found.
        if (!m.TextureFile.empty())
            out += "  map " + JsonString(m.TextureFile) + (m.HasTexture ? " (found)" : " (not found)");
        out += "\n";
        out += "            ambient " + colorText(m.Ambient) + "  diffuse " + colorText(m.Diffuse) +
               "  specular " + colorText(m.Specular) + "\n";
        out += "  planned   " + FormatDate(o.PlannedStart) + " to " + FormatDate(o.PlannedEnd) + "\n";
        out += "  actual    " + FormatDate(o.ActualStart) + " to " + FormatDate(o.ActualEnd) + "\n";
        out += "  status    " + JsonString(std::string_view(&o.Status, 1)) + "  volume " +
               shortest(o.Volume) + "  second quantity " + shortest(o.SecondQuantity) + "\n";
        if (withNormals)
            for (std::size_t i = 0; i < o.Normals.size(); ++i)
                out += "  normal " + std::to_string(i) + "  " + vectorText(o.Normals[i]) + "\n";
    }
    return out;
}

std::string States4DJson(const T3DModel& model, TDateTime position, TDateTime statusDate) {
    std::string out = "{\"StatusDate\":";
    // A status date of 0 means there is none and is written as JSON null; any other date is
    // written as a quoted date.
    out += statusDate != 0 ? '"' + FormatDate(statusDate) + '"' : std::string("null");
    out += ",\"Objects\":[";
    for (std::size_t i = 0; i < model.Objects.size(); ++i) {
        const T3DObject& o = *model.Objects[i];
        const TObjectState4D state = ObjectState4D(o, position, model.DefaultDate, statusDate);
        out += i ? ",\n" : "\n";
        // Declared inside the loop body, so each object's closing brace is appended at the end of
        // its iteration, before the next separator.
        JsonFields fields(out);
        fields.add("Name", JsonString(o.Name));
        // The state name is quoted but not escaped.
        fields.add("State", '"' + std::string(State4DName(state.State)) + '"');
        fields.add("Forecast", state.Forecast ? "true" : "false");
    }
    out += "]}\n";
    return out;
}

std::string States4DText(const T3DModel& model, TDateTime position, TDateTime statusDate, bool statusGiven) {
    // A status date of 0 means the schedule has no dated line; otherwise statusGiven tells whether
    // the date came from the caller.
    std::string out = "4D view at " + FormatDate(position) + ", ";
    if (statusDate == 0)
        out += "no status date (no dated schedule line)\n";
    else
        out += "status date " + FormatDate(statusDate) +
               (statusGiven ? " (given)\n" : " (the schedule's own)\n");
    // Wide enough for '#' plus as many digits as the object count has, so 153 objects give a width
    // of 4.
    const std::size_t numberWidth = 1 + std::to_string(model.Objects.size()).size();
    std::vector<TState4D> states;
    for (const auto& object : model.Objects) {
        const TObjectState4D state = ObjectState4D(*object, position, model.DefaultDate, statusDate);
        states.push_back(state.State);
        const std::string stateText =
            State4DName(state.State) + std::string(state.Forecast ? " (forecast)" : "");
        out += padded('#' + std::to_string(object->Number), numberWidth) + "  " +
               padded(stateText, kStateColumn) + JsonString(object->Name) + "\n";
    }
    // Counts are indexed by state value, so the loop prints every state in enum order, zeros
    // included, as name and count pairs separated by commas.
    const TState4DCounts counts = CountStates4D(states);
    out += "counts";
    for (int i = 0; i < kState4DCount; ++i)
        out += (i ? ", " : " ") + std::string(State4DName(static_cast<TState4D>(i))) + ' ' +
               std::to_string(counts[static_cast<std::size_t>(i)]);
    out += "\n";
    return out;
}
