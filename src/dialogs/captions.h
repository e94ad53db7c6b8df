#pragma once
// Captions carry an "&" before their accelerator letter; a screen reader should hear them without it.

#include <QString>
#include <QWidget>

namespace tavena {

// "Sound vo&lume" -> "Sound volume"; "&&" stands for one "&".
inline QString withoutMnemonic(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        plain += caption[i];
    }
    return plain;
}

// A control with no visible text of its own is named after the caption that labels it.
inline void nameForScreenReader(QWidget* control, const QString& caption)
{
    control->setAccessibleName(withoutMnemonic(caption));
}

} // namespace tavena
