// Runs the start-up program, its floor and any further reference executables in
// rounds and compares them: the time from spawning each process to its first
// painted frame, and its peak resident memory. Every round runs each executable
// once, in an order that rotates from round to round, so that none always runs on
// the warmer cache; ratios are taken within a round, so that load from elsewhere
// hits both sides of each. The executables print the moment of their first paint
// (firstpaint.cpp); the environment, QT_QPA_PLATFORM included, passes through.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int kRunTimeoutMs = 30'000;

struct Sample {
    double startupMs;
    double peakMiB;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "startup-runner: %s\n", what.c_str());
    std::exit(1);
}

Sample runOnce(const std::string& path)
{
    int out[2];
    if (pipe(out) != 0)
        fail("pipe: " + std::string(std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Qt's start-up chatter would bury the table; a failing run is reported by status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const long long spawned = monotonicNs();
    const int spawnError = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawnError != 0)
        fail(path + ": " + std::strerror(spawnError));

    std::string printed;
    pollfd readable{out[0], POLLIN, 0};
    char buffer[256];
    for (;;) {
        const int ready = poll(&readable, 1, kRunTimeoutMs);
        if (ready <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail(path + ": no first paint within " + std::to_string(kRunTimeoutMs / 1000) + " s");
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        printed.append(buffer, std::size_t(n));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(path + ": wait4: " + std::strerror(errno));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail(path + (WIFEXITED(status) && WEXITSTATUS(status) == 3
                         ? ": the first window painted was not the main window "
                           "(is agree.dat \"yes\" beside it?)"
                         : ": did not exit cleanly after its first paint"));
    }
    char* end = nullptr;
    const long long painted = std::strtoll(printed.c_str(), &end, 10);
    if (end == printed.c_str() || painted < spawned)
        fail(path + ": printed no paint time");
    return {double(painted - spawned) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double pos = q * double(values.size() - 1);
    const auto lower = std::size_t(pos);
    const std::size_t upper = std::min(lower + 1, values.size() - 1);
    return values[lower] + (pos - double(lower)) * (values[upper] - values[lower]);
}

struct Series {
    std::string name;
    std::vector<double> ms;
    std::vector<double> mib;
};

std::string shortName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    constexpr std::string_view prefix = "tessavue-startup-";
    if (name.starts_with(prefix))
        name.erase(0, prefix.size());
    return name;
}

void printRow(const Series& s)
{
    std::printf("%-16s %9.2f %9.2f %9.2f %9.2f %10.1f\n", s.name.c_str(), quantile(s.ms, 0.5),
                quantile(s.ms, 0.25), quantile(s.ms, 0.75),
                *std::min_element(s.ms.begin(), s.ms.end()), quantile(s.mib, 0.5));
}

// Medians of the per-round time ratio and memory difference of a over b.
void printComparison(const Series& a, const Series& b)
{
    std::vector<double> ratios, extra;
    for (std::size_t i = 0; i < a.ms.size(); ++i) {
        ratios.push_back(a.ms[i] / b.ms[i]);
        extra.push_back(a.mib[i] - b.mib[i]);
    }
    const double ratio = quantile(ratios, 0.5);
    const double more = quantile(extra, 0.5);
    std::printf("%s / %s: time x%.3f (p25 %.3f, p75 %.3f), peak memory %+.2f MiB", a.name.c_str(),
                b.name.c_str(), ratio, quantile(ratios, 0.25), quantile(ratios, 0.75), more);
    std::printf("\n");
}

void usage()
{
    std::fprintf(stderr, "usage: tessavue-startup-runner [--runs N] [--warmup N] PROGRAM FLOOR "
                         "[REFERENCE...]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    int rounds = 40;
    int warmup = 3;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc)
            (arg == "--runs" ? rounds : warmup) = std::atoi(argv[++i]);
        else if (!arg.empty() && arg[0] != '-')
            paths.push_back(arg);
        else
            usage();
    }
    if (paths.size() < 2 || rounds < 1 || warmup < 0)
        usage();

    std::vector<Series> series;
    for (const std::string& path : paths)
        series.push_back({shortName(path), {}, {}});
    for (int i = 0; i < warmup; ++i) {
        for (const std::string& path : paths)
            runOnce(path);
    }
    const std::size_t n = paths.size();
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t which = (std::size_t(round) + k) % n;
            const Sample sample = runOnce(paths[which]);
            series[which].ms.push_back(sample.startupMs);
            series[which].mib.push_back(sample.peakMiB);
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d rounds after %d warm-up rounds\n",
                platform && *platform ? platform : "(default)", rounds, warmup);
    std::printf("%-16s %9s %9s %9s %9s %10s\n", "to first frame", "median ms", "p25 ms", "p75 ms",
                "min ms", "peak MiB");
    for (const Series& s : series)
        printRow(s);
    // The start-up target is judged by instruction count (run.sh); times vary with
    // the load and are shown for what they tell.
    printComparison(series[0], series[1]);
    for (std::size_t k = 2; k < n; ++k)
        printComparison(series[0], series[k]);
    return 0;
}
