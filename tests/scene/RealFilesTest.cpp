// The 3DS files of the shared corpus: each loads, with the object names in file order and the
// per-object vertex and face counts that the corpus's REFERENCE.json gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "SceneFixture.h"

#ifndef DIVARE_3DS_TESTDATA
#error "DIVARE_3DS_TESTDATA must name the folder of the 3DS corpus"
#endif

namespace {

// Just enough JSON for REFERENCE.json: objects, arrays, strings, numbers, true/false/null.
struct Json {
    using Object = std::map<std::string, Json>;
    using Array = std::vector<Json>;
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>>
        value;

    // Lookup that never throws: a missing key, or a value that is not an object, gives a static
    // null Json. A chain such as facts["chunk_scan"]["objects_in_file_order"] therefore ends at
    // null instead of failing part way. The returned reference stays valid because `none` is
    // static.
    const Json& operator[](const std::string& key) const {
        static const Json none;
        const auto* object = std::get_if<std::shared_ptr<Object>>(&value);
        if (!object) return none;
        const auto found = (*object)->find(key);
        return found == (*object)->end() ? none : found->second;
    }
    // These accessors use std::get, which throws std::bad_variant_access when the value holds
    // another kind. Where a key may be absent, callers test isObject, isArray or isNumber first.
    const Object& object() const { return *std::get<std::shared_ptr<Object>>(value); }
    const Array& array() const { return *std::get<std::shared_ptr<Array>>(value); }
    const std::string& string() const { return std::get<std::string>(value); }
    double number() const { return std::get<double>(value); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(value); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(value); }
    bool isNumber() const { return std::holds_alternative<double>(value); }
};

// A recursive-descent reader over one string. pos_ is its only state and each helper moves it
// forward. Any error throws std::runtime_error with the offset reached. parse reads one value and
// then allows only whitespace before the end.
class JsonReader {
  public:
    explicit JsonReader(std::string text) : text_(std::move(text)) {}

    Json parse() {
        Json result = value();
        blanks();
        if (pos_ != text_.size()) fail("text after the value");
        return result;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(pos_));
    }
    void blanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    // peek skips blanks first, so each token may be preceded by whitespace. At the end of the text
    // it throws instead of returning a marker character.
    char peek() {
        blanks();
        if (pos_ >= text_.size()) fail("unexpected end");
        return text_[pos_];
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected ") + c);
        ++pos_;
    }
    // literal does not skip blanks itself; value() has already done so through peek. When fewer
    // bytes are left than the word needs, compare sees a shorter tail and returns nonzero, so
    // "tru" at the end gives false.
    bool literal(const char* word) {
        const std::string_view w(word);
        if (text_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }
    // The kind of the value is chosen by its first non-blank character: brace, bracket, quote, one
    // of the three words, or else a number.
    Json value() {
        const char c = peek();
        Json j;
        if (c == '{') {
            auto object = std::make_shared<Json::Object>();
            ++pos_;
            if (peek() == '}') {
                ++pos_;
            } else {
                // The object loop reads a key, a colon and a value, then continues on a comma or
                // stops on a closing brace. A repeated key keeps its last value because the map
                // entry is assigned again. A comma before the brace fails in stringValue, which
                // expects a quote.
                for (;;) {
                    std::string key = stringValue();
                    expect(':');
                    (*object)[key] = value();
                    if (peek() == ',') {
                        ++pos_;
                        continue;
                    }
                    expect('}');
                    break;
                }
            }
            j.value = object;
        } else if (c == '[') {
            auto array = std::make_shared<Json::Array>();
            ++pos_;
            if (peek() == ']') {
                ++pos_;
            } else {
                for (;;) {
                    array->push_back(value());
                    if (peek() == ',') {
                        ++pos_;
                        continue;
                    }
                    expect(']');
                    break;
                }
            }
            j.value = array;
        } else if (c == '"') {
            j.value = stringValue();
        } else if (literal("true")) {
            j.value = true;
        } else if (literal("false")) {
            j.value = false;
        } else if (literal("null")) {
            j.value = nullptr;
        } else {
            // The number is read greedily from the characters in the set and then converted by
            // std::stod; "-1.5e3" gives -1500. A run of none of these characters is reported as an
            // unexpected character.
            const std::size_t start = pos_;
            while (pos_ < text_.size() &&
                   std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
                ++pos_;
            if (start == pos_) fail("unexpected character");
            j.value = std::stod(text_.substr(start, pos_ - start));
        }
        return j;
    }
    // Inside the string, text_ is read directly, so blanks are kept; only the opening expect skips
    // blanks before the quote. The escapes n, t, r, b and f are translated, and any other escaped
    // character, such as a quote or a backslash, is copied as it is.
    std::string stringValue() {
        expect('"');
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) fail("cut escape");
            c = text_[pos_++];
            switch (c) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                if (pos_ + 4 > text_.size()) fail("cut \\u escape");
                const unsigned cp = static_cast<unsigned>(std::stoul(text_.substr(pos_, 4), nullptr, 16));
                pos_ += 4;
                // The corpus names are single bytes; keep the code point as Latin-1 byte when it fits.
                out += cp < 0x100 ? static_cast<char>(cp) : '?';
                break;
            }
            default:
                out += c;
                break;
            }
        }
        // If the text ends without a closing quote, the while loop stops at the end and expect
        // then fails with "unexpected end".
        expect('"');
        return out;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

