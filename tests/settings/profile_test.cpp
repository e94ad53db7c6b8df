#include "settings/profile.h"
#include "settings/safefile.h"
#include "tempdir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

TEST(Profile, NamesAreMatchedWithoutRegardToCase)
{
    TempDir dir;
    dir.write("t.ini", "[voice]\r\nvoiceallowed=1\r\n[Voice]\r\nSAPI5 = 1 \r\nperson= Jakub \r\n");
    const Profile profile(dir.file("t.ini"));
    EXPECT_TRUE(profile.readBool("VOICE", "VoiceAllowed", false));
    EXPECT_TRUE(profile.readBool("Voice", "sapi5", false));
    EXPECT_EQ(profile.readString("voice", "PERSON", ""), "Jakub") << "blanks around a value are not part of it";
}

TEST(Profile, IntegersAcceptDecimalDollarAndHexPrefixes)
{
    TempDir dir;
    dir.write("t.ini",
              "[s]\nneg=-2550\nlang=1500\ndollar=$1F\nhex=0x10\ngarbage=12abc\nempty=\nbig=99999999999\n");
    const Profile profile(dir.file("t.ini"));
    const std::vector<std::pair<std::string, int>> cases = {
        {"neg", -2550}, {"lang", 1500}, {"dollar", 31}, {"hex", 16},
        {"garbage", 7}, {"empty", 7}, {"big", 7}, {"absent", 7}};
    for (const auto& [key, value] : cases)
        EXPECT_EQ(profile.readInteger("s", key, 7), value) << key;
}

TEST(Profile, MissingFileSectionOrKeyReadsTheDefault)
{
    TempDir dir;
    const Profile profile(dir.file("none.ini"));
    EXPECT_FALSE(profile.exists());
    EXPECT_EQ(profile.readInteger("sounds", "sndvolume", 0), 0);
    EXPECT_TRUE(profile.readBool("voice", "voiceallowed", true));
}

TEST(Profile, AWriteKeepsEveryOtherLine)
{
    TempDir dir;
    dir.write("t.ini", "; my notes\r\n[Voice]\r\nperson=Jakub\r\n\r\n[sounds]\r\nsndvolume=-100\r\n");
    Profile profile(dir.file("t.ini"));
    profile.writeBool("voice", "sapi5", true);
    profile.writeInteger("sounds", "SNDVOLUME", -2600);
    profile.writeBool("keyboard", "braillekeys", false);
    EXPECT_EQ(dir.read("t.ini"),
              "; my notes\r\n[Voice]\r\nperson=Jakub\r\nsapi5=1\r\n\r\n[sounds]\r\nsndvolume=-2600\r\n\r\n"
              "[keyboard]\r\nbraillekeys=0\r\n");
}

TEST(Profile, AFailedWriteNamesTheFileAndLeavesItAlone)
{
    TempDir dir;
    dir.write("t.ini", "[environment]\nlanguage=2000\n");
    std::filesystem::permissions(dir.file("t.ini"), std::filesystem::perms::owner_read);
    Profile profile(dir.file("t.ini"));
    try {
        profile.writeInteger("environment", "language", 3000);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.file("t.ini") + ": the file is read-only");
    }
    EXPECT_EQ(profile.readInteger("environment", "language", 0), 2000);
}

TEST(Profile, AWriteIntoAMissingFolderFailsWithTheMessage)
{
    TempDir dir;
    Profile profile(dir.file("no/such/folder/t.ini"));
    EXPECT_THROW(profile.writeBool("voice", "voiceallowed", true), FileError);
}

} // namespace
} // namespace tavena::test
