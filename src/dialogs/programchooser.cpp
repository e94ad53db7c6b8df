#include "dialogs/programchooser.h"

#include "dialogs/qtext.h"
#include "dialogs/qtkeys.h"
#include "locale/stringids.h"
#include "speech/speaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tavena {
namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// The keys by which the list moves its focus: the arrows, the page keys, and typed letters.
bool movesInList(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !text.isEmpty() && text.at(0).isPrint()
           && !text.at(0).isSpace();
}

QString folderName(const QDir& dir)
{
    const QString name = dir.dirName();
    return name.isEmpty() ? QDir::toNativeSeparators(dir.absolutePath()) : name;
}

} // namespace

ProgramChooser::ProgramChooser(const int& languagebase, Speaker& speech, QWidget* parent)
    : QDialog(parent)
    , folderlabel(new QLabel(this))
    , entrylist(new QListWidget(this))
    , m_languagebase(languagebase)
    , m_speech(speech)
    , m_listKeys(new KeyEventFilter([this](QKeyEvent* event) { return handleKey(event); }, this))
{
    setObjectName("programchooser");
    setWindowTitle(uiText(languagebase, sid::OpenProgramCaption));
    folderlabel->setObjectName("folderlabel");
    entrylist->setObjectName("entrylist");
    entrylist->setAccessibleName(uiText(languagebase, sid::OpenProgramCaption));
    folderlabel->setBuddy(entrylist);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folderlabel);
    layout->addWidget(entrylist, 1);
    resize(480, 360);

    entrylist->installEventFilter(m_listKeys);
    connect(entrylist, &QListWidget::currentRowChanged, this, [this] { speakEntry(false); });
}

QString ProgramChooser::text(int id) const
{
    return uiText(m_languagebase, id);
}

QString ProgramChooser::choose(const QString& start)
{
    m_chosen.clear();
    const QFileInfo info(start.isEmpty() ? QDir::currentPath() : start);
    const bool isFolder = info.isDir();
    QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    if (!QFileInfo(folder).isDir())
        folder = QDir::currentPath();
    if (!showFolder(folder, isFolder ? QString() : info.fileName()))
        showFolder(QDir::currentPath(), {});
    // One utterance: the entry's own would stop the caption before it is heard.
    say(text(sid::OpenProgramCaption) + ". " + entrySpeech(true));
    entrylist->setFocus();
    exec();
    return m_chosen;
}

bool ProgramChooser::showFolder(const QString& path, const QString& focus)
{
    const QDir dir(path);
    if (!dir.exists() || !QFileInfo(path).isReadable())
        return false;
    m_folder = dir.absolutePath();
    folderlabel->setText(QDir::toNativeSeparators(m_folder));

    const QSignalBlocker quiet(entrylist);
    entrylist->clear();
    const auto add = [this](const QString& shown, Kind kind, const QString& name) {
        auto* item = new QListWidgetItem(shown, entrylist);
        item->setData(kKindRole, kind);
        item->setData(kNameRole, name);
    };
    if (!dir.isRoot())
        add("..", Parent, "..");
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order))
        add(name + "/", Folder, name);
    for (const QString& name : dir.entryList({"*.bas", "*.BAS", "*.Bas"}, QDir::Files, order))
        add(name, File, name);

    // Without an entry to return to, the first entry of the folder itself.
    int row = entrylist->count() > 1 && !dir.isRoot() ? 1 : 0;
    for (int i = 0; i < entrylist->count(); ++i)
        if (entrylist->item(i)->data(kNameRole).toString() == focus)
            row = i;
    entrylist->setCurrentRow(entrylist->count() > 0 ? row : -1);
    return true;
}

void ProgramChooser::enterFolder(const QString& path, const QString& focus)
{
    if (!showFolder(path, focus)) {
        say(text(sid::CannotOpenFolder));
        return;
    }
    speakEntry(true);
}

QString ProgramChooser::entryText(int row) const
{
    const QListWidgetItem* item = entrylist->item(row);
    if (!item)
        return text(sid::EmptyFolder);
    const QString name = item->data(kNameRole).toString();
    switch (item->data(kKindRole).toInt()) {
    case Parent: return text(sid::ParentFolder);
    case Folder: return name + ", " + text(sid::Folder);
    default: return name;
    }
}

// After a change of folder the folder's name comes first, then the focused entry.
QString ProgramChooser::entrySpeech(bool afterFolder) const
{
    const QString entry = entryText(entrylist->currentRow());
    return afterFolder ? folderName(QDir(m_folder)) + ", " + text(sid::Folder) + ". " + entry : entry;
}

void ProgramChooser::speakEntry(bool afterFolder)
{
    say(entrySpeech(afterFolder));
}

void ProgramChooser::say(const QString& spoken)
{
    m_speech.stopspeech();
    m_speech.speaknowait(fromQString(spoken));
}

void ProgramChooser::activate()
{
    const QListWidgetItem* item = entrylist->currentItem();
    if (!item)
        return;
    const QString name = item->data(kNameRole).toString();
    switch (item->data(kKindRole).toInt()) {
    case Parent: goUp(); break;
    case Folder: enterFolder(QDir(m_folder).filePath(name), {}); break;
    default:
        m_chosen = QDir(m_folder).filePath(name);
        accept();
        break;
    }
}

void ProgramChooser::goUp()
{
    QDir dir(m_folder);
    const QString came = dir.dirName();
    if (dir.cdUp())
        enterFolder(dir.absolutePath(), came);
}

bool ProgramChooser::handleKey(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_moving)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activate();
        return true;
    case Qt::Key_Backspace:
        goUp();
        return true;
    default:
        break;
    }
    if (!movesInList(*event))
        return false;
    // A key that cannot move (Up on the first entry, a letter of no other entry) says the
    // entry again, so that silence never leaves the user wondering.
    const int before = entrylist->currentRow();
    m_moving = true;
    QCoreApplication::sendEvent(entrylist, event);
    m_moving = false;
    if (entrylist->currentRow() == before)
        speakEntry(false);
    return true;
}

} // namespace tavena
