// Everything that differs between Windows and the POSIX systems, in this one place: how the
// program's 8-bit path text becomes a file-system path and back, opening a file, the local
// calendar, standard output's bytes, and starting a program through the system's shell (tests and
// tools). No other file of the project asks which system it is built for.
#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

// A file-system path from the program's 8-bit text (the command line, the scene's map names, the
// fixed paths of SceneFiles.h). On Windows that text is Windows-1252, as the system's ANSI code page
// gives it; elsewhere the bytes are the name as they stand.
std::filesystem::path PathFromText(std::string_view text);
// The path in the program's 8-bit text; on Windows a character Windows-1252 lacks becomes '?'.
std::string PathText(const std::filesystem::path& path);

// std::fopen for a path of any spelling: on Windows through the wide file API, which reaches names
// the ANSI code page cannot spell.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// A new empty file opened for writing bytes; nullptr (errno EEXIST) when anything already has the
// name, so no file is ever truncated. Windows' msvcrt.dll, unlike UCRT and C11, knows no "wx".
std::FILE* CreateNewFile(const std::filesystem::path& path);

// The local calendar time of time; false when the system cannot give it.
bool LocalTime(std::time_t time, std::tm& local);

// Standard output then writes exactly the bytes given: Windows' C runtime would turn each "\n"
// into "\r\n", and output meant for other programs (divare-inspect's JSON) must be the same bytes
// on every system.
void UseBinaryStandardOutput();

// --- starting programs through the system's shell (sh, or cmd.exe on Windows) ---
// One argument quoted for that shell.
std::string ShellArgument(std::string_view text);
// The device that swallows output ("/dev/null", "NUL"), for a shell redirection.
std::string NullDevice();
// Runs the command line; its exit status, or -1 when it did not exit normally.
int RunCommand(const std::string& command);
// The command's standard output to read, bytes as written (nullptr when it could not start).
std::FILE* OpenCommandOutput(const std::string& command);
// Closes what OpenCommandOutput opened: the command's exit status, or -1.
int CloseCommandOutput(std::FILE* output);
// This process's id, for names of scratch files no other process picks.
int ProcessId();
