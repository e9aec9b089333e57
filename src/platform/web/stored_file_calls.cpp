/*
 * Forwards the file calls to the system's own, and adds to fsync alone the copy of the year files
 * to IndexedDB.
 */
#include "platform/web/stored_file_calls.h"

#include "platform/web/year_storage.h"

#include <cerrno>

namespace sm::platform::web {

int StoredFileCalls::open(const char* path, int flags, mode_t mode) {
    return m_system.open(path, flags, mode);
}

ssize_t StoredFileCalls::read(int descriptor, void* into, size_t count) {
    return m_system.read(descriptor, into, count);
}

ssize_t StoredFileCalls::pread(int descriptor, void* into, size_t count, off_t offset) {
    return m_system.pread(descriptor, into, count, offset);
}

ssize_t StoredFileCalls::pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    return m_system.pwrite(descriptor, bytes, count, offset);
}

int StoredFileCalls::ftruncate(int descriptor, off_t length) {
    return m_system.ftruncate(descriptor, length);
}

int StoredFileCalls::fsync(int descriptor) {
    // The system's flush comes first; when it fails, its errno stands and no copy to the browser
    // is tried.
    if (m_system.fsync(descriptor) != 0)
        return -1;
    // This also succeeds when the page has no storage, so a session kept in memory alone does not
    // fail here.
    if (!flush_year_storage()) {
        errno = EIO;
        return -1;
    }
    return 0;
}

int StoredFileCalls::close(int descriptor) {
    return m_system.close(descriptor);
}

} // namespace sm::platform::web
