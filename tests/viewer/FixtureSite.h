// A small working folder for the window tests: a scene with the given object names, padded with a
// chunk the reader skips up to the one size the window accepts, and optionally a schedule file.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// The scene bytes: one quad per name, then an unknown chunk inside the main chunk filling the
// file up to totalSize bytes.
std::vector<std::uint8_t> FixtureScene(const std::vector<std::string>& names, std::size_t totalSize);

// Writes dir/0_ModMaps/DuZUVO.TGA and makes dir/0_Resources; writes the schedule file too when
// schedule is not empty (Windows-1252 text as it stands on disk).
void WriteFixtureSite(const QString& dir, const std::vector<std::string>& names,
                      const std::string& schedule = {});
