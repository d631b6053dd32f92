#ifndef POWERKEYD_IRWLINE_H
#define POWERKEYD_IRWLINE_H

#include <string>
#include <vector>

namespace powerkeyd {

// One line of the irw client: code, repeat count in hexadecimal, button, remote.
struct IrwLine
{
    enum Status {
        Ok,
        TooFewFields,
        BadRepeatCount
    };

    Status status = TooFewFields;
    unsigned long repeat = 0;
    std::string button;
    std::string repeatText; // as written, for messages
};

IrwLine parseIrwLine(const std::string &line);

// Collects the client's output and hands out complete lines.
class LineBuffer
{
public:
    static constexpr size_t MaxLine = 255;

    // Adds bytes and returns every line they complete (without the line feed).
    // A line longer than MaxLine is dropped whole and counted in droppedLines.
    std::vector<std::string> append(const char *data, size_t size);
    void clear();

    unsigned droppedLines = 0;

private:
    std::string pending;
    bool overlong = false;
};

} // namespace powerkeyd

#endif // POWERKEYD_IRWLINE_H
