#include "irwline.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace powerkeyd {

IrwLine parseIrwLine(const std::string &line)
{
    IrwLine result;
    std::istringstream in(line);
    std::string fields[4];
    int count = 0;
    while (count < 4 && in >> fields[count])
        ++count;
    if (count < 3)
        return result;

    result.repeatText = fields[1];
    result.button = fields[2];
    const std::string &hex = fields[1];
    bool valid = !hex.empty() && hex.size() <= 8;
    for (char c : hex)
        valid = valid && std::isxdigit(static_cast<unsigned char>(c));
    if (!valid) {
        result.status = IrwLine::BadRepeatCount;
        return result;
    }
    result.repeat = std::strtoul(hex.c_str(), nullptr, 16);
    result.status = IrwLine::Ok;
    return result;
}

std::vector<std::string> LineBuffer::append(const char *data, size_t size)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            if (overlong)
                ++droppedLines;
            else
                lines.push_back(pending);
            pending.clear();
            overlong = false;
        } else if (!overlong) {
            pending.push_back(c);
            if (pending.size() > MaxLine) {
                overlong = true;
                pending.clear();
            }
        }
    }
    return lines;
}

void LineBuffer::clear()
{
    pending.clear();
    overlong = false;
}

} // namespace powerkeyd
