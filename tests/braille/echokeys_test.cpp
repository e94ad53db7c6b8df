#include "braille/echokeys.h"
#include "braille/tablefile.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

using test::TableFolder;

TEST(EchoKeysFile, ReadsCodesAndNamesInFileOrder)
{
    TableFolder folder;
    EchoKeys table;
    const std::string path = folder.write("e.eky",
                                          "32=space\r\n"
                                          "\r\n"
                                          "$41=capital a\n"
                                          "0x62=bee=b\n"
                                          "353=low byte of a large code\n"
                                          " 225=a acute\n"
                                          "65=second name for A\n"
                                          "66=\n");
    EXPECT_EQ(loadechokeys(path, table), "");
    EXPECT_EQ(table.count, 7u);

    const std::function<std::string(unsigned char)> lookup = table.lookup();
    EXPECT_EQ(lookup(' '), "space");
    EXPECT_EQ(lookup('A'), "capital a"); // the first entry for a code wins
    EXPECT_EQ(lookup('b'), "bee=b");     // split at the first "="
    EXPECT_EQ(lookup('a'), "low byte of a large code"); // 353 = 256 + 97
    EXPECT_EQ(lookup(0xE1), "a acute");
    EXPECT_EQ(lookup('B'), "");
    EXPECT_EQ(lookup('z'), "");
}

TEST(EchoKeysFile, BadCodeStopsTheLoadKeepingTheEntriesBefore)
{
    TableFolder folder;
    EchoKeys table;
    try {
        loadechokeys(folder.write("e.eky", "97=a\n$FF=y acute dot\n1a=bad\n98=b\n"), table);
        FAIL() << "no error";
    } catch (const TableFileError& e) {
        EXPECT_STREQ(e.what(), "'1a' is not a valid integer value");
    }
    EXPECT_EQ(table.name('a'), "a");
    EXPECT_EQ(table.name(0xFF), "y acute dot");
    EXPECT_EQ(table.name('b'), "");
}

TEST(EchoKeysFile, MissingFile)
{
    TableFolder folder;
    EchoKeys table;
    EXPECT_THROW(
        {
            try {
                loadechokeys(folder.path("czech.eky"), table);
            } catch (const TableFileError& e) {
                EXPECT_STREQ(e.what(), "File not found");
                throw;
            }
        },
        TableFileError);
}

TEST(EchoKeysFile, LinesBeyondTheCapacityAreIgnoredAndReportedOnce)
{
    std::string content;
    for (int i = 0; i < 300; ++i)
        content += std::to_string(i) + "=n" + std::to_string(i) + "\n";
    TableFolder folder;
    EchoKeys table;
    const std::string notice = loadechokeys(folder.write("e.eky", content), table);
    EXPECT_EQ(table.count, EchoKeys::capacity);
    EXPECT_EQ(table.name(255), "n255");
    EXPECT_NE(notice.find("line 257 "), std::string::npos) << notice;
}

} // namespace
} // namespace tavena
