#include "fakes/fakespeechdispatcher.h"

#include <QLocale>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavena::test {
namespace {

constexpr const char* kNowhere = "unix_socket:/nonexistent/tavena-tests/speechd.sock";

// libspeechd starts a daemon at the address it could not reach; a command that fails keeps it
// from starting the machine's own speech-dispatcher there.
void forbidAutospawn()
{
    ::setenv("SPEECHD_CMD", "/bin/false", 1);
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// One reply of the protocol: every line but the last carries "code-", the last "code text".
std::string listReply(int code, const std::vector<std::string>& items, const std::string& last)
{
    std::string reply;
    for (const std::string& item : items)
        reply += std::to_string(code) + "-" + item + "\r\n";
    return reply + std::to_string(code) + " " + last + "\r\n";
}

} // namespace

void pointSpeechDispatcherNowhere()
{
    ::setenv("SPEECHD_ADDRESS", kNowhere, 1);
    forbidAutospawn();
}

FakeSpeechDispatcher::FakeSpeechDispatcher(Options options)
    : m_options(options)
{
    // A client that writes after this stand-in hung up must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    std::string pattern = (std::filesystem::temp_directory_path() / "tavena-speechd-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no folder for the speech-dispatcher stand-in");
    m_dir = pattern;
    const std::string path = (m_dir / "speechd.sock").string();

    m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0)
        throw std::runtime_error("the speech-dispatcher stand-in cannot listen at " + path);
    m_acceptor = std::thread([this] { acceptClients(); });

    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);
    forbidAutospawn();
}

FakeSpeechDispatcher::~FakeSpeechDispatcher()
{
    pointSpeechDispatcherNowhere();
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    ::close(m_listener);
    {
        const std::lock_guard lock(m_mutex);
        for (int client : m_clients)
            ::shutdown(client, SHUT_RDWR);
    }
    for (std::thread& session : m_sessions)
        session.join();
    for (int client : m_clients)
        ::close(client);
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}

std::vector<std::string> FakeSpeechDispatcher::spoken() const
{
    const std::lock_guard lock(m_mutex);
    return m_spoken;
}

std::vector<std::string> FakeSpeechDispatcher::commands() const
{
    const std::lock_guard lock(m_mutex);
    return m_commands;
}

void FakeSpeechDispatcher::acceptClients()
{
    while (!m_stopping) {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        const std::lock_guard lock(m_mutex);
        if (m_stopping) {
            ::close(client);
            return;
        }
        ++m_connections;
        // A hung daemon stays hung: its connections are never read, answered nor closed, not
        // even after the test, so a client thread left waiting on one never sees it fail.
        if (m_options.behaviour == Behaviour::neverAnswers)
            continue;
        m_clients.push_back(client);
        m_sessions.emplace_back([this, client] { serve(client); });
    }
}

bool FakeSpeechDispatcher::reply(int client, const std::string& text)
{
    if (m_options.replyDelay.count() > 0)
        std::this_thread::sleep_for(m_options.replyDelay);
    return ::send(client, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

void FakeSpeechDispatcher::serve(int client)
{
    std::string pending;
    bool receiving = false;
    std::string text;
    int messages = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 2);
            if (receiving) {
                if (line != ".") {
                    text += (text.empty() ? "" : "\n") + (startsWith(line, "..") ? line.substr(1) : line);
                    continue;
                }
                receiving = false;
                {
                    const std::lock_guard lock(m_mutex);
                    m_spoken.push_back(text);
                }
                text.clear();
                const std::string id = std::to_string(++messages);
                if (!reply(client, listReply(225, {id}, "OK MESSAGE QUEUED")) ||
                    !reply(client, listReply(701, {id, "1"}, "BEGIN") + listReply(702, {id, "1"}, "END")))
                    return;
                continue;
            }
            const std::string command = upper(line);
            if (startsWith(command, "SET ") || command == "SPEAK") {
                const std::lock_guard lock(m_mutex);
                m_commands.push_back(line);
            }
            std::string answer = "200 OK\r\n";
            if (command == "SPEAK") {
                receiving = true;
                answer = "230 OK RECEIVING DATA\r\n";
            } else if (command == "LIST OUTPUT_MODULES") {
                answer = listReply(250, {"espeak-ng"}, "OK MODULE LIST SENT");
            } else if (command == "LIST SYNTHESIS_VOICES") {
                // The first speaks the test's own language: Qt looks for a voice in it.
                const std::string languages[] = {QLocale().name().toStdString(), "sk", "cs", "en"};
                std::vector<std::string> voices;
                for (int i = 0; i < m_options.voices; ++i)
                    voices.push_back("voice" + std::to_string(i) + "\t" + languages[i % 4] + "\tnone");
                answer = listReply(249, voices, "OK VOICE LIST SENT");
            } else if (command == "GET OUTPUT_MODULE") {
                answer = listReply(251, {"espeak-ng"}, "OK GET RETURNED");
            } else if (startsWith(command, "GET ")) {
                answer = listReply(251, {"0"}, "OK GET RETURNED");
            } else if (command == "QUIT") {
                reply(client, "231 HAPPY HACKING\r\n");
                return;
            }
            if (!reply(client, answer))
                return;
        }
    }
}

} // namespace tavena::test
