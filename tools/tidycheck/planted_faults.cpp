// Faults planted for "scripts/tidy.sh --self-test": each must be reported by the checks of
// .clang-tidy. Never built.
#include <cstdio>
#include <string>
#include <utility>

namespace
{
// An unchecked write: a full disk would pass for a saved file.
bool SaveUnchecked(const char* fileName)
{
    FILE* file = std::fopen(fileName, "w");
    if (!file)
        return false;
    std::fputs("data\n", file);
    std::fclose(file);
    return true;
}

// A name read after it was moved away.
size_t MovedLength(std::string name)
{
    const std::string kept = std::move(name);
    return kept.size() + name.size();
}
} // namespace

int main()
{
    return SaveUnchecked("planted.txt") && MovedLength("x") == 1 ? 0 : 1;
}
