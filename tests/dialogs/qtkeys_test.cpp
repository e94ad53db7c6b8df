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
    EXPECT_EQ(text(Qt::Key_Slash, "/"), ""); // key code 191 never gives a character
    EXPECT_EQ(text(Qt::Key_Shift, ""), "");
}

} // namespace
} // namespace tavena
