#pragma once
// The environment dialog: the user-interface language, previewed in the dialog's own captions,
// and whether a Braille display is used.

#include <QDialog>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tavena {

class Profile;

class EnvironmentDialog : public QDialog {
    Q_OBJECT
public:
    // languagebase is the program's current language: the dialog reads it from the settings
    // file when created and sets it whenever another language is selected.
    EnvironmentDialog(const Profile& profile, int& languagebase, QWidget* parent = nullptr);

    // The selected language's place in the group, -1 when none is selected.
    int itemIndex() const;
    // Out-of-range indexes select the nearest end (-1 selects none); selecting another item
    // runs languagergroupClick.
    void setItemIndex(int index);
    // Puts the focus on the selected language (the first when none is).
    void focusLanguages();

    QGroupBox* languagergroup;
    std::vector<QRadioButton*> languageitems;
    QCheckBox* brailledisplaychk; // the Braille display through BRLTTY is used
    QCheckBox* transcriptcheckbox; // a transcript of each run
    QPushButton* okbitbtn;
    QPushButton* cancelbitbtn;

private:
    void FormCreate(const Profile& profile);
    void languagergroupClick();
    void setCaptions();

    int& m_languagebase;
    QButtonGroup* m_items;
    std::vector<int> m_bases;
};

} // namespace tavena
