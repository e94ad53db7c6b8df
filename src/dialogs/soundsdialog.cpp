#include "dialogs/soundsdialog.h"

#include "dialogs/captions.h"
#include "dialogs/qtext.h"
#include "locale/stringids.h"
#include "runtime/tavcommands.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace tavena {
namespace {

constexpr int kSilence = -10000;
constexpr int kTestNote = 1000;
constexpr int kTestToneMs = 100;
constexpr int kTestToneWaveSet = 1;

} // namespace

SoundsDialog::SoundsDialog(int languagebase, TavCommands& machine, QWidget* parent)
    : QDialog(parent)
    , voicecheckbox(new QCheckBox(uiText(languagebase, sid::UseVoice), this))
    , tavenasoundschk(new QCheckBox(uiText(languagebase, sid::TavenaSounds), this))
    , sndvolstatic(new QLabel(uiText(languagebase, sid::SoundVolume), this))
    , sndvoltrackbar(new QSlider(Qt::Horizontal, this))
    , okbitbtn(new QPushButton(uiText(languagebase, sid::Ok), this))
    , cancelbitbtn(new QPushButton(uiText(languagebase, sid::Cancel), this))
    , m_machine(machine)
{
    setObjectName("soundsdialog");
    setWindowTitle(uiText(languagebase, sid::SoundsCaption));
    voicecheckbox->setObjectName("voicecheckbox");
    tavenasoundschk->setObjectName("tavenasoundschk");
    sndvolstatic->setObjectName("sndvolstatic");
    sndvoltrackbar->setObjectName("sndvoltrackbar");
    okbitbtn->setObjectName("okbitbtn");
    cancelbitbtn->setObjectName("cancelbitbtn");

    sndvoltrackbar->setRange(0, 100);
    sndvoltrackbar->setTickPosition(QSlider::TicksBelow);
    sndvoltrackbar->setTickInterval(10);
    sndvolstatic->setBuddy(sndvoltrackbar);
    okbitbtn->setDefault(true);
    for (QWidget* control : std::initializer_list<QWidget*>{voicecheckbox, tavenasoundschk, okbitbtn, cancelbitbtn})
        nameForScreenReader(control, control->property("text").toString());
    nameForScreenReader(sndvoltrackbar, sndvolstatic->text());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbitbtn);
    buttons->addWidget(cancelbitbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(voicecheckbox);
    layout->addWidget(tavenasoundschk);
    layout->addSpacing(8);
    layout->addWidget(sndvolstatic);
    layout->addWidget(sndvoltrackbar);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(398, 256);

    setTabOrder(voicecheckbox, tavenasoundschk);
    setTabOrder(tavenasoundschk, sndvoltrackbar);
    setTabOrder(sndvoltrackbar, okbitbtn);
    setTabOrder(okbitbtn, cancelbitbtn);

    connect(okbitbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelbitbtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(tavenasoundschk, &QCheckBox::toggled, this, &SoundsDialog::tavenasoundschkClick);
    connect(sndvoltrackbar, &QSlider::valueChanged, this, &SoundsDialog::sndvoltrackbarChange);
}

int SoundsDialog::positionFor(int sndvolume)
{
    // Wide arithmetic: a hand-edited settings file may hold any integer.
    const long long position = (static_cast<long long>(sndvolume) - kSilence) / 100;
    return static_cast<int>(std::clamp(position, 0LL, 100LL));
}

int SoundsDialog::volumeFor(int position)
{
    return position * 100 + kSilence;
}

void SoundsDialog::tavenasoundschkClick()
{
    sndvoltrackbar->setEnabled(tavenasoundschk->isChecked());
}

void SoundsDialog::sndvoltrackbarChange()
{
    m_machine.sndvolume = volumeFor(sndvoltrackbar->value());
    // The tone's wait handles events, so a held arrow key would nest tones without end.
    if (!isActiveWindow() || m_testToneSounding)
        return;
    m_testToneSounding = true;
    try {
        m_machine.sound({kTestNote}, kTestToneMs, kTestToneWaveSet);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), toQString(e.what()));
    }
    m_testToneSounding = false;
}

} // namespace tavena
