#include "ui/TextLineSplit.h"

#include <algorithm>

template <typename Visit>
int CTextLineSplit::Walk(std::string_view text, int width, Visit visit)
{
    int line = 0;
    int columns = 0;
    size_t position = 0;
    while (position < text.size())
    {
        if (text[position] == '|')
        {
            ++position;
            if (columns > 0)
                ++line;
            columns = 0;
            continue;
        }
        const size_t wanted = static_cast<unsigned char>(text[position]) >= 0x80 ? 2 : 1;
        const size_t size = std::min(wanted, text.size() - position);
        visit(line, text.substr(position, size));
        columns += int(size);
        position += size;
        if (columns >= width)
        {
            ++line;
            columns = 0;
        }
    }
    return columns > 0 ? line + 1 : line;
}

int CTextLineSplit::CountLines(std::string_view text, int width)
{
    return Walk(text, width, [](int, std::string_view) {});
}

std::string CTextLineSplit::GetLine(std::string_view text, int width, int index)
{
    std::string result;
    Walk(text, width, [&](int line, std::string_view bytes) {
        if (line == index)
            result.append(bytes);
    });
    return result;
}
