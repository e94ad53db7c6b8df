#include "dialogs/aboutbox.h"

#include "dialogs/captions.h"
#include "dialogs/qtext.h"
#include "locale/stringids.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tavena {

QIcon programIcon()
{
    return QIcon(":/tavena/tavena.png");
}

AboutBox::AboutBox(int languagebase, QWidget* parent)
    : QDialog(parent)
    , panel(new QFrame(this))
    , ProgramIcon(new QLabel(panel))
    , ProductName(new QLabel(uiText(languagebase, sid::ProgramTitle), panel))
    , Version(new QLabel(uiText(languagebase, sid::Version) + " " + TAVENA_VERSION, panel))
    , OKButton(new QPushButton(uiText(languagebase, sid::Ok), this))
{
    setObjectName("aboutbox");
    setWindowTitle(uiText(languagebase, sid::AboutCaption));
    panel->setObjectName("panel");
    ProgramIcon->setObjectName("ProgramIcon");
    ProductName->setObjectName("ProductName");
    Version->setObjectName("Version");
    OKButton->setObjectName("OKButton");

    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ProgramIcon->setPixmap(programIcon().pixmap(QSize(65, 57)));
    ProgramIcon->setFixedSize(65, 57);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    nameForScreenReader(ProgramIcon, ProductName->text());
    // Keyboard users reach the texts too, so a screen reader reads them on Tab.
    for (QLabel* label : {ProductName, Version})
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    OKButton->setDefault(true);
    nameForScreenReader(OKButton, OKButton->text());

    auto* panelLayout = new QGridLayout(panel);
    panelLayout->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    panelLayout->addWidget(ProductName, 0, 1);
    panelLayout->addWidget(Version, 1, 1);
    panelLayout->setColumnStretch(1, 1);
    panelLayout->setRowStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addLayout(buttons);
    resize(298, 213);

    setTabOrder(OKButton, ProductName);
    setTabOrder(ProductName, Version);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace tavena
