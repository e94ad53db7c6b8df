#include "dialogs/qtkeys.h"

#include "braille/keycodes.h"
#include "qtestapp.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

TEST(QtKeys, KeyCodes)
{
    struct Case {
        int qtKey;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_F, vk::F},          {Qt::Key_L, vk::L},         {Qt::Key_Space, vk::Space},
        {Qt::Key_Backspace, 8},      {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
        {Qt::Key_Escape, 27},        {Qt::Key_Left, 37},         {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},         {Qt::Key_Down, 40},         {Qt::Key_Delete, 46},
        {Qt::Key_F2, 113},           {Qt::Key_F4, 115},          {Qt::Key_F6, 117},
        {Qt::Key_F7, 118},           {Qt::Key_F8, 119},          {Qt::Key_5, 53},
        {Qt::Key_Exclam, 49},        {Qt::Key_Slash, 191},       {Qt::Key_Question, 191},
        {Qt::Key_Comma, 188},        {0x11A /* E caron on a Czech layout */, vk::Oem8},
        {Qt::Key_unknown, 0},        {Qt::Key_MediaPlay, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKey(c.qtKey), c.code) << std::hex << c.qtKey;
}

TEST(QtKeys, CharacterOfTheKeyInWindows1250)
{
    test::qtApp();
    const auto text = [](int key, const QString& typed) {
        return vktochar(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, typed));
    };
    EXPECT_EQ(text(0x160, QString::fromUtf8("š")), "\x9A");
    EXPECT_EQ(text(Qt::Key_A, "A"), "A");
    EXPECT_EQ(text(Qt::Key_Shift, ""), "");
}

// X11 key numbers of the places of F, D, S, J, K, L, space, comma and the US slash key.
enum Place : quint32 { PF = 41, PD = 40, PS = 39, PJ = 44, PK = 45, PL = 46, PSpace = 65, PComma = 59, PSlash = 61,
                       PY = 29 };

TEST(QtKeys, DotKeysAndTheSlashKeyGoByPlace)
{
    test::qtApp();
    struct Case {
        const char* layout;
        int qtKey;
        const char* typed;
        quint32 place;
        int machineKey;
        const char* echo; // vktochar
    };
    const Case cases[] = {
        {"US", Qt::Key_F, "f", PF, vk::F, "f"},
        {"Dvorak u on the place of F", Qt::Key_U, "u", PF, vk::F, "u"},
        {"Dvorak e on the place of D", Qt::Key_E, "e", PD, vk::D, "e"},
        {"Dvorak n on the place of L", Qt::Key_N, "n", PL, vk::L, "n"},
        {"Dvorak f on the place of Y is no dot", Qt::Key_F, "f", PY, vk::Oem8, "f"},
        {"space bar", Qt::Key_Space, " ", PSpace, vk::Space, " "},
        {"synthetic event without a place", Qt::Key_K, "k", 0, vk::K, "k"},
        {"US slash key", Qt::Key_Slash, "/", PSlash, vk::Oem2, ""},
        {"US question mark on the slash key", Qt::Key_Question, "?", PSlash, vk::Oem2, ""},
        {"Czech minus on the slash key", Qt::Key_Minus, "-", PSlash, vk::OemMinus, ""},
        {"Czech question mark on the comma key", Qt::Key_Question, "?", PComma, vk::Oem2, "?"},
        {"slash without a place", Qt::Key_Slash, "/", 0, vk::Oem2, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier, c.place, 0, 0, QString::fromUtf8(c.typed));
        EXPECT_EQ(machineKey(event), c.machineKey);
        EXPECT_EQ(vktochar(event), c.echo);
    }
}

TEST(QtKeys, ControlCharactersAreNoPrintableInput)
{
    test::qtApp();
    const auto typed = [](int key, const char* text) {
        return keyPressText(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text)));
    };
    EXPECT_EQ(typed(Qt::Key_Delete, "\x7f"), "");
    EXPECT_EQ(typed(Qt::Key_A, "a"), "a");
    for (const char* text : {"", "\x7f", "\x1b", "\r", "\x01", "\x1f"})
        EXPECT_FALSE(printable(text)) << int(text[0]);
    for (const char* text : {" ", "a", "\x9a"})
        EXPECT_TRUE(printable(text)) << int(text[0]);
}

} // namespace
} // namespace tavena
