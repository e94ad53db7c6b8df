#include "dialogs/aboutbox.h"

#include "dialogs/onmodal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tavena {
namespace {

TEST(AboutBox, ShowsTitleAndVersionInEachLanguage)
{
    struct Case {
        int languagebase;
        const char* caption;
        const char* product;
        const char* version;
        const char* ok;
    };
    const Case cases[] = {
        {1000, "O programu", "Překladač Tavena Basicu", "verze 1.7", "&Ok"},
        {2000, "About", "Tavena Basic Interpreter", "version 1.7", "&OK"},
        {3000, "O programe", "Prekladač Tavena Basicu", "verzia 1.7", "&Ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languagebase);
        AboutBox about(c.languagebase);
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(about.ProductName->text(), QString::fromUtf8(c.product));
        EXPECT_EQ(about.Version->text(), QString::fromUtf8(c.version));
        EXPECT_EQ(about.OKButton->text(), QString::fromUtf8(c.ok));
    }
}

TEST(AboutBox, HasTheProgramIconAndClosesWithEnter)
{
    EXPECT_FALSE(programIcon().isNull());
    AboutBox about(2000);
    EXPECT_FALSE(about.ProgramIcon->pixmap().isNull());
    const test::OnModal onModal([&](QDialog* dialog) {
        EXPECT_EQ(dialog, &about);
        QTest::keyClick(about.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
} // namespace tavena
