// Runs two commands alternately, N times each, and prints the median wall time, CPU time (user
// and system) and peak memory of each, the ratios of the times and the difference of the peaks.
// Alternating keeps a warming cache or a busy neighbour from favouring one side.
//
//   zuvo_runs [-n N] [--until TEXT] COMMAND... -- BASELINE...
//
// With --until, a run of COMMAND ends when it first prints TEXT on its standard output: it is
// killed there, and its figures are those up to that moment (what it would do on its way out,
// such as saving, is left out). A run that exits without printing TEXT fails.
//
// The last line is for scripts: "medians WALL CPU PEAK_MIB WALL CPU PEAK_MIB".
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Run {
    double wall = 0, cpu = 0, peakMiB = 0;
    int status = 0;
};

Run runOnce(const std::vector<char*>& argv, const std::string& until) {
    int out[2] = {-1, -1};
    if (!until.empty() && pipe(out) != 0) return Run{0, 0, 0, -1};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(until.empty() ? devnull : out[1], 1);
        dup2(devnull, 2);
        if (!until.empty()) {
            close(out[0]);
            close(out[1]);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    Run r;
    bool marked = false;
    if (!until.empty()) {
        close(out[1]);
        std::string seen;
        char buf[4096];
        for (ssize_t got; !marked && pid > 0 && (got = read(out[0], buf, sizeof buf)) > 0;) {
            seen.append(buf, static_cast<std::size_t>(got));
            marked = seen.find(until) != std::string::npos;
        }
        if (marked) {
            r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                         .count();
            kill(pid, SIGKILL);
        }
        close(out[0]);
    }
    struct rusage use {};
    if (pid < 0 || wait4(pid, &r.status, 0, &use) < 0) {
        r.status = -1;
        return r;
    }
    if (until.empty())
        r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    else
        r.status = marked ? 0 : (r.status ? r.status : -2);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    r.cpu = seconds(use.ru_utime) + seconds(use.ru_stime);
    r.peakMiB = use.ru_maxrss / 1024.0;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Medians {
    double wall, cpu, peak;
};

Medians medians(const std::vector<Run>& runs) {
    std::vector<double> w, c, p;
    for (const auto& r : runs) {
        w.push_back(r.wall);
        c.push_back(r.cpu);
        p.push_back(r.peakMiB);
    }
    return {median(w), median(c), median(p)};
}

int usage() {
    std::fprintf(stderr, "usage: zuvo_runs [-n N] [--until TEXT] COMMAND... -- BASELINE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int n = 15, i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "-n") == 0) {
        n = std::atoi(argv[i + 1]);
        i += 2;
    }
    std::string until;
    if (i + 1 < argc && std::strcmp(argv[i], "--until") == 0) {
        until = argv[i + 1];
        i += 2;
    }
    std::vector<char*> a, b;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) a.push_back(argv[i]);
    for (++i; i < argc; ++i) b.push_back(argv[i]);
    if (n < 1 || a.empty() || b.empty()) return usage();
    a.push_back(nullptr);
    b.push_back(nullptr);

    std::vector<Run> ra, rb;
    for (int k = 0; k < n; ++k) {
        for (auto* side : {&a, &b}) {
            Run r = runOnce(*side, side == &a ? until : std::string());
            if (r.status == -2) {
                std::fprintf(stderr, "zuvo_runs: %s ended without printing \"%s\"\n", a[0],
                             until.c_str());
                return 1;
            }
            if (r.status != 0) {
                std::fprintf(stderr, "zuvo_runs: %s failed (status %d)\n", (*side)[0], r.status);
                return 1;
            }
            (side == &a ? ra : rb).push_back(r);
        }
    }
    Medians ma = medians(ra), mb = medians(rb);
    std::printf("%d runs each, alternating; medians\n", n);
    std::printf("%-10s %9s %9s %10s\n", "", "wall s", "cpu s", "peak MiB");
    std::printf("%-10s %9.3f %9.3f %10.1f\n", "command", ma.wall, ma.cpu, ma.peak);
    std::printf("%-10s %9.3f %9.3f %10.1f\n", "baseline", mb.wall, mb.cpu, mb.peak);
    std::printf("%-10s %8.2fx %8.2fx %+9.1f\n", "ratio", ma.wall / mb.wall, ma.cpu / mb.cpu,
                ma.peak - mb.peak);
    std::printf("medians %.4f %.4f %.1f %.4f %.4f %.1f\n", ma.wall, ma.cpu, ma.peak, mb.wall,
                mb.cpu, mb.peak);
    return 0;
}
