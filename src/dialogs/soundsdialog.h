#pragma once
// The sounds dialog: voice on or off, machine sounds on or off, and their volume with a test tone.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace tavena {

class TavCommands;

class SoundsDialog : public QDialog {
    Q_OBJECT
public:
    // The volume bar sets machine.sndvolume as it moves and plays the test tone through it.
    SoundsDialog(int languagebase, TavCommands& machine, QWidget* parent = nullptr);

    // Bar position 0..100 and volume in hundredths of a decibel, -10000..0.
    static int positionFor(int sndvolume);
    static int volumeFor(int position);

    QCheckBox* voicecheckbox;
    QCheckBox* tavenasoundschk;
    QLabel* sndvolstatic;
    QSlider* sndvoltrackbar;
    QPushButton* okbitbtn;
    QPushButton* cancelbitbtn;

private:
    void tavenasoundschkClick();
    void sndvoltrackbarChange();

    TavCommands& m_machine;
    bool m_testToneSounding = false;
};

} // namespace tavena
