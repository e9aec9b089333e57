// The reports' output: tables of text cells written as a plain table for a
// terminal, as CSV (RFC 4180) or as JSON, one writer for every command.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sm::data_tool {

enum class OutputFormat { Plain, Csv, Json };

enum class Align { Left, Right };
// A number cell goes into JSON as a number, a text cell as a string; an empty
// cell of either as null.
enum class CellKind { Text, Number };
// Some columns only help machines (the first and last day of a period, say).
enum class Shown { Everywhere, MachineOnly };

struct Column {
    Column(std::string column_key, std::string column_heading, Align column_align = Align::Left,
           CellKind column_kind = CellKind::Text, std::string column_group = {},
           Shown column_shown = Shown::Everywhere)
        : key(std::move(column_key)), heading(std::move(column_heading)), align(column_align),
          kind(column_kind), group(std::move(column_group)), shown(column_shown) {}

    std::string key;     // CSV header and JSON name
    std::string heading; // the plain table's heading
    Align align = Align::Left;
    CellKind kind = CellKind::Text;
    // Columns in a row with the same group get one label above them in the plain table.
    std::string group;
    Shown shown = Shown::Everywhere;
};

struct Table {
    Table(std::string table_key, std::string table_title, std::vector<Column> table_columns = {})
        : key(std::move(table_key)), title(std::move(table_title)),
          columns(std::move(table_columns)) {}

    std::string key;   // the JSON member holding the rows
    std::string title; // the line above the plain table; may be empty
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
    // Rows from this index on are set apart by a rule in the plain table.
    std::size_t footer_from = static_cast<std::size_t>(-1);
    // Lines under the plain table.
    std::vector<std::string> notes;
};

// Tables one after the other: in the plain form each under its title with a
// blank line between; in CSV each with its header line, an empty line between;
// in JSON one object with a member per table.
void write_tables(const std::vector<Table>& tables, OutputFormat format, std::ostream& out);

// One CSV field: quoted when it holds a comma, a quote, CR or LF (quotes doubled).
std::string csv_field(std::string_view text);
// A JSON string with its quotes; control characters escaped.
std::string json_string(std::string_view text);

} // namespace sm::data_tool
