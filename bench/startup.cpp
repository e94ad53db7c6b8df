// Start-up time: process start to the main window shown, against a bare Qt window built with
// the same flags, with the desktop's speech-dispatcher absent, running, and hung, and with the
// desktop voice off (the default) or chosen in the settings file beside the probe. Runs in a
// scratch copy of the current folder's data files; the probes run alternately, so both see the
// same machine.
//   bench_startup <program probe> <bare window> [runs]
// Prints table rows: | figure | value | reference | ratio |

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from fork to the clock the probe prints once its window is shown; -1 on failure.
double timeToShown(const std::string& probe)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::freopen("/dev/null", "w", stderr); // Qt's platform notes are not figures
        execl(probe.c_str(), probe.c_str(), "--shown", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char line[64] = {};
    const ssize_t got = read(out[0], line, sizeof line - 1);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got <= 0)
        return -1;
    return static_cast<double>(std::atoll(line) - start) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A speech-dispatcher of our own on a private socket, or a socket that is never answered.
class SpeechService {
public:
    enum Kind { absent, running, hung };
    SpeechService(Kind kind, const fs::path& dir)
    {
        const std::string socketPath = (dir / "speechd.sock").string();
        setenv("SPEECHD_CMD", "/bin/false", 1); // never autospawn the machine's own
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + (kind == absent ? "/nonexistent/speechd.sock" : socketPath)).c_str(),
               1);
        if (kind == hung) {
            m_listener = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
            bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
            listen(m_listener, 128);
        } else if (kind == running) {
            m_daemon = fork();
            if (m_daemon == 0) {
                setpgid(0, 0);
                std::freopen("/dev/null", "w", stderr);
                execlp("speech-dispatcher", "speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket", "-S",
                       socketPath.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 500 && !fs::exists(socketPath); ++i)
                std::this_thread::sleep_for(10ms);
            m_ok = fs::exists(socketPath);
        }
    }
    ~SpeechService()
    {
        if (m_listener >= 0)
            close(m_listener);
        if (m_daemon > 0) {
            kill(-m_daemon, SIGTERM);
            std::this_thread::sleep_for(200ms);
            kill(-m_daemon, SIGKILL);
            waitpid(m_daemon, nullptr, 0);
        }
    }
    bool ok() const { return m_ok; }

private:
    int m_listener = -1;
    pid_t m_daemon = -1;
    bool m_ok = true;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program probe> <bare window> [runs]\n", argv[0]);
        return 2;
    }
    const std::string probe = fs::absolute(argv[1]).string();
    const std::string bare = fs::absolute(argv[2]).string();
    const int runs = argc > 3 ? std::atoi(argv[3]) : 10;

    const fs::path dir = fs::temp_directory_path() / ("tavena-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
        if (entry.is_regular_file() && entry.path().filename() != "tavena.ini" && entry.path().filename() != "ram.dat")
            fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    fs::current_path(dir);

    struct Case {
        const char* name;
        SpeechService::Kind service;
        bool desktopVoice;
    };
    const Case cases[] = {
        {"start-up to window shown, speech-dispatcher absent", SpeechService::absent, false},
        {"start-up to window shown, speech-dispatcher running", SpeechService::running, false},
        {"start-up to window shown, desktop voice chosen, speech-dispatcher running", SpeechService::running, true},
        {"start-up to window shown, desktop voice chosen, speech-dispatcher hung", SpeechService::hung, true},
    };
    const fs::path settings = fs::path(probe).replace_extension(".ini");
    for (const Case& c : cases) {
        std::ofstream(settings) << "[voice]\nvoiceallowed=1\n" << (c.desktopVoice ? "[Voice]\nSAPI5=1\n" : "");
        const SpeechService service(c.service, dir);
        if (!service.ok()) {
            std::printf("| %s | speech-dispatcher not installed | | |\n", c.name);
            continue;
        }
        std::vector<double> program, reference;
        for (int i = 0; i < runs; ++i) {
            program.push_back(timeToShown(probe));
            reference.push_back(timeToShown(bare));
        }
        if (*std::min_element(program.begin(), program.end()) < 0 ||
            *std::min_element(reference.begin(), reference.end()) < 0) {
            std::fprintf(stderr, "a probe failed to show its window\n");
            return 1;
        }
        const double p = median(program), r = median(reference);
        std::printf("| %s | %.1f ms | bare Qt window %.1f ms | %.2f× |\n", c.name, p, r, p / r);
        std::fflush(stdout);
    }
    fs::remove(settings);
    fs::current_path(dir.parent_path());
    fs::remove_all(dir);
    return 0;
}
