// zlib's inflate with a gzip wrapper, in chunks so the bound is checked as the
// output grows.
#include "importers/gzip.h"

#include <algorithm>
#include <zlib.h>

namespace sm::importers {

// Unpacks gzip data held in memory, member after member, into one vector. gunzip keeps a single
// zlib stream for the whole run: it refills the input when a piece is used up, inflates into a
// fixed chunk, checks the bound and then appends. looks_like_gzip also tells it whether another
// member follows the one just finished.
bool looks_like_gzip(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

Inflated gunzip(std::span<const std::uint8_t> bytes, std::size_t max_output) {
    Inflated result;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        result.error = "zlib could not start";
        return result;
    }
    // zlib counts in 32-bit units: feed the input in pieces that fit.
    constexpr std::size_t piece = 1 << 30;
    std::size_t consumed = 0;
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        if (stream.avail_in == 0 && consumed < bytes.size()) {
            const std::size_t size = std::min(piece, bytes.size() - consumed);
            stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
            stream.avail_in = static_cast<uInt>(size);
            consumed += size;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before the chunk is appended, so the vector never grows past the bound; output
        // of exactly max_output bytes is still accepted.
        if (result.bytes.size() + produced > max_output) {
            result.error = "it unpacks to more than " + std::to_string(max_output) + " bytes";
            result.over_limit = true;
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + produced);
        if (status == Z_STREAM_END) {
            // avail_in is what the finished member left of the current piece, so the rest runs
            // from there to the end of the whole input.
            const std::size_t rest_start = consumed - stream.avail_in;
            const auto rest = bytes.subspan(rest_start);
            if (looks_like_gzip(rest)) {
                // The reset keeps next_in and avail_in, so the next member starts where this one
                // ended.
                inflateReset(&stream);
                continue;
            }
            if (!std::all_of(rest.begin(), rest.end(), [](std::uint8_t byte) { return byte == 0; }))
                result.error = "bytes after the end of the gzip stream";
            break;
        }
        // Z_BUF_ERROR only says that no progress was possible; it means a cut stream once all
        // input is used. Empty input ends here too.
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && consumed == bytes.size()) {
            result.error = "the gzip stream is cut short";
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR) {
            result.error = std::string("damaged gzip data (") +
                           (stream.msg != nullptr ? stream.msg : "zlib error") + ")";
            break;
        }
    }
    inflateEnd(&stream);
    if (result.error)
        result.bytes.clear();
    return result;
}

} // namespace sm::importers
