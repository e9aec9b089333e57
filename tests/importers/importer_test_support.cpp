// The gzip and zip builders of the importer tests.
#include "importer_test_support.h"

#include <stdexcept>
#include <zip.h>
#include <zlib.h>

namespace sm::importers::testing {

// Returns the text as one complete gzip stream. Adding 16 to the window bits asks zlib for a gzip
// header and trailer instead of its own. Input and output counts are uInt, so the text must fit
// that type.
std::vector<std::uint8_t> gzip_of(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound() is asked after deflateInit2(), so it allows for the gzip wrapper too. With
    // that much room a single deflate() call with Z_FINISH can end the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Builds the archive in a growing memory source, then reads that source back. A name given twice
// makes zip_file_add() fail, since no overwrite flag is passed.
std::vector<std::uint8_t> zip_of(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("zip_open_from_source");
    // The archive owns the source and zip_close() releases it; this extra reference keeps the
    // written bytes readable afterwards.
    zip_source_keep(buffer);
    for (const auto& [name, content] : entries) {
        // The content is not copied and is read only in zip_close(), so the entries must live
        // until then.
        zip_source_t* data = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add");
    }
    if (zip_close(archive) < 0)
        throw std::runtime_error("zip_close");
    std::vector<std::uint8_t> bytes;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

} // namespace sm::importers::testing
