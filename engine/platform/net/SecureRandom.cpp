/*
 * Fills buffers with kernel random bytes and erases them so that the compiler cannot drop the
 * write.
 */
#include "platform/net/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace platform::net
{
bool FillSecureRandom(void* buffer, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t filled = 0;
    while (filled < size)
    {
        const ssize_t result = ::getrandom(bytes + filled, size - filled, 0);
        if (result < 0)
        {
            if (errno == EINTR)
                continue;
            std::memset(buffer, 0, size);
            return false;
        }
        // The kernel may deliver less than asked: if 100 of 300 bytes arrive, the next pass
        // requests 200 at offset 100.
        filled += static_cast<std::size_t>(result);
    }
    return true;
}

void WipeMemory(void* buffer, std::size_t size)
{
    if (size == 0)
        return;
    ::explicit_bzero(buffer, size);
}
} // namespace platform::net
