#include "dialogs/dataentrydialog.h"

#include "dialogs/qtext.h"
#include "locale/stringids.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavena {

DataEntryDialog::DataEntryDialog(int languagebase, std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent)
    , inputedit(new QLineEdit(this))
    , okbtn(new QPushButton(uiText(languagebase, sid::Ok), this))
    , exitprogrambtn(new QPushButton(uiText(languagebase, sid::ExitProgram), this))
    , m_endProgram(std::move(endProgram))
{
    setObjectName("dataentrydialog");
    setWindowTitle(uiText(languagebase, sid::EnterData));
    inputedit->setObjectName("inputedit");
    inputedit->setAccessibleName(uiText(languagebase, sid::EnterData));
    okbtn->setObjectName("okbtn");
    okbtn->setDefault(true);
    exitprogrambtn->setObjectName("exitprogrambtn");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbtn);
    buttons->addWidget(exitprogrambtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputedit);
    layout->addLayout(buttons);

    connect(okbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(exitprogrambtn, &QPushButton::clicked, this, [this] { m_endProgram(); });
}

} // namespace tavena
