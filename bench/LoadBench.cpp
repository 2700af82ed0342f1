// Load bench: the whole T3DModel::LoadFromFile (chunk walk, schedule binding, map look-ups,
// normals) on a scene of the demo site's size, beside a plain read of the same file into
// memory, both from a warm page cache; then the peak memory of one load in a fresh process.
//
//   divare_load_bench [--benchmark_... flags]   run it (scene: DIVARE_DEMO_SITE's, else generated)
//   divare_load_bench --write-site DIR           write the generated site only
//   divare_load_bench --peak SCENE SCHEDULE      one load, memory figures (the bench runs itself so)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSite.h"
#include "LoadBenchScene.h"
#include "MapFiles.h"
#include "ProcessStatus.h"
#include "SceneReport.h"
#include "T3DModel.h"
#include "TextFormats.h"

namespace fs = std::filesystem;

namespace {

// Each benchmark runs this many times; the odd count gives one middle run for the median that
// MedianReporter keeps.
constexpr int kRepetitions = 9;

// Reads the whole file into a buffer the caller owns, with its size in bytes put in size. read may
// return fewer bytes than asked, so it loops until the stat size is reached. A return of zero or
// less stops the loop, and the check below turns that into an exception. A zero-length file gives
// an empty buffer without any read.
std::unique_ptr<char[]> readWhole(const std::string& path, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path);
    struct stat st {};
    // The descriptor is closed before the throw, as it is on the success path.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot stat " + path);
    }
    size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer.get() + done, size - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done != size) throw std::runtime_error("short read of " + path);
    return buffer;
}

struct LoadResult {
    bool loaded = false;
    int objects = 0;
};

// seconds may be null: peakMode and the first load only need the outcome. Only the LoadFromFile
// call is timed. maps is declared before model, so it is destroyed after it, as the model's
// texture deletion needs.
LoadResult loadOnce(const std::string& scene, const std::string& schedule, double* seconds) {
    TRecordingGauge gauge;
    TRecordingMessages messages;
    TMapFileService maps; // outlives the model, which deletes its texture names through it
    T3DModel model(kReferenceDate);
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = model.LoadFromFile(scene, schedule, gauge, messages, maps);
    const auto stop = std::chrono::steady_clock::now();
    if (seconds) *seconds = std::chrono::duration<double>(stop - start).count();
    return {loaded, model.ObjectCount()}; // the model is freed outside the timed part
}

// Prints the VmRSS before the load, the high-water mark, a 1/0 loaded flag and the object count,
// separated by spaces. That is the exact format measurePeak parses. The exit code is 0 only when
// the scene loaded.
int peakMode(const std::string& scene, const std::string& schedule) {
    const long rssBefore = ProcessStatusKb("VmRSS");
    const LoadResult r = loadOnce(scene, schedule, nullptr);
    // Read while the model still exists: VmHWM is the high-water mark of the whole process.
    const long hwm = ProcessStatusKb("VmHWM");
    std::printf("%ld %ld %d %d\n", rssBefore, hwm, r.loaded ? 1 : 0, r.objects);
    return r.loaded ? 0 : 1;
}

// Runs this program again with --peak, so the figure is not inflated by the timed loads.
bool measurePeak(const std::string& scene, const std::string& schedule, long& rssBefore, long& hwm) {
    // The child's stdout goes into this pipe, so the parent reads the child's one line of figures.
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    // In the child, /proc/self/exe (Linux) starts this same program again in --peak mode, in a
    // process that has done no timed loads. If execv fails, _exit(127) ends the forked copy
    // without running the parent's destructors or exit handlers.
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const char* argv[] = {"divare_load_bench", "--peak", scene.c_str(), schedule.c_str(), nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(argv));
        _exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    int loaded = 0, objects = 0;
    // Success needs a normal exit with status 0, all four fields parsed and the loaded flag at 1;
    // any other case reports the peak as not measured.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(out.c_str(), "%ld %ld %d %d", &rssBefore, &hwm, &loaded, &objects) == 4 && loaded == 1;
}

