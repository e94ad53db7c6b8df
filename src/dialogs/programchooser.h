#pragma once
// The talking file chooser for BASIC listings: one list of the folder's entries (the parent
// folder, the folders, the ".bas" files), every move in it spoken. Up, Down, Home, End and
// typed letters move; Enter opens a folder or chooses a file; Backspace goes to the parent
// folder; Escape closes without a choice.

#include <QDialog>
#include <QString>

class QKeyEvent;
class QLabel;
class QListWidget;

namespace tavena {

class KeyEventFilter;
class Speaker;

class ProgramChooser : public QDialog {
    Q_OBJECT
public:
    // languagebase is read again whenever something is spoken.
    ProgramChooser(const int& languagebase, Speaker& speech, QWidget* parent = nullptr);

    // Opens in the folder of start (a file in it is focused, a folder is shown itself) and
    // returns the chosen file's absolute path, or an empty string when closed without one.
    QString choose(const QString& start);

    // The folder shown, absolute.
    QString folder() const { return m_folder; }

    QLabel* folderlabel;
    QListWidget* entrylist;

private:
    enum Kind { Parent, Folder, File };
    bool handleKey(QKeyEvent* event);
    // Lists path and focuses the entry named focus (the first one when absent); false when
    // the folder cannot be read.
    bool showFolder(const QString& path, const QString& focus);
    void enterFolder(const QString& path, const QString& focus);
    void activate();
    void goUp();
    QString entrySpeech(bool afterFolder) const;
    void speakEntry(bool afterFolder);
    void say(const QString& spoken);
    QString entryText(int row) const;
    QString text(int id) const;

    const int& m_languagebase;
    Speaker& m_speech;
    KeyEventFilter* m_listKeys;
    QString m_folder;
    QString m_chosen;
    bool m_moving = false; // a key handed on to the list
};

} // namespace tavena
