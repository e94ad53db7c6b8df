#include "dialogs/clipboard.h"

#include "dialogs/qtext.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavena {

void SystemClipboard::copy(const std::string& text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

} // namespace tavena
