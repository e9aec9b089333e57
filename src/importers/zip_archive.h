// A zip archive read in memory through libzip: entries are looked up by name
// and unpacked into memory one at a time. Nothing is ever written to disk, so
// entry names ("../evil.gpx", "/etc/passwd") are only names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace sm::importers {

// Starts with a local file header "PK\3\4" (or is an empty archive, "PK\5\6").
bool looks_like_zip(std::span<const std::uint8_t> bytes);

struct ZipEntryBytes {
    std::vector<std::uint8_t> bytes;
    std::optional<std::string> error;
    // The entry would unpack to more than it was allowed: an archive built to
    // exhaust memory rather than a damaged entry.
    bool over_limit = false;
};

class ZipArchive {
  public:
    // Opens the archive over `bytes`, which must outlive it; on failure gives the
    // reason in `error`.
    static std::unique_ptr<ZipArchive> open(std::span<const std::uint8_t> bytes,
                                            std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    std::size_t entry_count() const { return m_names.size(); }
    // The entry's name as stored, "/" between folders; folders end in "/".
    const std::string& entry_name(std::size_t index) const { return m_names[index]; }
    // The entry of that exact name, if there is one.
    std::optional<std::size_t> find(const std::string& name) const;

    // Unpacks one entry, at most `max_bytes` of it: past that it stops with
    // over_limit set, whatever size the archive claims for the entry.
    ZipEntryBytes read(std::size_t index, std::size_t max_bytes) const;

  private:
    explicit ZipArchive(zip* archive);

    zip* m_archive;
    std::vector<std::string> m_names;
};

} // namespace sm::importers
