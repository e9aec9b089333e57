// The training log's screens where a script cannot reach: the directory
// listing's cells and free-space line, a load that finds more runs than slots,
// and a report whose year load ends in a new year.
#include "app/error_traps.h"
#include "platform/pointer_driver.h"
#include "platform/virtual_display.h"
#include "screens/log/directory_listing.h"
#include "screens/log/year_load.h"
#include "services/program.h"
#include "services/screen.h"
#include "temp_folder.h"
#include "test_pc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace sm::tests {
namespace {

namespace fs = std::filesystem;

struct Pc : TestPc {
    Pc() : TestPc(Pointer::Absent, platform::DriverState::NotInstalled, 0) {
        program.file_system.set_current_directory(folder.path().string());
        screen.switch_mode(services::DisplayMode::Colour16);
        program.year_table.slot_count = 365;
    }

    std::string row(int number) const {
        std::string text;
        for (int column = 1; column <= platform::VirtualDisplay::columns; ++column)
            text += static_cast<char>(display.character_at(number, column));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    void write(const std::string& name, const std::string& bytes) const {
        folder.write(name, bytes);
    }
    std::string read(const std::string& name) const { return folder.read(name); }

    TempFolder folder;
};

TEST(DirectoryListing, CellsAreEighteenWideAndLongNamesKeepTheColumns) {
    struct Case {
        platform::DirectoryEntry entry;
        std::string cell;
    };
    const Case cases[] = {
        {{"89.DAT", false}, "89      .DAT      "},
        {{"OLD.DAT", true}, "OLD     .DAT<DIR> "},
        {{"12345678.DAT", false}, "12345678.DAT      "},
        {{"TRAINING1989.DAT", false}, "TRAINING1989.DAT                    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(log::listing_cell(c.entry), c.cell) << c.entry.name;
}

TEST(DirectoryListing, FourCellsALineThenTheFreeSpaceWithAllItsDigits) {
    Pc pc;
    for (const char* name : {"81.DAT", "82.DAT", "83.DAT", "84.DAT", "85.DAT"})
        pc.write(name, "");
    pc.screen.locate(1, 1);
    log::print_directory_listing(pc.screen, pc.program.file_system);
    EXPECT_EQ(pc.row(1), fs::canonical(pc.folder.path()).string());
    EXPECT_EQ(pc.row(2), "81      .DAT      82      .DAT      83      .DAT      84      .DAT");
    EXPECT_EQ(pc.row(3), "85      .DAT");
    // All the digits, never the exponent form (the free space moves while the test runs).
    EXPECT_TRUE(std::regex_match(pc.row(4), std::regex(" [0-9]{4,} Bytes free"))) << pc.row(4);

    // A full last line is followed by an empty one.
    fs::remove(pc.folder.path() / "85.DAT");
    pc.screen.clear();
    log::print_directory_listing(pc.screen, pc.program.file_system);
    EXPECT_EQ(pc.row(3), "");
    EXPECT_TRUE(std::regex_match(pc.row(4), std::regex(" [0-9]+ Bytes free"))) << pc.row(4);
}

TEST(YearLoad, AFileOfMoreThan365RunsLoadsTheFirstAndSaysSo) {
    Pc pc;
    std::string year;
    for (int run = 0; run < 366; ++run)
        year += "T, 1  1 89 1  8  0 \r\n";
    pc.write("89.DAT", year);
    pc.host.type("89\r");
    pc.host.type("x");
    log::year_load(pc.program);
    EXPECT_EQ(pc.row(10), "                   ACCESSING FILE: 89.DAT");
    EXPECT_EQ(pc.row(12), "                   MORE THAN 365 RUNS IN FILE, FIRST 365 LOADED");
    EXPECT_EQ(pc.row(14), "                   TYPE ANY KEY TO CONTINUE");
    EXPECT_TRUE(pc.host.queue_empty());
    EXPECT_EQ(pc.program.year_table.record_counter, 366);
    EXPECT_FALSE(pc.program.file_system.file_open());
}

// A report that finds no year loaded starts the year load; when the user creates
// a new year there, the run entry runs and the program goes back to the main
// menu instead of showing the report over a table that is not loaded.
TEST(YearLoad, ANewYearCreatedFromAReportLeavesTheReportForTheMainMenu) {
    Pc pc;
    pc.host.type("77\r");                    // no such year
    pc.host.type("N77\r");                   // a new year
    pc.host.type("T\r3\r15\r5.2\r40\r30\r"); // its first run
    pc.host.type("CR");                      // correct, then back
    bool report_went_on = false;

    app::run_under_general_handler(pc.program, 300, [&](Program& program) {
        if (program.year_table.record_counter == 0)
            log::year_load(program);
        report_went_on = true;
    });
    EXPECT_FALSE(report_went_on);
    EXPECT_TRUE(pc.host.queue_empty());
    EXPECT_EQ(pc.program.year_table.record_counter, 0);
    EXPECT_FALSE(pc.program.file_system.file_open());
    EXPECT_EQ(pc.read("77.DAT"), "T, 3  15 77 5.2  40  30 \r\n");
}

} // namespace
} // namespace sm::tests
