#include "dialogs/voicedialog.h"

#include "dialogs/qtext.h"
#include "locale/stringids.h"
#include "settings/settings.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace tavena {
namespace {

constexpr VoiceBar kBars[] = {VoiceBar::pitch, VoiceBar::speed, VoiceBar::volume};

QString withoutAccelerator(QString text)
{
    return text.remove('&');
}

} // namespace

VoiceDialog::VoiceDialog(SpeechService& speech, const Profile& profile, bool& voiceallowed, const int& languagebase,
                         QWidget* parent)
    : QDialog(parent)
    , voicelist(new QListWidget(this))
    , voicestatic(new QLabel(this))
    , pitchtb(new QSlider(Qt::Horizontal, this))
    , pitchstatic(new QLabel(this))
    , speedtb(new QSlider(Qt::Horizontal, this))
    , speedstatic(new QLabel(this))
    , volumetb(new QSlider(Qt::Horizontal, this))
    , volumestatic(new QLabel(this))
    , vyberhlasbitbtn(new QPushButton(this))
    , closebitbtn(new QPushButton(this))
    , m_speech(speech)
    , m_languagebase(languagebase)
    , m_captionBase(languagebase)
{
    setObjectName("voicedialog");
    resize(521, 388);

    // Captions are fixed when the window is made; spoken texts follow the language later.
    setWindowTitle(uiText(m_captionBase, sid::VoiceCaption));
    const std::pair<QWidget*, const char*> names[] = {
        {voicelist, "voicelist"}, {voicestatic, "voicestatic"}, {pitchtb, "pitchtb"},
        {pitchstatic, "pitchstatic"}, {speedtb, "speedtb"}, {speedstatic, "speedstatic"},
        {volumetb, "volumetb"}, {volumestatic, "volumestatic"}, {vyberhlasbitbtn, "vyberhlasbitbtn"},
        {closebitbtn, "closebitbtn"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(name);
    const std::pair<QLabel*, int> labels[] = {{voicestatic, sid::VoicesLabel},
                                              {pitchstatic, sid::PitchLabel},
                                              {speedstatic, sid::SpeedLabel},
                                              {volumestatic, sid::VolumeLabel}};
    for (const auto& [labelWidget, id] : labels)
        labelWidget->setText(uiText(m_captionBase, id));
    vyberhlasbitbtn->setText(uiText(m_captionBase, sid::ChooseVoice));
    closebitbtn->setText(uiText(m_captionBase, sid::Close));
    voicestatic->setBuddy(voicelist);
    pitchstatic->setBuddy(pitchtb);
    speedstatic->setBuddy(speedtb);
    volumestatic->setBuddy(volumetb);
    voicelist->setAccessibleName(withoutAccelerator(voicestatic->text()));
    for (VoiceBar which : kBars)
        slider(which)->setAccessibleName(withoutAccelerator(label(which)->text()));
    for (QLabel* labelWidget : {voicestatic, pitchstatic, speedstatic, volumestatic})
        labelWidget->setAccessibleName(withoutAccelerator(labelWidget->text()));
    vyberhlasbitbtn->setAccessibleName(withoutAccelerator(vyberhlasbitbtn->text()));
    closebitbtn->setAccessibleName(withoutAccelerator(closebitbtn->text()));
    vyberhlasbitbtn->setDefault(true);

    auto* bars = new QGridLayout;
    for (int row = 0; row < 3; ++row) {
        bars->addWidget(label(kBars[row]), row, 0);
        bars->addWidget(slider(kBars[row]), row, 1);
        slider(kBars[row])->setTickPosition(QSlider::TicksBelow);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(vyberhlasbitbtn);
    buttons->addWidget(closebitbtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(voicestatic);
    layout->addWidget(voicelist);
    layout->addLayout(bars);
    layout->addLayout(buttons);
    setTabOrder(voicelist, pitchtb);
    setTabOrder(pitchtb, speedtb);
    setTabOrder(speedtb, volumetb);
    setTabOrder(volumetb, vyberhlasbitbtn);
    setTabOrder(vyberhlasbitbtn, closebitbtn);

    for (QWidget* control : {static_cast<QWidget*>(voicelist), static_cast<QWidget*>(pitchtb),
                             static_cast<QWidget*>(speedtb), static_cast<QWidget*>(volumetb),
                             static_cast<QWidget*>(vyberhlasbitbtn), static_cast<QWidget*>(closebitbtn)})
        control->installEventFilter(this);

    connect(vyberhlasbitbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(closebitbtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(voicelist, &QListWidget::currentRowChanged, this, [this](int row) {
        m_speech.voicelistIndex = row;
        m_speech.voicelistClick();
    });
    for (VoiceBar which : kBars)
        connect(slider(which), &QSlider::valueChanged, this,
                [this, which](int value) { m_speech.setBarPosition(which, value); });

    m_speech.dialogActive = [this] { return isActiveWindow(); };
    m_speech.controlsChanged = [this] { showControls(); };
    showControls();

    // Allowed when chosen and the engine is there at this start.
    voiceallowed = loadvoiceallowed(profile) && m_speech.ttsenum;
    if (voiceallowed)
        m_speech.fillvoicelist();
    m_speech.worddelimiters = {13, 32, 44};
}

VoiceDialog::~VoiceDialog()
{
    m_speech.dialogActive = nullptr;
    m_speech.controlsChanged = nullptr;
}

QSlider* VoiceDialog::slider(VoiceBar which) const
{
    return which == VoiceBar::pitch ? pitchtb : which == VoiceBar::speed ? speedtb : volumetb;
}

QLabel* VoiceDialog::label(VoiceBar which) const
{
    return which == VoiceBar::pitch ? pitchstatic : which == VoiceBar::speed ? speedstatic : volumestatic;
}

std::string VoiceDialog::caption(int id) const
{
    return TResourceLocalizer::GetString(m_captionBase, id);
}

void VoiceDialog::showControls()
{
    {
        const QSignalBlocker blocker(voicelist);
        if (voicelist->count() != static_cast<int>(m_speech.voicelist.size())) {
            voicelist->clear();
            for (const std::string& name : m_speech.voicelist)
                voicelist->addItem(toQString(name));
        }
        voicelist->setCurrentRow(m_speech.voicelistIndex);
    }
    for (VoiceBar which : kBars) {
        const TrackBar& state = m_speech.bar(which);
        QSlider* bar = slider(which);
        const QSignalBlocker blocker(bar);
        bar->setRange(state.minimum, state.maximum);
        bar->setValue(state.position);
        bar->setTickInterval(state.frequency);
        bar->setPageStep(state.frequency);
        bar->setEnabled(state.enabled);
        label(which)->setEnabled(state.enabled);
    }
}

bool VoiceDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void VoiceDialog::done(int result)
{
    voicedlgready = false;
    QDialog::done(result);
}

void VoiceDialog::FormActivate()
{
    m_speech.speak(TResourceLocalizer::GetString(m_languagebase, sid::VoiceCaption));
    announceVoice();
    voicedlgready = true;
}

void VoiceDialog::announceVoice()
{
    std::string text = caption(sid::VoicesLabel);
    const int index = m_speech.voicelistIndex;
    if (index >= 0 && index < static_cast<int>(m_speech.voicelist.size()))
        text += " " + m_speech.voicelist[static_cast<size_t>(index)];
    m_speech.speak(text);
}

bool VoiceDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Focus that arrives because the window became active is announced by the activation.
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        announceControl(static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

// The controls' focus-entry handlers.
void VoiceDialog::announceControl(QWidget* control)
{
    if (control == voicelist) {
        if (!voicedlgready)
            return;
        if (isActiveWindow())
            m_speech.audioReset();
        announceVoice();
        return;
    }
    if (isActiveWindow())
        m_speech.audioReset();
    for (VoiceBar which : kBars) {
        if (control == slider(which)) {
            m_speech.speak(fromQString(label(which)->text()) + " " + std::to_string(m_speech.bar(which).position));
            return;
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(control))
        m_speech.speak(fromQString(button->text()));
}

} // namespace tavena
