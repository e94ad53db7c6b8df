#include "dialogs/qtkeys.h"

#include "braille/keycodes.h"
#include "dialogs/qtext.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace tavena {
namespace {

// Keys that are not letters or digits. Shifted symbols are on the key of a US layout.
const std::unordered_map<int, int>& keyTable()
{
    static const std::unordered_map<int, int> table = {
        {Qt::Key_Backspace, vk::Backspace}, {Qt::Key_Tab, vk::Tab}, {Qt::Key_Backtab, vk::Tab},
        {Qt::Key_Return, vk::Enter}, {Qt::Key_Enter, vk::Enter}, {Qt::Key_Shift, vk::Shift},
        {Qt::Key_Control, vk::Control}, {Qt::Key_Alt, vk::Alt}, {Qt::Key_AltGr, vk::Alt},
        {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, vk::Escape}, {Qt::Key_Space, vk::Space},
        {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, vk::End}, {Qt::Key_Home, vk::Home},
        {Qt::Key_Left, vk::Left}, {Qt::Key_Up, vk::Up}, {Qt::Key_Right, vk::Right}, {Qt::Key_Down, vk::Down},
        {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, vk::Delete}, {Qt::Key_Meta, 91},
        {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
        {Qt::Key_ParenRight, vk::Digit0}, {Qt::Key_Exclam, vk::Digit0 + 1}, {Qt::Key_At, vk::Digit0 + 2},
        {Qt::Key_NumberSign, vk::Digit0 + 3}, {Qt::Key_Dollar, vk::Digit0 + 4}, {Qt::Key_Percent, vk::Digit0 + 5},
        {Qt::Key_AsciiCircum, vk::Digit0 + 6}, {Qt::Key_Ampersand, vk::Digit0 + 7},
        {Qt::Key_Asterisk, vk::Digit0 + 8}, {Qt::Key_ParenLeft, vk::Digit0 + 9},
        {Qt::Key_Semicolon, vk::Oem1}, {Qt::Key_Colon, vk::Oem1}, {Qt::Key_Equal, vk::OemPlus},
        {Qt::Key_Plus, vk::OemPlus}, {Qt::Key_Comma, vk::OemComma}, {Qt::Key_Less, vk::OemComma},
        {Qt::Key_Minus, vk::OemMinus}, {Qt::Key_Underscore, vk::OemMinus}, {Qt::Key_Period, vk::OemPeriod},
        {Qt::Key_Greater, vk::OemPeriod}, {Qt::Key_Slash, vk::Oem2}, {Qt::Key_Question, vk::Oem2},
        {Qt::Key_QuoteLeft, vk::Oem3}, {Qt::Key_AsciiTilde, vk::Oem3}, {Qt::Key_BracketLeft, vk::Oem4},
        {Qt::Key_BraceLeft, vk::Oem4}, {Qt::Key_Backslash, vk::Oem5}, {Qt::Key_Bar, vk::Oem5},
        {Qt::Key_BracketRight, vk::Oem6}, {Qt::Key_BraceRight, vk::Oem6}, {Qt::Key_Apostrophe, vk::Oem7},
        {Qt::Key_QuoteDbl, vk::Oem7},
    };
    return table;
}

// Native scan codes of the dot keys' places (dot 1 first) and of the US slash key.
struct KeyPlaces {
    quint32 dots[6];
    quint32 slash;
};
#if defined(Q_OS_WIN)
constexpr KeyPlaces kPlaces{{0x21, 0x20, 0x1F, 0x24, 0x25, 0x26}, 0x35};
#else
// X11 and Wayland: the kernel's key numbers + 8.
constexpr KeyPlaces kPlaces{{41, 40, 39, 44, 45, 46}, 61};
#endif

bool isDotKey(int code)
{
    return std::find(std::begin(vk::dotKeys), std::end(vk::dotKeys), code) != std::end(vk::dotKeys);
}

} // namespace

int virtualKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::Digit0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    const auto& table = keyTable();
    if (const auto it = table.find(qtKey); it != table.end())
        return it->second;
    // Any other key that stands for a character (accented letters of a national layout).
    if (qtKey > 0 && qtKey < Qt::Key_Escape)
        return vk::Oem8;
    return vk::None;
}

int machineKey(const QKeyEvent& event)
{
    const quint32 place = event.nativeScanCode();
    const int code = virtualKey(event);
    if (place == 0)
        return code;
    for (int dot = 0; dot < 6; ++dot)
        if (kPlaces.dots[dot] == place)
            return vk::dotKeys[dot];
    return isDotKey(code) ? vk::Oem8 : code;
}

std::string vktochar(const QKeyEvent& event)
{
    if (event.nativeScanCode() != 0 && event.nativeScanCode() == kPlaces.slash)
        return {};
    return fromQString(event.text());
}

std::string keyPressText(const QKeyEvent& event)
{
    std::string text = fromQString(event.text());
    if (text == "\x7f")
        text.clear();
    return text;
}

bool printable(const std::string& text)
{
    if (text.empty())
        return false;
    const auto c = static_cast<unsigned char>(text.front());
    return c >= 32 && c != 127;
}

bool KeyStateFeed::pressed(QObject* watched, QKeyEvent* key)
{
    const int code = machineKey(*key);
    const bool sameDelivery = key == m_delivering && key->timestamp() == m_deliveringTime;
    if (!key->isAutoRepeat() && !sameDelivery && m_keys.isDown(code)) {
        QKeyEvent repeat(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(), true, key->count());
        repeat.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &repeat);
        return true;
    }
    m_keys.press(code);
    m_delivering = key;
    m_deliveringTime = key->timestamp();
    return false;
}

bool KeyStateFeed::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (pressed(watched, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        m_keys.release(machineKey(*key), key->isAutoRepeat());
        m_delivering = nullptr;
        break;
    }
    case QEvent::ApplicationDeactivate:
        m_keys.releaseAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return m_handler(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace tavena
