/*
 * Carries out the schedule step of a load. A TScheduleBinding settles its mode once, at the first
 * CheckFile or Bind: look objects up in an indexed copy of the file, append template lines to a
 * file it has just created, or do nothing after a failure. Every failure goes through fail, which
 * shows one message naming the file and the reason and switches to Failed; later CheckFile and
 * Bind calls then do nothing, so no second message follows. Open and write errors come from errno,
 * cleared before each call, and become fixed Portuguese reasons through openError and reasonText.
 */
#include "ScheduleBinding.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "LoadServices.h"
#include "Platform.h"
#include "SceneFiles.h"
#include "ScheduleLine.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// Closes the FILE when its FilePtr goes out of scope; release() hands a file over to an explicit
// fclose whose result is checked.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Any errno value not listed is shown as its number followed by strerror's text in parentheses.
std::string reasonText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "permissão negada";
    case EROFS:
        return "a mídia é somente leitura";
    case EISDIR:
        return "existe uma pasta com esse nome";
    case ENOENT:
        return "a pasta não existe";
    case ENOTDIR:
        return "uma parte do caminho não é uma pasta";
    case ENOSPC:
        return "não há espaço no disco";
    case EEXIST:
        return "o arquivo já existe";
    default:
        return "erro " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

// The reason a file could not be opened, told the same on every system: Windows answers EACCES for
// a folder in the file's place and ENOENT for a path under a plain file, where POSIX says EISDIR
// and ENOTDIR.
int openError(const std::filesystem::path& path, int error) {
    namespace fs = std::filesystem;
    // Errors here are ignored on purpose: a path whose status cannot be read simply counts as
    // neither a directory nor existing.
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) return EISDIR;
    // Walks up from the parent, and the nearest existing ancestor decides: a folder keeps ENOENT,
    // a plain file turns it into ENOTDIR. The loop stops at an empty path or at a root, whose
    // parent is itself; with no existing ancestor the error stays ENOENT.
    if (error == ENOENT)
        for (fs::path above = path.parent_path(); !above.empty() && above != above.parent_path();
             above = above.parent_path())
            if (fs::exists(above, ignored)) return fs::is_directory(above, ignored) ? ENOENT : ENOTDIR;
    return error;
}

} // namespace

TScheduleBinding::TScheduleBinding(std::string scheduleFile, IMessageSink& messages, int currentYear,
                                   TScheduleAccess access)
    : fileName_(std::move(scheduleFile)), nativePath_(FileSystemPath(fileName_)), messages_(messages),
      currentYear_(currentYear), access_(access) {}

void TScheduleBinding::fail(const char* action, const std::string& reason) {
    mode_ = Mode::Failed;
    messages_.ShowMessage(std::string("KALDRO INFORMA:\r\rNão foi possível ") + action +
                              " arquivo de cronograma \"" + fileName_ + "\": " + reason +
                              ".\r\rO cenário é carregado sem os dados do cronograma.",
                          kScheduleCaption);
}

void TScheduleBinding::CheckFile() {
    if (mode_ != Mode::Unchecked) return; // decided once per load
    namespace fs = std::filesystem;
    std::error_code error;
    // The error_code overload does not throw; a missing file gives a status for which exists is
    // false, which leads to the create branch.
    const fs::file_status status = fs::status(nativePath_, error);
    if (fs::is_directory(status)) {
        fail("ler o", reasonText(EISDIR));
    } else if (fs::exists(status) && !fs::is_regular_file(status)) {
        fail("ler o", "não é um arquivo comum"); // a device or pipe could be read forever
    } else if (fs::exists(status)) {
        readIndex();
    } else if (access_ == TScheduleAccess::ReadOnly) {
        mode_ = Mode::Lookup; // no lines: every object keeps its defaults
    } else {
        // Never opens a file that exists, so nothing can be truncated here.
        errno = 0;
        // CreateNewFile fails with EEXIST if the file appeared after the status check, so a file
        // created in between is not overwritten; openError then keeps that EEXIST.
        FilePtr file(CreateNewFile(nativePath_));
        if (!file) {
            fail("criar o", reasonText(openError(nativePath_, errno)));
            return;
        }
        // The new file is closed at once; each Bind reopens it in append mode, so no handle stays
        // open across the load.
        if (std::fclose(file.release()) != 0) {
            fail("criar o", reasonText(errno));
            return;
        }
        mode_ = Mode::Append;
    }
}

