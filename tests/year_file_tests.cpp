// The year file: its lines byte for byte, the reading rules and the load of the
// year table with its derived paces.
#include "numbers/runtime_error.h"
#include "year_data/entry_values.h"
#include "year_data/table_fill.h"
#include "year_data/year_file_line.h"
#include "year_data/year_file_reader.h"
#include "year_data/year_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace sm::tests {
namespace {

using year_data::EntryValues;
using year_data::MemoryBytes;
using year_data::YearFileReader;
using year_data::YearTable;

// A number is written with a place for its sign before it (a blank, or the minus) and one blank
// after it, so 3 and 15 give " 3 " and " 15 ", and -1 gives "-1 ". The year characters go in as
// they are, without blanks of their own, and the run type is followed by a comma even when it is
// empty.
TEST(YearFileLine, IsWrittenByteForByte) {
    struct Case {
        EntryValues run;
        const char* file_name;
        const char* line;
    };
    // The year is the first two characters of the file name once its directory is dropped,
    // whatever they are: "1989.DAT" gives 19 and "9.DAT" gives "9.". Fractions below one lose
    // their leading zero, and ten million turns into exponent notation.
    const Case cases[] = {
        {{"T", 3, 15, 5.2f, 40, 30}, "89.DAT", "T, 3  15 89 5.2  40  30 "},
        {{"", 3, 15, 5.2f, 40, 30}, "89.DAT", ", 3  15 89 5.2  40  30 "},
        {{"R", 3.5f, 15, 5.2f, 40, 30}, "89.DAT", "R, 3.5  15 89 5.2  40  30 "},
        {{"T", 3, 15, 5.2f, 40, 30}, "1989.DAT", "T, 3  15 19 5.2  40  30 "},
        {{"T", 3, 15, 5.2f, 40, 30}, "9.DAT", "T, 3  15 9. 5.2  40  30 "},
        {{"T", 3, 15, 5.2f, 40, 30}, "runs/89.DAT", "T, 3  15 89 5.2  40  30 "},
        {{"UNKNOWN", 12, -1, 0.5f, 123.25f, 0}, "90.DAT", "UNKNOWN, 12 -1 90 .5  123.25  0 "},
        {{"T", 1, 1, 10000000, 1, 1}, "89.DAT", "T, 1  1 89 1E+07  1  1 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(year_data::year_file_line(c.run, year_data::year_characters(c.file_name)), c.line)
            << c.file_name << " " << c.line;
}

// The line itself is 24 bytes. year_file_line leaves out the line end, so the CR and LF that bring
// it to 26 are appended here.
TEST(YearFileLine, TheWorkedExampleIsTwentySixBytesWithItsLineEnd) {
    const std::string line = year_data::year_file_line({"T", 3, 15, 5.2f, 40, 30},
                                                       year_data::year_characters("89.DAT")) +
                             "\r\n";
    EXPECT_EQ(line, std::string("\x54\x2C\x20\x33\x20\x20\x31\x35\x20\x38\x39\x20\x35\x2E\x32\x20"
                                "\x20\x34\x30\x20\x20\x33\x30\x20\x0D\x0A"));
}

// Which year characters a line can hold and still be read back as its run.
TEST(YearFileLine, TellsWhichYearCharactersReadBack) {
    struct Case {
        std::string characters;
        bool read_back;
    };
    // The order of the two characters matters: "X," and ",X" both read back, but ",5" does not.
    // 1Ah fails in either place because the reader takes it as the end of the data. The literal
    // before the 9 is split because a hex escape swallows every hex digit after it, so "\x1A9"
    // would be a single character out of range.
    const Case cases[] = {
        {"89", true},
        {"19", true},
        {"9.", true},
        {"X.", true},
        {" 9", true},
        {"9 ", true},
        {"X,", true},
        {",X", true},
        {"8\"", true},
        {"\"8", true},
        {"  ", false},
        {" ,", false},
        {", ", false},
        {",5", false},
        {"\x1A"
         "9",
         false},
        {"9\x1A", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(year_data::year_characters_read_back(c.characters), c.read_back)
            << "\"" << c.characters << "\"";
}

// The outcome of one load into a fresh table. When the load throws, error holds the code and
// runs_left_over keeps its default, so a test must look at error before it trusts the other two
// members.
struct Loaded {
    std::unique_ptr<YearTable> table = std::make_unique<YearTable>();
    std::optional<std::int16_t> error;
    bool runs_left_over = false;
};

// Runs the whole load from memory and turns a RuntimeError into a value the tests can compare;
// another kind of exception still escapes and fails the test. The source and the reader end with
// this call, and only the table and the two results leave it.
Loaded load(const std::string& bytes, std::size_t piece_size = 4096) {
    Loaded loaded;
    MemoryBytes source(bytes, piece_size);
    YearFileReader reader(source);
    try {
        loaded.runs_left_over = year_data::load_year_table(*loaded.table, reader);
    } catch (const numbers::RuntimeError& error) {
        loaded.error = error.code;
    }
    return loaded;
}

// The 26-byte line of the worked example. Tests join copies of it and append further lines
// directly, which relies on the CR LF at its end.
const std::string worked_line = "T, 3  15 89 5.2  40  30 \r\n";

TEST(YearLoad, ReadsTheFieldsAndDerivesTheWorkedPaces) {
    const Loaded loaded =
        load(worked_line + "R, 4  2 89 3  23  59 \r\n" + "T, 5  6 89 1  7  30 \r\n");
    ASSERT_FALSE(loaded.error);
    const YearTable& t = *loaded.table;
    // The counter names the next free slot, not the number of runs: slots start at 1, so three
    // runs leave it at 4 and slot 4 stays empty.
    EXPECT_EQ(t.record_counter, 4);
    EXPECT_EQ(t.run_type[1], "T");
    EXPECT_EQ(t.month[1], 3);
    EXPECT_EQ(t.day[1], 15);
    EXPECT_EQ(t.year[1], 89);
    EXPECT_EQ(t.miles[1], 5.2f);
    EXPECT_EQ(t.minutes[1], 40);
    EXPECT_EQ(t.seconds[1], 30);
    struct Pace {
        float pace, minutes, seconds;
    };
    // 40:30 over 5.2 miles is 40.5 / 5.2 = 7.788462, and 0.788462 * 60 = 47.3 gives 47 seconds.
    // 23:59 over 3 miles is 7.994444, whose 59.67 seconds round to 60 and must carry into the
    // minutes: 8:00, not 7:60.
    const Pace paces[] = {{7.788462f, 7, 47}, {7.994444f, 8, 0}, {7.5f, 7, 30}};
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_FLOAT_EQ(t.pace[slot], paces[slot - 1].pace) << slot;
        EXPECT_EQ(t.pace_minutes[slot], paces[slot - 1].minutes) << slot;
        EXPECT_EQ(t.pace_seconds[slot], paces[slot - 1].seconds) << slot;
    }
    EXPECT_EQ(t.run_type[2], "R");
    EXPECT_EQ(t.run_type[4], "");
}

TEST(YearLoad, FollowsTheReadingRulesAtTheirEdges) {
    struct Case {
        const char* what;
        std::string bytes;
        // Only compared when no error is expected; the 0 in the failing cases is a filler.
        std::int16_t record_counter;
        std::optional<std::int16_t> error;
    };
    // Running out of data inside a run gives 62, and a day outside the 16-bit range gives 6. A
    // lone CR LF after the last run still counts as data, so the reader starts another run and
    // fails, whereas a missing line end does no harm. In the short line the seconds come from the
    // line after it, which puts the following fields out of place.
    const Case cases[] = {
        {"an empty file is a year with no runs", "", 1, {}},
        {"a last line without its line end", "T, 3  15 89 5.2  40  30", 2, {}},
        {"an empty last line", worked_line + "\r\n", 0, 62},
        {"a file ending inside a run", "T, 3  15 89 5.2", 0, 62},
        {"a short line reads out of step and ends past the end",
         "T, 3  15 89 5.2  40\r\n" + worked_line + worked_line, 0, 62},
        {"a day past 32767", "T, 3  40000 89 5.2  40  30 \r\n", 0, 6},
        {"a day below -32768", "T, 3 -32769 89 5.2  40  30 \r\n", 0, 6},
        {"data ends at the first 1Ah", worked_line + "\x1A" + worked_line, 2, {}},
        {"fields separated by commas", "T,3,15,89,5.2,40,30\r\n", 2, {}},
        {"blanks only before a field", "   T,    3    15   89   5.2   40   30   \r\n", 2, {}},
    };
    for (const Case& c : cases) {
        // Pieces of one byte put a refill between any two characters, even between CR and LF or
        // inside a number, and must give the same result as one large piece.
        for (const std::size_t piece_size : {std::size_t(4096), std::size_t(1)}) {
            const Loaded loaded = load(c.bytes, piece_size);
            EXPECT_EQ(loaded.error, c.error) << c.what;
            if (!c.error) {
                EXPECT_EQ(loaded.table->record_counter, c.record_counter) << c.what;
            }
        }
    }
}

TEST(YearLoad, ReadsAnyDecimalNotationAlike) {
    // The comparison below is exact, so each spelling has to round to the very same float as 5.2f.
    // D marks an exponent just as E does: 52D-1 is 52 * 0.1.
    for (const char* miles : {"5.2", "05.20", "5.2E0", ".52E+01", "52D-1", "+5.2"}) {
        const Loaded loaded = load("T, 3  15 89 " + std::string(miles) + "  40  30 \r\n");
        ASSERT_FALSE(loaded.error) << miles;
        EXPECT_EQ(loaded.table->miles[1], 5.2f) << miles;
    }
}

// A line end only separates fields here. The seven fields spread over two lines make one run, and
// the counter of 2 shows that the second line did not begin another.
TEST(YearLoad, TakesTheFieldsOfAShortLineFromTheNextLine) {
    const Loaded loaded = load("T, 3  15 89 5.2\r\n 40  30 \r\n");
    ASSERT_FALSE(loaded.error);
    EXPECT_EQ(loaded.table->record_counter, 2);
    EXPECT_EQ(loaded.table->minutes[1], 40);
    EXPECT_EQ(loaded.table->seconds[1], 30);
}

TEST(YearLoad, ReadsNonNumericTextAndTheYearOfANameTypedAsOneDigitAsNumbers) {
    // "9." is what the name "9.DAT" puts in a line. It reads as 9, while the month "x" reads as 0
    // without an error.
    const Loaded loaded = load("T, x  15 9. 5.2  40  30 \r\n");
    ASSERT_FALSE(loaded.error);
    EXPECT_EQ(loaded.table->month[1], 0);
    EXPECT_EQ(loaded.table->year[1], 9);
}

TEST(YearLoad, GivesARunOfNoDistanceThePaceZero) {
    // Dividing by these distances would give infinity for 40:30 and not-a-number for 0:00; both
    // must come out as 0. The normal run behind them shows that the load carries on.
    const Loaded loaded = load("T, 3  15 89 0  40  30 \r\nT, 3  16 89 0  0  0 \r\n" + worked_line);
    ASSERT_FALSE(loaded.error);
    EXPECT_EQ(loaded.table->record_counter, 4);
    for (int slot = 1; slot <= 2; ++slot) {
        EXPECT_EQ(loaded.table->pace[slot], 0);
        EXPECT_EQ(loaded.table->pace_minutes[slot], 0);
        EXPECT_EQ(loaded.table->pace_seconds[slot], 0);
    }
    EXPECT_EQ(loaded.table->pace_seconds[3], 47);
}

// The table takes 365 runs, after which the counter stands at 366, one past the last slot. A file
// of exactly 365 runs leaves nothing over, so a full table alone must not raise the flag.
TEST(YearLoad, NeverFillsMoreThanTheSlotsAndSaysWhenRunsAreLeftOver) {
    std::string year;
    for (int run = 0; run < 365; ++run)
        year += worked_line;
    const Loaded full = load(year);
    EXPECT_FALSE(full.error);
    EXPECT_FALSE(full.runs_left_over);
    EXPECT_EQ(full.table->record_counter, 366);

    const Loaded over = load(year + "R, 12  31 89 26.2  180  0 \r\n");
    EXPECT_FALSE(over.error);
    EXPECT_TRUE(over.runs_left_over);
    EXPECT_EQ(over.table->record_counter, 366);
    // The extra run has type R, so a load that overwrote the last slot would show here.
    EXPECT_EQ(over.table->run_type[365], "T");
}

// The second load goes into the same table with one run fewer. Slot 2 must return to its empty
// values, or the old run would linger behind the counter.
TEST(YearLoad, EmptiesTheSlotsThatAnEarlierLoadFilled) {
    auto table = std::make_unique<YearTable>();
    const std::string two_runs = worked_line + worked_line;
    MemoryBytes two(two_runs);
    YearFileReader first(two);
    year_data::load_year_table(*table, first);
    MemoryBytes one(worked_line);
    YearFileReader second(one);
    year_data::load_year_table(*table, second);
    EXPECT_EQ(table->record_counter, 2);
    EXPECT_EQ(table->run_type[2], "");
    EXPECT_EQ(table->month[2], 0);
    EXPECT_EQ(table->miles[2], 0);
    EXPECT_EQ(table->seconds[2], 0);
}

// A source whose second read fails once, as a drive that is not ready would.
class FailingOnce : public year_data::ByteSource {
  public:
    // m_memory is built from the member, not from the parameter, which has been moved from by
    // then. This needs m_bytes to stay declared before m_memory, as members are initialised in the
    // order of their declaration.
    explicit FailingOnce(std::string bytes) : m_bytes(std::move(bytes)), m_memory(m_bytes, 10) {}
    std::size_t read(std::span<std::uint8_t> into) override {
        // The count goes up before the throw, so the next call succeeds, and the throw comes
        // before m_memory is touched, so no bytes are lost.
        if (++m_reads == 2)
            throw numbers::RuntimeError(numbers::ErrorCode::DiskNotReady);
        return m_memory.read(into);
    }

  private:
    std::string m_bytes;
    MemoryBytes m_memory;
    int m_reads = 0;
};

TEST(YearFileReader, ReadsARunAgainFromItsStartAfterAFailedRead) {
    FailingOnce source(worked_line);
    YearFileReader reader(source);
    // This check uses up the first, successful read. The first ten bytes are "T, 3  15 8", so the
    // failure strikes in the middle of the year, after three fields have been taken. The second
    // read_run must deliver those fields again, not continue from the year.
    ASSERT_FALSE(reader.end_of_data());
    EXPECT_THROW(reader.read_run(), numbers::RuntimeError);
    const year_data::YearRun run = reader.read_run();
    EXPECT_EQ(run.run_type, "T");
    EXPECT_EQ(run.day, 15);
    EXPECT_EQ(run.seconds, 30);
    EXPECT_TRUE(reader.end_of_data());
}

} // namespace
} // namespace sm::tests
