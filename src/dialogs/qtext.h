#pragma once
// Windows-1250 bytes to and from Qt's strings, at the edge of the Qt code.

#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"

#include <QString>
#include <string>

namespace tavena {

inline QString toQString(const std::string& cp1250)
{
    return QString::fromStdString(cp1250ToUtf8(cp1250));
}

inline std::string fromQString(const QString& text)
{
    return utf8ToCp1250(text.toStdString());
}

// A string of the user interface's table, ready for a Qt control.
inline QString uiText(int languagebase, int id)
{
    return toQString(TResourceLocalizer::GetString(languagebase, id));
}

} // namespace tavena
