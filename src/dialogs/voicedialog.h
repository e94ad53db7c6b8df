#pragma once
// The voice dialog: the voice list and the pitch, speed and volume bars of the selectable-voice
// engine. Every control announces itself when it gets the focus; every change of a bar is
// applied to the engine and spoken at once. The speech service holds the list and the bars;
// this window shows them and hands the user's changes back.

#include "speech/speechservice.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace tavena {

class Profile;

class VoiceDialog : public QDialog {
    Q_OBJECT
public:
    // voiceallowed is read from the settings file here, as the dialog is created.
    VoiceDialog(SpeechService& speech, const Profile& profile, bool& voiceallowed, const int& languagebase,
                QWidget* parent = nullptr);
    ~VoiceDialog() override;

    QListWidget* voicelist;
    QLabel* voicestatic;
    QSlider* pitchtb;
    QLabel* pitchstatic;
    QSlider* speedtb;
    QLabel* speedstatic;
    QSlider* volumetb;
    QLabel* volumestatic;
    QPushButton* vyberhlasbitbtn;
    QPushButton* closebitbtn;

    bool voicedlgready = false;

public slots:
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void announceVoice();
    void announceControl(QWidget* control);
    void showControls();
    QSlider* slider(VoiceBar which) const;
    QLabel* label(VoiceBar which) const;
    std::string caption(int id) const;

    SpeechService& m_speech;
    const int& m_languagebase;
    int m_captionBase;
};

} // namespace tavena
