// A recording texture service (gauge and messages: LoadRecorders.h), and small helpers for
// fixture files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "LoadRecorders.h"

// Hands out texture names 1, 2, ... for every path it is told exists.
class TRecordingTextures : public ITextureService {
  public:
    bool LoadMap(const std::string& path, std::uint32_t& textureId) override {
        Loaded.push_back(path);
        if (!Present.contains(path)) return false;
        textureId = ++lastName_;
        return true;
    }
    void DeleteTexture(std::uint32_t textureId) override { Deleted.push_back(textureId); }

    std::map<std::string, bool> Present; // paths that load
    std::vector<std::string> Loaded;     // every LoadMap call in order
    std::vector<std::uint32_t> Deleted;

  private:
    std::uint32_t lastName_ = 0;
};

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TTempDir {
  public:
    TTempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two builds' test runs apart.
        std::string name = "divare-scene-" + std::to_string(::getpid()) + "-" +
                           (info ? info->test_suite_name() : "x") + "-" + (info ? info->name() : "x");
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        removeTree(path_); // an earlier run's, left by a crash: process ids repeat (under Wine soon)
        std::filesystem::create_directories(path_);
    }
    ~TTempDir() { removeTree(path_); }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

  private:
    // Tests take permissions away (a read-only folder, an unreadable file); Windows deletes no
    // read-only file, so every entry gets them back first.
    static void removeTree(const std::filesystem::path& path) {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (fs::recursive_directory_iterator it(path, ignored), end; !ignored && it != end;
             it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        ignored.clear();
        fs::remove_all(path, ignored);
    }

    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
