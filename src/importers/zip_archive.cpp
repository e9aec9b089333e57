// libzip over a memory buffer: zip_source_buffer_create + zip_open_from_source.
#include "importers/zip_archive.h"

#include <algorithm>
#include <zip.h>

namespace sm::importers {

namespace {

// Copies the text before zip_error_fini, which releases the memory the message may stand in. The
// error must be set up again before further use.
std::string libzip_message(zip_error_t& error) {
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

} // namespace

bool looks_like_zip(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
           ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6));
}

std::unique_ptr<ZipArchive> ZipArchive::open(std::span<const std::uint8_t> bytes,
                                             std::string& error) {
    zip_error_t zip_error;
    zip_error_init(&zip_error);
    // The 0 tells libzip not to free the buffer. It reads from the caller's bytes without copying
    // them, so they must stay in place as long as the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zip_error);
    if (source == nullptr) {
        error = libzip_message(zip_error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &zip_error);
    if (archive == nullptr) {
        // libzip takes over the source only when the open succeeds; after a failure it must be
        // freed here.
        zip_source_free(source);
        error = libzip_message(zip_error);
        return nullptr;
    }
    zip_error_fini(&zip_error);
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<ZipArchive>(new ZipArchive(archive));
}

ZipArchive::ZipArchive(zip* archive) : m_archive(archive) {
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // Names are stored in libzip's index order, so a position in m_names is also the index
        // that read() takes. A missing name is kept as an empty string, as skipping it would shift
        // the later ones.
        const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(index), 0);
        m_names.emplace_back(name != nullptr ? name : "");
    }
}

ZipArchive::~ZipArchive() {
    // Closes the archive without writing and frees the source with it.
    zip_discard(m_archive);
}

std::optional<std::size_t> ZipArchive::find(const std::string& name) const {
    // Of several entries with the same name, the first is found.
    const auto found = std::find(m_names.begin(), m_names.end(), name);
    if (found == m_names.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_names.begin());
}

ZipEntryBytes ZipArchive::read(std::size_t index, std::size_t max_bytes) const {
    ZipEntryBytes result;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Refuses by the stated size before unpacking anything. That size may be absent or wrong, so
    // the loop below counts the real bytes too.
    if (zip_stat_index(m_archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0 &&
        stat.size > max_bytes) {
        result.error = "it claims to unpack to " + std::to_string(stat.size) + " bytes";
        result.over_limit = true;
        return result;
    }
    zip_file_t* file = zip_fopen_index(m_archive, index, 0);
    if (file == nullptr) {
        result.error = zip_strerror(m_archive);
        return result;
    }
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const zip_int64_t count = zip_fread(file, chunk, sizeof chunk);
        if (count < 0) {
            result.error = zip_file_strerror(file);
            break;
        }
        if (count == 0)
            break;
        // Checked before the chunk is added, so the result does not grow past max_bytes; an entry
        // of exactly that size passes.
        if (result.bytes.size() + static_cast<std::size_t>(count) > max_bytes) {
            result.error = "it unpacks to more than " + std::to_string(max_bytes) + " bytes";
            result.over_limit = true;
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + count);
    }
    // Failures inside the loop leave it by break, not return, so that the file is closed here.
    zip_fclose(file);
    // A partly unpacked entry is dropped: with an error set, bytes is empty.
    if (result.error)
        result.bytes.clear();
    return result;
}

} // namespace sm::importers
