// The CSV record splitter: quoting, line ends, and broken quoting as an error.
#include "importers/csv.h"

#include <gtest/gtest.h>

namespace sm::importers {
namespace {

// One table row: the expected records are compared whole with the result, so a lost, extra or
// merged field fails just as a wrong text does.
struct SplitCase {
    const char* name;
    std::string_view text;
    std::vector<CsvRecord> records;
};

TEST(CsvSplit, RecordsAndFields) {
    const SplitCase cases[] = {
        {"plain with LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"CR LF and no final line end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"empty fields", ",x,\n", {{"", "x", ""}}},
        {"quoted separator, line end, doubled quote",
         "\"1,234.5\",\"two\r\nlines\",\"say \"\"hi\"\"\"\n",
         {{"1,234.5", "two\r\nlines", "say \"hi\""}}},
        {"quote inside an unquoted field is text", "5\" tall,x\n", {{"5\" tall", "x"}}},
        {"byte order mark and blank lines dropped", "\xEF\xBB\xBFh\n\n\r\nv\n", {{"h"}, {"v"}}},
        {"empty quoted field", "\"\",a\n", {{"", "a"}}},
    };
    // The checks here do not stop the test, so one failing row still lets the later ones run, and
    // the name tells which row it was.
    for (const SplitCase& test : cases) {
        const CsvResult result = split_csv(test.text);
        EXPECT_FALSE(result.error) << test.name;
        EXPECT_EQ(result.records, test.records) << test.name;
    }
}

TEST(CsvSplit, BrokenQuotingIsAnErrorAfterTheGoodRecords) {
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"a,b\n1,\"never closed\n3,4\n", "a quote opened at line 2 is never closed"},
        {"a,b\n\"x\"y,2\n", "text after the closing quote at line 2"},
    };
    for (const auto& test : cases) {
        const CsvResult result = split_csv(test.text);
        // This check must stop the test, because the next line reads through the optional.
        ASSERT_TRUE(result.error) << test.text;
        EXPECT_EQ(*result.error, test.message);
        EXPECT_EQ(result.records, (std::vector<CsvRecord>{{"a", "b"}})) << test.text;
    }
}

} // namespace
} // namespace sm::importers
