/*
 * Hands file calls on to the system, but makes the planned ones fail as the system would, with -1
 * and errno set. open asks the plan by path and files that path under the new descriptor, where
 * read, pwrite and close look it up again. The other calls go straight through and use up no
 * fault.
 */
#include "platform/sim/faulty_file_calls.h"

#include <cerrno>

namespace sm::platform::sim {

namespace {

int fail_with(int error_number) {
    errno = error_number;
    return -1;
}

} // namespace

int FaultyFileCalls::planned_error(FileOperation operation, int descriptor) {
    const auto name = m_names.find(descriptor);
    // A descriptor that was not opened through this object has no name, so no fault can match it.
    if (name == m_names.end())
        return 0;
    return m_faults.take(operation, name->second).value_or(0);
}

int FaultyFileCalls::open(const char* path, int flags, mode_t mode) {
    if (const auto planned = m_faults.take(FileOperation::Open, path))
        return fail_with(*planned);
    const int descriptor = m_system.open(path, flags, mode);
    if (descriptor >= 0)
        m_names[descriptor] = path;
    return descriptor;
}

ssize_t FaultyFileCalls::read(int descriptor, void* into, size_t count) {
    if (const int planned = planned_error(FileOperation::Read, descriptor))
        return fail_with(planned);
    return m_system.read(descriptor, into, count);
}

ssize_t FaultyFileCalls::pread(int descriptor, void* into, size_t count, off_t offset) {
    return m_system.pread(descriptor, into, count, offset);
}

ssize_t FaultyFileCalls::pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (const int planned = planned_error(FileOperation::Write, descriptor)) {
        // Of 7 bytes, 3 are written. errno is set afterwards, since this call may change it.
        m_system.pwrite(descriptor, bytes, count / 2, offset);
        return fail_with(planned);
    }
    return m_system.pwrite(descriptor, bytes, count, offset);
}

int FaultyFileCalls::ftruncate(int descriptor, off_t length) {
    return m_system.ftruncate(descriptor, length);
}

int FaultyFileCalls::fsync(int descriptor) {
    return m_system.fsync(descriptor);
}

int FaultyFileCalls::close(int descriptor) {
    // Must come before the erase, which forgets the name. The descriptor is really closed even
    // when a fault is planned.
    const int planned = planned_error(FileOperation::Close, descriptor);
    m_names.erase(descriptor);
    const int result = m_system.close(descriptor);
    if (planned)
        return fail_with(planned);
    return result;
}

} // namespace sm::platform::sim
