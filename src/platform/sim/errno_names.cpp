/*
 * Finds an error's number by its spelling in a table built at compile time from the platform's own
 * macros, so a script gets the number that this system uses.
 */
#include "platform/sim/errno_names.h"

#include <array>
#include <cerrno>
#include <utility>

namespace sm::platform::sim {

namespace {

// The # operator takes the argument before it is expanded, so ENOENT gives the text "ENOENT"
// beside its number.
#define SM_ERRNO(name)                                                                             \
    std::pair<std::string_view, int> {                                                             \
#name, name                                                                                \
    }

// The errors a file operation can meet, and a few more that a test may want.
constexpr std::array errno_names = {
    SM_ERRNO(EPERM),     SM_ERRNO(ENOENT),      SM_ERRNO(EINTR),     SM_ERRNO(EIO),
    SM_ERRNO(ENXIO),     SM_ERRNO(EBADF),       SM_ERRNO(EAGAIN),    SM_ERRNO(EWOULDBLOCK),
    SM_ERRNO(ENOMEM),    SM_ERRNO(EACCES),      SM_ERRNO(EFAULT),    SM_ERRNO(EBUSY),
    SM_ERRNO(EEXIST),    SM_ERRNO(EXDEV),       SM_ERRNO(ENODEV),    SM_ERRNO(ENOTDIR),
    SM_ERRNO(EISDIR),    SM_ERRNO(EINVAL),      SM_ERRNO(ENFILE),    SM_ERRNO(EMFILE),
    SM_ERRNO(ETXTBSY),   SM_ERRNO(EFBIG),       SM_ERRNO(ENOSPC),    SM_ERRNO(ESPIPE),
    SM_ERRNO(EROFS),     SM_ERRNO(EMLINK),      SM_ERRNO(EPIPE),     SM_ERRNO(ENAMETOOLONG),
    SM_ERRNO(ENOLCK),    SM_ERRNO(ENOSYS),      SM_ERRNO(ENOTEMPTY), SM_ERRNO(ELOOP),
    SM_ERRNO(EOVERFLOW), SM_ERRNO(ETIMEDOUT),   SM_ERRNO(EDQUOT),    SM_ERRNO(ESTALE),
    SM_ERRNO(ECANCELED), SM_ERRNO(ENOTSUP),     SM_ERRNO(EILSEQ),
#ifdef ENOMEDIUM
    SM_ERRNO(ENOMEDIUM), SM_ERRNO(EMEDIUMTYPE),
#endif
};

#undef SM_ERRNO

} // namespace

// The spelling must match exactly, capitals included. Two names may share a number, as EAGAIN and
// EWOULDBLOCK do on Linux; each is still found by its own name. An unknown name gives nothing, not
// 0.
std::optional<int> errno_of_name(std::string_view name) {
    for (const auto& [known, number] : errno_names)
        if (known == name)
            return number;
    return std::nullopt;
}

} // namespace sm::platform::sim
