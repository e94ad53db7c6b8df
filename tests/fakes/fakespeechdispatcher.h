#pragma once
// A private stand-in for the desktop's speech-dispatcher: a socket of its own that libspeechd
// (and so Qt TextToSpeech) reaches through SPEECHD_ADDRESS. Tests never talk to the machine's
// own speech service: the test entry points SPEECHD_ADDRESS at nothing, and a test that wants a
// desktop voice makes one of these, which answers with a few voices, with a huge list, slowly,
// or never.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavena::test {

// SPEECHD_ADDRESS names a socket where nothing listens, and libspeechd may not start a daemon
// there: a desktop without speech-dispatcher.
void pointSpeechDispatcherNowhere();

class FakeSpeechDispatcher {
public:
    enum class Behaviour {
        answers,      // every command, and each text is spoken at once (begin, then end)
        neverAnswers, // accepts connections and never answers nor closes them: a hung daemon
    };
    struct Options {
        Behaviour behaviour = Behaviour::answers;
        int voices = 3;                         // how many synthesis voices it lists
        std::chrono::milliseconds replyDelay{}; // before each reply: a slow daemon
    };

    // Listens at once and points SPEECHD_ADDRESS here; the destructor points it at nothing.
    explicit FakeSpeechDispatcher(Options options);
    FakeSpeechDispatcher() : FakeSpeechDispatcher(Options{}) {}
    ~FakeSpeechDispatcher();
    FakeSpeechDispatcher(const FakeSpeechDispatcher&) = delete;
    FakeSpeechDispatcher& operator=(const FakeSpeechDispatcher&) = delete;

    // Texts received for speaking, in UTF-8, in order.
    std::vector<std::string> spoken() const;
    // The settings it was told and the texts it was asked to speak, in order, as sent:
    // "SET SELF RATE 20", "SPEAK".
    std::vector<std::string> commands() const;
    // Clients that have connected so far.
    int connections() const { return m_connections; }

private:
    void acceptClients();
    void serve(int client);
    bool reply(int client, const std::string& text);

    Options m_options;
    std::filesystem::path m_dir;
    int m_listener = -1;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_sessions;
    std::vector<int> m_clients;
    std::vector<std::string> m_spoken;
    std::vector<std::string> m_commands;
};

} // namespace tavena::test
