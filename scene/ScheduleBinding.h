// Binds every object of a load to its line of the schedule file, a semicolon-separated
// Windows-1252 text: name;planned start;planned end;actual start;actual end;status;quantity;quantity
//
// The first check (at the editor chunk, or at the first object when a file has none) decides the
// mode for the whole load:
// - the file exists: it is read once and indexed by key (the text before the first ';' of a
//   line; the first line of a key wins; lines end with CR LF or a lone LF). An empty file has no
//   lines. Objects whose name has no line keep their defaults;
// - it does not: it is created empty (never over an existing file) and every object of this load
//   appends its template line. Only a file created in this load is ever appended to; nothing
//   ever rewrites or truncates it.
// - it cannot be created or read (a folder, device or pipe in its place, a missing or read-only
//   folder, no permission), or a template line cannot be written: one message through the sink names the
//   file and the reason, and the rest of the load goes on without the schedule: objects keep
//   their defaults.
// A matched line is read as ScheduleLine.h says; one whose status field is empty or missing leaves
// the object's Status at its default 'A'.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Values.h"

class IMessageSink;
class T3DObject;

// Whether a load may create a missing schedule file with its template lines (the viewer) or must
// leave the folder as it found it (the batch renderer: a missing file then means no dates).
enum class TScheduleAccess { CreateWhenMissing, ReadOnly };

inline constexpr const char* kScheduleCaption = "KALDRO: Divare Dinâmico";

class TScheduleBinding {
  public:
    // scheduleFile as the program names it; a backslash stands for the folder separator.
    TScheduleBinding(std::string scheduleFile, IMessageSink& messages, int currentYear,
                     TScheduleAccess access = TScheduleAccess::CreateWhenMissing);

    // Takes text as the schedule file's content, read and indexed as a file's would be: the load
    // then only looks objects up and never touches the disk (loads from memory, the fuzz targets).
    void UseText(std::string_view text);
    // The existence check of an editor chunk.
    void CheckFile();
    // The schedule step of one named object.
    void Bind(T3DObject& object, TDateTime defaultDate);

    // Fields 2 to 8 of a matched line into the object (ReadScheduleLine).
    static void ParseLine(std::string_view line, T3DObject& object, int currentYear);
    // The template line written for an object, CR LF included.
    static std::string TemplateLine(const T3DObject& object);

  private:
    enum class Mode { Unchecked, Lookup, Append, Failed };

    void fail(const char* action, const std::string& reason); // action: "ler o", "criar o", "gravar no"
    void readIndex();
    void indexText(std::string_view text);

    std::string fileName_;
    std::filesystem::path nativePath_;
    IMessageSink& messages_;
    int currentYear_;
    TScheduleAccess access_;
    Mode mode_ = Mode::Unchecked;
    std::unordered_map<std::string, std::string> lines_; // key -> first line with that key
};
