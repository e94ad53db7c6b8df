// A screen reader on the desktop: the accessibility bus's answer, read from a private session
// bus that a stand-in for the accessibility service sits on; and the one spoken hint.

#include "app/mainwindow.h"
#include "app/screenreader.h"
#include "fakes/folderlocations.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "rundir.h"
#include "speech/mockengine.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace tavena::test {

// What the desktop's accessibility bus launcher shows on the session bus.
class A11yStatus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled)
public:
    explicit A11yStatus(bool on) : m_on(on) {}
    bool screenReaderEnabled() const { return m_on; }

private:
    bool m_on;
};

namespace {

// A session bus of the test's own, made the process's session bus before anything uses it.
class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }
    ~PrivateSessionBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool started() const { return !m_address.isEmpty(); }

    // The accessibility service, answering on its own connection.
    void offerStatus(bool screenReaderOn)
    {
        m_status = std::make_unique<A11yStatus>(screenReaderOn);
        QDBusConnection service = QDBusConnection::connectToBus(m_address, "a11y-service");
        ASSERT_TRUE(service.registerService("org.a11y.Bus"));
        ASSERT_TRUE(service.registerObject("/org/a11y/bus", m_status.get(), QDBusConnection::ExportAllProperties));
    }

private:
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<A11yStatus> m_status;
};

// The process keeps its first session bus connection, so each test runs in a process of its own.
std::optional<bool> askTheBus(std::optional<bool> serviceSays)
{
    PrivateSessionBus bus;
    EXPECT_TRUE(bus.started());
    if (serviceSays)
        bus.offerStatus(*serviceSays);
    AtSpiScreenReader probe;
    std::optional<bool> answer;
    probe.ask([&answer](bool on) { answer = on; });
    EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000));
    return answer;
}

TEST(ScreenReader, TheAccessibilityBusSaysWhetherOneIsOn)
{
    EXPECT_EQ(askTheBus(true), std::optional<bool>(true));
}

TEST(ScreenReader, ScreenReaderOffMeansNone)
{
    EXPECT_EQ(askTheBus(false), std::optional<bool>(false));
}

TEST(ScreenReader, NoAccessibilityServiceMeansNone)
{
    EXPECT_EQ(askTheBus(std::nullopt), std::optional<bool>(false));
}

// The main window over a settings file, with an engine that logs what it is given; its voice
// list filled as the voice dialog's creation fills it.
struct HintWindow {
    explicit HintWindow(const TempDir& dir)
        : places(dir.file(""))
        , window(places, mockEngines(engine))
    {
        window.storedprogram = [](TavCommands&) {};
        window.speech().fillvoicelist();
    }
    int hintsSpoken() const
    {
        const std::string hint = "text " + TResourceLocalizer::GetString(window.languagebase, sid::ScreenReaderHint);
        return static_cast<int>(std::count(engine->log.begin(), engine->log.end(), hint));
    }

    MockEnum* engine = nullptr;
    FolderLocations places;
    MainWindow window;
};

TEST(ScreenReader, TheHintIsSpokenOnceInTheUsersLanguage)
{
    TempDir dir;
    placeRunFiles(dir);
    dir.write("tavena.ini", "[environment]\nlanguage=2000\n[voice]\nvoiceallowed=1\n");
    {
        HintWindow first(dir);
        first.window.tellAboutScreenReader();
        EXPECT_EQ(first.hintsSpoken(), 1);
    }
    HintWindow next(dir);
    next.window.tellAboutScreenReader();
    EXPECT_EQ(next.hintsSpoken(), 0) << "the next start knows it was said";
}

TEST(ScreenReader, WithSpeechNotAllowedNothingIsSaidAndItWaitsForLater)
{
    TempDir dir;
    placeRunFiles(dir);
    dir.write("tavena.ini", "[voice]\nvoiceallowed=0\n");
    HintWindow window(dir);
    window.window.tellAboutScreenReader();
    EXPECT_EQ(window.hintsSpoken(), 0);
    EXPECT_FALSE(loadscreenreadertold(window.window.profile()));
}

} // namespace
} // namespace tavena::test

#include "screenreader_test.moc"
