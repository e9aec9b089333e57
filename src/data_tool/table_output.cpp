/*
 * Writes finished tables as aligned text, CSV or JSON. write_tables picks the writer and puts the
 * separators between tables. Cells arrive as text and are found by column index, so a row needs a
 * cell for every column. Only the plain form shows titles, groups and notes and leaves columns
 * out; CSV and JSON write all columns under their keys.
 */
#include "data_tool/table_output.h"

#include <algorithm>
#include <cstdio>

namespace sm::data_tool {

namespace {

// The width of a cell on the terminal: code points, not bytes.
std::size_t display_width(std::string_view text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx; leaving them out
    // counts each character once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padded(std::string_view text, std::size_t width, Align align) {
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the width;
    // such text is not cut.
    const std::size_t fill = width - std::min(width, display_width(text));
    return align == Align::Right ? std::string(fill, ' ') + std::string(text)
                                 : std::string(text) + std::string(fill, ' ');
}

void write_plain(const Table& table, std::ostream& out) {
    // Holds indexes into table.columns. Below, at counts places in shown and widths, and shown[at]
    // leads back to the column and its cell.
    std::vector<std::size_t> shown;
    for (std::size_t index = 0; index < table.columns.size(); ++index)
        if (table.columns[index].shown == Shown::Everywhere)
            shown.push_back(index);
    std::vector<std::size_t> widths;
    for (std::size_t index : shown) {
        std::size_t width = display_width(table.columns[index].heading);
        for (const auto& row : table.rows)
            width = std::max(width, display_width(row[index]));
        widths.push_back(width);
    }
    constexpr std::string_view gap = "  ";
    // Takes a function that gives the padded cell for a place, so the headings, rules and rows
    // share the same gaps.
    const auto line_of = [&](auto cell_of) {
        std::string line;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            if (at > 0)
                line += gap;
            line += cell_of(at);
        }
        // Padding after the last cell would only leave blanks at the line's end.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        return line + "\n";
    };

    if (!table.title.empty())
        out << table.title << "\n";
    const bool grouped = std::any_of(shown.begin(), shown.end(), [&](std::size_t index) {
        return !table.columns[index].group.empty();
    });
    if (grouped) {
        std::string line;
        // Moves from group to group, not column by column: end runs to the first column with
        // another group name, and at then jumps there. Only neighbours with the same name share a
        // label.
        for (std::size_t at = 0; at < shown.size();) {
            const std::string& group = table.columns[shown[at]].group;
            std::size_t end = at;
            std::size_t width = 0;
            while (end < shown.size() && table.columns[shown[end]].group == group) {
                // The gaps inside a group belong to its width: columns of 4, 10 and 5 take 4 + 12
                // + 7 = 23.
                width += widths[end] + (end > at ? gap.size() : 0);
                ++end;
            }
            if (at > 0)
                line += gap;
            if (group.empty()) {
                line += std::string(width, ' ');
            } else {
                // The label centred in a rule as wide as its columns.
                const std::string label = " " + group + " ";
                // For width 23 and the label " best race " of 11, 12 dashes are left, 6 on each
                // side; an odd one goes to the right. A label wider than its columns gets no
                // dashes.
                const std::size_t rule =
                    width > display_width(label) ? width - display_width(label) : 0;
                std::string dashes_left(rule / 2, '-');
                std::string dashes_right(rule - rule / 2, '-');
                line += dashes_left + label + dashes_right;
            }
            at = end;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << "\n";
    }
    out << line_of([&](std::size_t at) {
        const Column& column = table.columns[shown[at]];
        return padded(column.heading, widths[at], column.align);
    });
    const auto rule = [&] {
        return line_of([&](std::size_t at) { return std::string(widths[at], '-'); });
    };
    out << rule();
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        // Sets the footer rows apart with a second rule. A footer starting at row 0 gets none, as
        // the heading rule is already above it.
        if (row == table.footer_from && row > 0)
            out << rule();
        out << line_of([&](std::size_t at) {
            return padded(table.rows[row][shown[at]], widths[at], table.columns[shown[at]].align);
        });
    }
    for (const std::string& note : table.notes)
        out << note << "\n";
}

void write_csv(const Table& table, std::ostream& out) {
    const auto write_line = [&](auto cell_of) {
        for (std::size_t index = 0; index < table.columns.size(); ++index)
            out << (index > 0 ? "," : "") << csv_field(cell_of(index));
        // RFC 4180 ends its lines with CR LF, whatever the platform.
        out << "\r\n";
    };
    // The header has the keys, not the headings, since headings can repeat between groups.
    write_line([&](std::size_t index) { return table.columns[index].key; });
    for (const auto& row : table.rows)
        write_line([&](std::size_t index) { return row[index]; });
}

void write_json_rows(const Table& table, std::ostream& out) {
    out << "[";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        out << (row > 0 ? ",\n    {" : "\n    {");
        for (std::size_t index = 0; index < table.columns.size(); ++index) {
            const Column& column = table.columns[index];
            const std::string& cell = table.rows[row][index];
            out << (index > 0 ? ", " : "") << json_string(column.key) << ": ";
            // The empty test comes before the kind, because an empty Number cell would leave no
            // value after the colon.
            if (cell.empty())
                out << "null";
            else if (column.kind == CellKind::Number)
                out << cell;
            else
                out << json_string(cell);
        }
        out << "}";
    }
    out << (table.rows.empty() ? "]" : "\n  ]");
}

} // namespace

std::string csv_field(std::string_view text) {
    // Only a comma, quote or line break calls for quoting; inside the quotes a quote is doubled,
    // so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + "\"";
}

std::string json_string(std::string_view text) {
    std::string result = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            result += escape;
        } else {
            result += c;
        }
    }
    return result + "\"";
}

void write_tables(const std::vector<Table>& tables, OutputFormat format, std::ostream& out) {
    // JSON has to be one value, so the tables become members of a single object, and their keys
    // must differ.
    if (format == OutputFormat::Json) {
        out << "{";
        for (std::size_t index = 0; index < tables.size(); ++index) {
            out << (index > 0 ? ",\n  " : "\n  ") << json_string(tables[index].key) << ": ";
            write_json_rows(tables[index], out);
        }
        out << "\n}\n";
        return;
    }
    for (std::size_t index = 0; index < tables.size(); ++index) {
        // A blank line parts the tables, with the line ending of the format.
        if (index > 0)
            out << (format == OutputFormat::Csv ? "\r\n" : "\n");
        if (format == OutputFormat::Csv)
            write_csv(tables[index], out);
        else
            write_plain(tables[index], out);
    }
}

} // namespace sm::data_tool
