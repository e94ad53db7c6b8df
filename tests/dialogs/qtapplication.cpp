#include "dialogs/qtapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace tavena::test {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tavena-tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

constexpr int kPatienceMs = 5000;

} // namespace

void whenModalActive(std::function<void(QDialog* dialog)> action)
{
    auto* poll = new QTimer(qApp);
    QElapsedTimer started;
    started.start();
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            action(dialog);
        } else if (started.elapsed() > kPatienceMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal dialog became the active window";
            if (dialog)
                dialog->reject();
        }
    });
    poll->start(5);
}

} // namespace tavena::test
