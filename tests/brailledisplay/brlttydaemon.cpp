#include "brailledisplay/brlttydaemon.h"

#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <csignal>
#include <random>
#include <sys/prctl.h>
#include <unistd.h>

namespace tavena::test {
namespace {

constexpr int kPatienceMs = 5000;
// Where libbrlapi and BRLTTY put the local socket of a host number.
constexpr const char* kSocketFolder = "/var/lib/BrlAPI";

// A host number no other daemon on this machine uses, so tests may run side by side.
std::string freeHost()
{
    std::mt19937 random(static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::random_device{}()));
    std::uniform_int_distribution<int> numbers(100, 9000);
    for (;;) {
        const std::string number = std::to_string(numbers(random));
        if (!std::filesystem::exists(std::string(kSocketFolder) + "/" + number))
            return number;
    }
}

} // namespace

BrlttyDaemon::BrlttyDaemon(std::string textTable)
    : m_textTable(std::move(textTable)), m_host(freeHost()), m_key(m_dir.file("brlapi.key"))
{
    m_dir.write("brlapi.key", std::to_string(std::random_device{}()) + std::to_string(std::random_device{}()));
    ::setenv("BRLAPI_HOST", (":" + m_host).c_str(), 1);
    ::setenv("BRLAPI_AUTH", m_key.c_str(), 1);
    if (QStandardPaths::findExecutable("brltty", {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}).isEmpty())
        m_failure = "brltty is not installed";
    else if (!std::filesystem::is_directory(kSocketFolder))
        m_failure = std::string(kSocketFolder) + " does not exist";
    else
        start();
}

BrlttyDaemon::~BrlttyDaemon()
{
    stop();
    ::unsetenv("BRLAPI_HOST");
    ::unsetenv("BRLAPI_AUTH");
}

bool BrlttyDaemon::start()
{
    m_failure.clear();
    const std::string socket = m_dir.file("vr.socket");
    std::filesystem::remove(socket);
    m_display = std::make_unique<VirtualDisplay>();
    if (!m_display->listen(socket)) {
        m_failure = "cannot listen on " + socket;
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(QStandardPaths::findExecutable("brltty", {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}));
    const QString dir = QString::fromStdString(m_dir.file(""));
    m_process->setArguments({"--no-daemon", "--quiet", "--log-level=error", "--standard-error",
                             "--braille-driver=vr", "--braille-device=client:" + QString::fromStdString(socket),
                             "--screen-driver=no", "--speech-driver=no", "--text-table=" + QString::fromStdString(m_textTable),
                             "--api-parameters=host=:" + QString::fromStdString(m_host) +
                                 ",auth=keyfile:" + QString::fromStdString(m_key),
                             "--configuration-file=/dev/null", "--preferences-file=/dev/null",
                             "--writable-directory=" + dir, "--updatable-directory=" + dir,
                             "--pid-file=" + dir + "brltty.pid"});
    m_process->setStandardOutputFile(QProcess::nullDevice());
    // A test that is killed must not leave its daemon behind.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process->start();
    if (!m_process->waitForStarted(kPatienceMs)) {
        m_failure = "brltty does not start: " + m_process->errorString().toStdString();
        return false;
    }
    if (!m_display->accept(kPatienceMs)) {
        m_failure = "brltty's virtual driver does not connect: " + m_process->readAllStandardError().toStdString();
        return false;
    }
    // Up when the display shows BRLTTY's first words and the BrlAPI socket is there.
    const std::string apiSocket = std::string(kSocketFolder) + "/" + m_host;
    if (!waitFor([&] { return !m_display->text().empty() && std::filesystem::exists(apiSocket); })) {
        m_failure = "brltty does not drive the display: " + m_process->readAllStandardError().toStdString();
        return false;
    }
    return true;
}

void BrlttyDaemon::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(kPatienceMs))
            m_process->kill();
    }
    m_process.reset();
    if (m_display)
        m_display->hangUp();
}

void BrlttyDaemon::crash()
{
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished(kPatienceMs);
    }
    m_process.reset();
    if (m_display)
        m_display->hangUp();
}

bool BrlttyDaemon::restart()
{
    stop();
    return start();
}

bool BrlttyDaemon::waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(
        [&] {
            m_display->pump();
            return condition();
        },
        kPatienceMs);
}

} // namespace tavena::test
