/*
 * Gives each platform its own path, file, time, process and shell helpers behind one set of
 * functions. On Windows, path text is read as Windows-1252 and passed through UTF-8 into wide
 * paths, files open through the wide-character calls, and commands go to cmd.exe. Elsewhere, path
 * text is used as its bytes, arguments are single-quoted for a POSIX shell, and command results
 * are reduced to the child's exit code.
 */
#include "Platform.h"

#include <cstdlib>
#include <cstring>

#include "Cp1252.h"

namespace fs = std::filesystem;

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

fs::path PathFromText(std::string_view text) {
    const std::string utf8 = Cp1252ToUtf8(text);
    // Building the path from a u8string makes it read the bytes as UTF-8 rather than in the active
    // code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathText(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    // Characters that Windows-1252 cannot hold come back as '?'.
    return Utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
    const std::wstring wideMode(mode, mode + std::strlen(mode)); // modes are ASCII
    return _wfopen(path.c_str(), wideMode.c_str());
}

std::FILE* CreateNewFile(const fs::path& path) {
    // _O_EXCL makes creation fail when the file already exists, so an existing file is never
    // overwritten.
    const int fd = _wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    // If wrapping the descriptor in a FILE fails, the descriptor is closed here, since nothing
    // else owns it.
    if (!file) _close(fd);
    return file;
}

bool LocalTime(std::time_t time, std::tm& local) {
    return localtime_s(&local, &time) == 0;
}

void UseBinaryStandardOutput() {
    std::fflush(stdout);
    // The flush comes before the mode switch, so output already buffered is written in the old
    // mode.
    _setmode(_fileno(stdout), _O_BINARY);
}

std::string ShellArgument(std::string_view text) {
    return "\"" + std::string(text) + "\""; // cmd.exe has no escape for '"', and paths hold none
}

std::string NullDevice() {
    return "NUL";
}

// cmd.exe /c drops the first and the last quote of a line that begins with one: the outer pair
// keeps the line's own quotes whole.
int RunCommand(const std::string& command) {
    return std::system(("\"" + command + "\"").c_str());
}

std::FILE* OpenCommandOutput(const std::string& command) {
    return _popen(("\"" + command + "\"").c_str(), "rb");
}

int CloseCommandOutput(std::FILE* output) {
    return _pclose(output);
}

int ProcessId() {
    return _getpid();
}

#else

#include <sys/wait.h>
#include <unistd.h>

fs::path PathFromText(std::string_view text) {
    return fs::path(std::string(text));
}

std::string PathText(const fs::path& path) {
    return path.string();
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

std::FILE* CreateNewFile(const fs::path& path) {
    // The "x" flag makes fopen fail when the file exists, matching _O_EXCL on Windows.
    return std::fopen(path.c_str(), "wbx");
}

bool LocalTime(std::time_t time, std::tm& local) {
    return localtime_r(&time, &local) != nullptr;
}

void UseBinaryStandardOutput() {}

std::string ShellArgument(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string NullDevice() {
    return "/dev/null";
}

namespace {
int exitStatus(int status) {
    // The result is -1 when the shell could not run or the child did not exit normally, such as on
    // a signal. Otherwise it is the child's exit code.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

int RunCommand(const std::string& command) {
    return exitStatus(std::system(command.c_str()));
}

std::FILE* OpenCommandOutput(const std::string& command) {
    return ::popen(command.c_str(), "r");
}

int CloseCommandOutput(std::FILE* output) {
    return exitStatus(::pclose(output));
}

int ProcessId() {
    return static_cast<int>(::getpid());
}

#endif