// With repetitions the library reports aggregate rows. This reporter keeps each benchmark's median
// real time by function name and still prints everything to the console. Errored runs are skipped,
// so a benchmark that failed has no entry. The value is in milliseconds because both benchmarks
// set kMillisecond.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> medianMs;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.aggregate_name == "median" && !run.error_occurred)
                medianMs[run.run_name.function_name] = run.GetAdjustedRealTime(); // unit: ms
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string tempFolder() {
    std::string pattern = (fs::temp_directory_path() / "divare-load-bench-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in pattern in place, so the returned string is the created
    // folder's name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    // The two private modes are handled before benchmark::Initialize, whose unknown-argument check
    // would otherwise reject them.
    if (argc == 3 && std::strcmp(argv[1], "--write-site") == 0) {
        const TLoadBenchSite site = WriteLoadBenchSite(argv[2]);
        std::printf("%s %llu bytes, %d objects\n", site.sceneFile.c_str(),
                    static_cast<unsigned long long>(site.sceneBytes), site.objectCount);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return peakMode(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    // Absolute paths: the bench works from the site's folder, where the map names resolve.
    const std::string scratch = tempFolder();
    std::string folder, scene, schedule;
    // A demo site named by the environment is used as it is; otherwise a generated site is written
    // into the scratch folder.
    if (const auto demo = DemoSiteFromEnvironment(scratch)) {
        folder = demo->folder;
        scene = demo->scene;
        schedule = demo->schedule;
    } else {
        const TLoadBenchSite site = WriteLoadBenchSite(scratch);
        folder = site.folder;
        scene = site.sceneFile;
        schedule = site.scheduleFile;
    }
    fs::current_path(folder);

    std::size_t fileSize = 0;
    // The buffer is dropped at once; only the size is kept, for the byte throughput and the
    // summary.
    readWhole(scene, fileSize);                                  // warms the page cache
    const LoadResult first = loadOnce(scene, schedule, nullptr); // and creates a missing schedule
    if (!first.loaded) {
        std::fprintf(stderr, "divare_load_bench: %s did not load\n", scene.c_str());
        return 1;
    }

    // Manual time covers only readWhole. Freeing the buffer at the end of each iteration falls
    // outside the measured span, like the model's destruction in loadOnce.
    benchmark::RegisterBenchmark(
        "PlainRead",
        [&](benchmark::State& state) {
            for (auto _ : state) {
                std::size_t size = 0;
                const auto start = std::chrono::steady_clock::now();
                auto bytes = readWhole(scene, size);
                const auto stop = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(bytes.get());
                state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileSize));
        })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("LoadFromFile",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         double seconds = 0;
                                         // A failed load marks the run as errored. MedianReporter
                                         // then has no median for it, and the LoadFromFile and
                                         // ratio lines below are left out.
                                         if (!loadOnce(scene, schedule, &seconds).loaded) {
                                             state.SkipWithError("the scene did not load");
                                             break;
                                         }
                                         state.SetIterationTime(seconds);
                                     }
                                     state.SetBytesProcessed(
                                         static_cast<int64_t>(state.iterations() * fileSize));
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(kRepetitions);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double mb = 1024.0 * 1024.0;
    std::printf("\nscene         %s\n              %zu bytes (%.1f MiB), %d objects\n", scene.c_str(),
                fileSize, fileSize / mb, first.objects);
    const auto read = reporter.medianMs.find("PlainRead");
    const auto load = reporter.medianMs.find("LoadFromFile");
    if (read != reporter.medianMs.end())
        std::printf("plain read    %.2f ms (median of %d)\n", read->second, kRepetitions);
    if (load != reporter.medianMs.end())
        std::printf("LoadFromFile  %.2f ms (median of %d)\n", load->second, kRepetitions);
    if (read != reporter.medianMs.end() && load != reporter.medianMs.end())
        std::printf("ratio         %.2f x the plain read (target: at most 6)\n", load->second / read->second);

    // The figures are in kB, so times 1024 gives bytes. For example, a hwm of 409600 kB gives
    // 400.0 MiB, and with a 200 MiB file that is 2.00 times the file.
    long rssBefore = 0, hwm = 0;
    if (measurePeak(scene, schedule, rssBefore, hwm)) {
        const double file = static_cast<double>(fileSize);
        std::printf("peak memory   %.1f MiB for the whole process = %.2f x the file (target: under 3)\n",
                    hwm * 1024.0 / mb, hwm * 1024.0 / file);
        std::printf("              %.1f MiB above the %.1f MiB before the load = %.2f x the file\n",
                    (hwm - rssBefore) * 1024.0 / mb, rssBefore * 1024.0 / mb,
                    (hwm - rssBefore) * 1024.0 / file);
    } else {
        std::printf("peak memory   not measured: the fresh process failed\n");
    }
    // The error_code overloads keep a failed cleanup from throwing. The working folder moves out
    // of the scratch folder before that folder is removed.
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(scratch, ec);
    return 0;
}
