// Fuzz target for the text layout: the first eight bytes choose the width,
// height and line limit, the next byte the number of format ranges (each two
// bytes: start, length); the rest is UTF-8 text laid out by the static text
// (elided and not), the multi-line text and elidedMultilineText.
#include "toolkit/orvmultilinetext.h"
#include "toolkit/orvstatictext.h"
#include "toolkit/orvtextlayout.h"

#include "fuzzguiapplication.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>

namespace {
int signed16(const uint8_t *data)
{
    return int(int16_t(uint16_t(data[0]) | uint16_t(data[1]) << 8));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzGuiApplication("fuzz_textlayout");

    if (size < 9)
        return 0;
    // Keep the boxes to screen sizes so that one input stays fast.
    const int width = signed16(data) % 2048;
    const int height = signed16(data + 2) % 2048;
    const int lines = int(int8_t(data[4]));
    const int pixelSize = 6 + data[5] % 40;
    const bool elided = data[6] & 1;
    const int alignment = data[7];
    const int rangeCount = data[8] % 8;
    size_t offset = 9;
    QList<QTextLayout::FormatRange> ranges;
    for (int i = 0; i < rangeCount && offset + 2 <= size; ++i, offset += 2) {
        QTextLayout::FormatRange range;
        range.start = int(int8_t(data[offset]));
        range.length = int(int8_t(data[offset + 1]));
        range.format.setForeground(Qt::red);
        ranges.append(range);
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + offset), qsizetype(size - offset));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);

    OrvStaticText staticText;
    staticText.setFont(font);
    staticText.setElided(elided);
    staticText.setGeometry(QRect(3, 4, width, height));
    staticText.setMaximumLinesCount(lines);
    staticText.setTextAlignment(Qt::Alignment(alignment));
    staticText.setAdditionalFormats(ranges);
    staticText.setText(text);
    staticText.draw(&painter);
    (void)staticText.boundingRect();
    (void)maximalHeight(staticText);
    for (int i = 0; i < staticText.lineCount(); ++i)
        (void)staticText.lineAt(i).textLength();

    OrvMultilineText multiline;
    multiline.setFont(font);
    multiline.setAdditionalFormats(ranges);
    multiline.setRect(QRect(0, 0, width, height));
    if (lines > 0)
        multiline.setMaxLinesCount(lines);
    multiline.setText(text);
    multiline.draw(&painter, QRectF(0, 0, 64, 64));
    (void)multiline.boundingRect();

    QTextLayout layout;
    layout.setFont(font);
    elidedMultilineText(text, width, height, &layout);
    return 0;
}