// The folder comes from the build's DIVARE_3DS_TESTDATA definition; the #error above stops the
// build when it is not defined.
const std::filesystem::path kCorpus = DIVARE_3DS_TESTDATA;

} // namespace

class RealFiles : public SceneFixture {};

TEST_F(RealFiles, LoadWithReferenceNamesAndCounts) {
    const auto referencePath = kCorpus / "REFERENCE.json";
    if (!std::filesystem::exists(referencePath)) GTEST_SKIP() << "no 3DS corpus at " << kCorpus;
    const Json reference = JsonReader(readFile(referencePath)).parse();
    int models = 0;
    for (const auto& [file, facts] : reference.object()) {
        // Only entries whose value is an object holding an object "summary" are model files. Other
        // entries are skipped and are not counted in models.
        if (!facts.isObject() || !facts["summary"].isObject()) continue; // _meta
        SCOPED_TRACE(file);
        ++models;
        const Json& summary = facts["summary"];
        // The loader writes a schedule file when none exists, so the previous file's load may have
        // left one. Removing it gives each corpus file a load that starts without a schedule.
        std::filesystem::remove(schedulePath());
        ASSERT_TRUE(model.LoadFromFile((kCorpus / file).string(), schedulePath().string(), gauge, messages,
                                       textures));

        const auto& names = summary["object_names_in_file_order"].array();
        // ASSERT here stops the test for this file before names[i] or model.Objects[i] could be
        // read out of range.
        ASSERT_EQ(model.ObjectCount(), static_cast<int>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(model.Objects[i]->Name, names[i].string()) << i;

        // Objects missing from 3dsdump's mesh list are cameras and lights: no geometry.
        const Json& counts = summary["mesh_vertices_faces_3dsdump"];
        // counts[object->Name] is null for an object missing from the reference mesh list, so 0
        // vertices and 0 faces are expected. Each pair is [vertices, faces].
        for (const auto& object : model.Objects) {
            const Json& pair = counts[object->Name];
            EXPECT_EQ(object->VertexCount, pair.isArray() ? static_cast<int>(pair.array()[0].number()) : 0)
                << object->Name;
            EXPECT_EQ(object->FaceCount, pair.isArray() ? static_cast<int>(pair.array()[1].number()) : 0)
                << object->Name;
            // One normal is expected per vertex, including 0 normals for objects without geometry.
            EXPECT_EQ(object->Normals.size(), static_cast<std::size_t>(object->VertexCount));
        }

        // The corpus walk's view of each object: texture coordinates read, and the material
        // of the last face material group (the groups sit inside the face list).
        const auto& scanned = facts["chunk_scan"]["objects_in_file_order"].array();
        // The chunk scan must list as many objects as the summary does, because both are read by
        // the same index i.
        ASSERT_EQ(scanned.size(), names.size());
        for (std::size_t i = 0; i < scanned.size(); ++i) {
            const T3DObject& object = *model.Objects[i];
            // The texture coordinate count is compared only when the reference gives it as a
            // number; otherwise it is not checked.
            if (scanned[i]["texcoords"].isNumber()) {
                EXPECT_EQ(object.TexCoordCount, static_cast<int>(scanned[i]["texcoords"].number()))
                    << object.Name;
            }
            const Json& groups = scanned[i]["material_groups"];
            // Each group is an array whose first element is the material name, and the last group
            // wins. With groups [["A",…],["B",…]] the expected name is "B". With no groups it is
            // empty.
            const std::string last =
                groups.isArray() && !groups.array().empty() ? groups.array().back().array()[0].string() : "";
            EXPECT_EQ(object.Material.Name, last) << object.Name;
        }
        // With 3 objects the gauge is expected at 1 + 2·3 = 7.
        EXPECT_EQ(gauge.Position, 1 + 2 * model.ObjectCount());
        EXPECT_TRUE(messages.Shown.empty()); // every corpus file has version 3 or none
    }
    // The count of model entries in the reference is fixed here, so adding or removing corpus
    // files requires changing it.
    EXPECT_EQ(models, 20);
}
