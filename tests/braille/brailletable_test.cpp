#include "braille/brailletable.h"
#include "braille/tablefile.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

using test::TableFolder;

TEST(BrailleTableFile, ReadsSectionsAsWritten)
{
    TableFolder folder;
    const std::string path = folder.write("t.ebt",
                                          "a comment before any header\n"
                                          "x=1\n"
                                          "[prefixes]\n"
                                          "#cap=6\n"
                                          "not a prefix=5\n"
                                          "\n"
                                          "#num=3456\n"
                                          "[characters]\r\n"
                                          "a=1\r\n"
                                          "=12\r\n"
                                          "\r\n"
                                          "q\r\n"
                                          "==3\n"
                                          "[other]\n"
                                          "z=1356\n"
                                          "[#cap]\n"
                                          "A=1\n"
                                          "[#cap] \n"
                                          "B=12\n");
    BrailleTable table;
    EXPECT_EQ(loadbrailletable(path, table), "");

    ASSERT_EQ(table.brailleprefixes.size(), 2u);
    EXPECT_EQ(table.brailleprefixes[0].prefix, "#cap");
    EXPECT_EQ(table.brailleprefixes[0].dots, "6");
    EXPECT_EQ(table.brailleprefixes[1].prefix, "#num");

    struct Expected {
        const char* section;
        const char* text;
        const char* dots;
    };
    const Expected expected[] = {
        {"", "a", "1"},
        {"", "", "12"},       // empty character text
        {"", "q", "q"},       // no "=": both parts are the whole line
        {"", "", "=3"},       // split at the first "="
        {"#cap", "A", "1"},
        {"#cap]", "B", "12"}, // a blank after "]" becomes part of the name
    };
    ASSERT_EQ(table.braillechars.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.braillechars[i].section, expected[i].section);
        EXPECT_EQ(table.braillechars[i].text, expected[i].text);
        EXPECT_EQ(table.braillechars[i].dots, expected[i].dots);
    }
}

TEST(BrailleTableFile, SecondPrefixSectionStartsThePrefixesAgain)
{
    TableFolder folder;
    BrailleTable table;
    loadbrailletable(folder.write("t.ebt", "[prefixes]\n#a=1\n#b=2\n[prefixes]\n#c=3\n"), table);
    ASSERT_EQ(table.brailleprefixes.size(), 1u);
    EXPECT_EQ(table.brailleprefixes[0].prefix, "#c");
}

TEST(BrailleTableFile, MissingFileIsReportedAndLeavesTheTableEmpty)
{
    TableFolder folder;
    BrailleTable table;
    table.braillechars.push_back({"", "x", "1"});
    try {
        loadbrailletable(folder.path("czech.ebt"), table);
        FAIL() << "no error";
    } catch (const TableFileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_TRUE(table.braillechars.empty());
}

TEST(BrailleTableFile, LinesBeyondTheCapacitiesAreIgnoredAndReportedOnce)
{
    std::string content = "[prefixes]\n";
    for (int i = 0; i < 12; ++i)
        content += "#p" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    content += "[characters]\n";
    for (int i = 0; i < 300; ++i)
        content += "c" + std::to_string(i) + "=1\n";
    TableFolder folder;
    BrailleTable table;
    const std::string notice = loadbrailletable(folder.write("t.ebt", content), table);

    EXPECT_EQ(table.brailleprefixes.size(), BrailleTable::maxPrefixes);
    EXPECT_EQ(table.brailleprefixes.back().prefix, "#p9");
    EXPECT_EQ(table.braillechars.size(), BrailleTable::maxChars);
    EXPECT_EQ(table.braillechars.back().text, "c254");
    EXPECT_NE(notice.find("line 12 "), std::string::npos) << notice; // the 11th prefix line
}

} // namespace
} // namespace tavena
