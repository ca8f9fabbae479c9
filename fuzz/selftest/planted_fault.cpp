// Faults planted on purpose, for "scripts/fuzz.sh --self-test" only (never in the list of
// targets the normal run takes): the input names the fault, and a run that does not stop on it
// shows that a report would not fail the fuzz run.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Kept out of the optimiser's reach, so the planted operations really run.
volatile int g_operand = INT_MAX;
volatile std::size_t g_index = 8;

int SignedOverflow()
{
    const int value = g_operand;
    return value + 1;
}

int OutOfBoundsRead()
{
    const auto bytes = std::make_unique<uint8_t[]>(8);
    std::memset(bytes.get(), 0, 8);
    return bytes[g_index];
}

bool Names(const uint8_t* data, size_t size, const char* name)
{
    return size == std::strlen(name) && std::memcmp(data, name, size) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    volatile int sink = 0;
    if (Names(data, size, "signed-overflow"))
        sink = SignedOverflow();
    else if (Names(data, size, "out-of-bounds-read"))
        sink = OutOfBoundsRead();
    (void)sink;
    return 0;
}