void TScheduleBinding::readIndex() {
    errno = 0;
    FilePtr file(OpenFile(nativePath_, "rb"));
    if (!file) {
        fail("ler o", reasonText(openError(nativePath_, errno)));
        return;
    }
    std::string text;
    // The buffer is on the stack; the loop ends at end of file or at an error, and ferror tells
    // the two apart.
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, n);
    if (std::ferror(file.get())) {
        fail("ler o", reasonText(errno));
        return;
    }
    indexText(text);
}

// Clearing first drops lines from an earlier read; indexText then sets Lookup whatever the mode
// was before, Failed included.
void TScheduleBinding::UseText(std::string_view text) {
    lines_.clear();
    indexText(text);
}

// Each stored line is a std::string built from the view, so the index outlives the text it came
// from (readIndex's local string or a UseText caller's buffer).
void TScheduleBinding::indexText(std::string_view text) {
    for (const std::string_view line : SplitScheduleLines(text))
        lines_.try_emplace(std::string(ReadScheduleLine(line).Key), line); // the first line of a key wins
    mode_ = Mode::Lookup;
}

void TScheduleBinding::Bind(T3DObject& object, TDateTime defaultDate) {
    if (mode_ == Mode::Unchecked) CheckFile(); // an object outside any editor chunk
    if (mode_ == Mode::Lookup) {
        const auto found = lines_.find(object.Name);
        if (found != lines_.end()) ParseLine(found->second, object, currentYear_);
    } else if (mode_ == Mode::Append) {
        object.PlannedStart = defaultDate;
        object.PlannedEnd = defaultDate;
        const std::string line = TemplateLine(object);
        errno = 0;
        FilePtr file(OpenFile(nativePath_, "ab"));
        if (!file) {
            fail("gravar no", reasonText(openError(nativePath_, errno)));
            return;
        }
        const bool written = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size();
        // errno is saved before fclose, which may change it: a short write reports the saved
        // value, a failed close its own.
        const int writeError = errno;
        const bool closed = std::fclose(file.release()) == 0;
        if (!written || !closed) fail("gravar no", reasonText(written ? errno : writeError));
    }
}

void TScheduleBinding::ParseLine(std::string_view line, T3DObject& object, int currentYear) {
    // Dates[0] to Dates[3] are planned start, planned end, actual start and actual end; Status
    // changes only when the line has a status.
    const TScheduleValues values = ScheduleValues(ReadScheduleLine(line), currentYear);
    object.PlannedStart = values.Dates[0];
    object.PlannedEnd = values.Dates[1];
    object.ActualStart = values.Dates[2];
    object.ActualEnd = values.Dates[3];
    if (values.HasStatus) object.Status = values.Status;
    object.Volume = values.Volume;
    object.SecondQuantity = values.SecondQuantity;
}

std::string TScheduleBinding::TemplateLine(const T3DObject& object) {
    const std::string start = FormatDate(object.PlannedStart);
    const std::string end = FormatDate(object.PlannedEnd);
    // The actual dates repeat the planned ones, then status 0 and two zero quantities with a
    // decimal comma; an object "P1" whose dates format as D gives "P1;D;D;D;D;0;0,00;0,00" and CR
    // LF.
    return object.Name + ";" + start + ";" + end + ";" + start + ";" + end + ";0;0,00;0,00\r\n";
}
