// Fuzz target for the list-item layouts: the bytes up to the first line
// break name a layout (its init function; another name picks one by its
// hash), then each step sets a style property of the render or a role of
// the row to a value of some type (negative, huge, zero, text, date, size,
// margins...) or removes a role, or changes the row size. The layout is then
// built, laid out twice and one row painted into an image, plain and as the
// focused row.
#include "layoutcases/layoutcases.h"

#include "toolkit/orvmargins.h"

#include "fuzzguiapplication.h"

#include <QtCore/QDateTime>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <memory>

namespace {
using namespace LayoutCases;

struct FuzzLayoutsInput
{
    const uint8_t *data;
    size_t size;
    size_t offset = 0;

    bool atEnd() const { return offset >= size; }
    uint8_t byte() { return offset < size ? data[offset++] : 0; }
    QString text(int maximum)
    {
        const int length = qMin<int>(byte() * 8, maximum);
        const size_t available = qMin<size_t>(size - qMin(offset, size), size_t(length));
        const QString result = QString::fromUtf8(reinterpret_cast<const char *>(data + offset), qsizetype(available));
        offset += available;
        return result;
    }
};

int fuzzLayoutsNumber(FuzzLayoutsInput &in)
{
    static const int numbers[] = {0, 1, -1, 2, 7, 16, 40, -100, 300, 100000, -100000, 1000000};
    return numbers[in.byte() % std::size(numbers)];
}

QVariant fuzzLayoutsValue(FuzzLayoutsInput &in)
{
    switch (in.byte() % 12) {
    case 0: return QVariant();
    case 1: return fuzzLayoutsNumber(in);
    case 2: return in.text(2000);
    case 3: return QSize(fuzzLayoutsNumber(in), fuzzLayoutsNumber(in));
    case 4: return QPoint(fuzzLayoutsNumber(in), fuzzLayoutsNumber(in));
    case 5:
        return QVariant::fromValue(
            OrvMargins(fuzzLayoutsNumber(in), fuzzLayoutsNumber(in), fuzzLayoutsNumber(in), fuzzLayoutsNumber(in)));
    case 6: return bool(in.byte() & 1);
    case 7: return QDateTime(QDate(2026, 1 + in.byte() % 12, 1 + in.byte() % 28), QTime(in.byte() % 24, 0));
    case 8: return double(fuzzLayoutsNumber(in)) / 7.0;
    case 9: return QColor(in.byte(), in.byte(), in.byte());
    case 10: return QRect(fuzzLayoutsNumber(in), fuzzLayoutsNumber(in), fuzzLayoutsNumber(in), fuzzLayoutsNumber(in));
    default: return QVariantList{1, QStringLiteral("x")};
    }
}

// The role numbers the layouts read, and a few they do not.
const int fuzzLayoutsRoles[] = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 32,    33,    36,    37,    38,    39,   40,
                                41, 44, 45, 46, 47, 53, 57, 58, 62, 70, 72,    73,    77,    78,    85,    86,   91,
                                92, 540, 594, 10000, 10002, 10003, 10004, 10008, 10009, 10019, 25000, 25001, 25003, 99,
                                // The video, account, message, episode and side-service layouts'.
                                11, 12, 15, 18, 34, 35, 43, 49, 50, 51, 54, 63, 67, 71, 75, 76, 80, 83, 88, 89,
                                93, 94, 95, 97, 98, 532, 1032, 1033, 1035};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzGuiApplication("fuzz_catalogue_layouts");
    const Catalogue &all = catalogue();
    if (all.layouts.isEmpty() || size == 0)
        return 0;

    FuzzLayoutsInput in{data, size};
    QByteArray name;
    while (!in.atEnd() && name.size() < 64) {
        const char c = char(in.byte());
        if (c == '\n')
            break;
        name.append(c);
    }
    const Layout *layout = findLayout(QString::fromLatin1(name));
    if (!layout)
        layout = &all.layouts.at(int(qHash(name) % uint(all.layouts.size())));

    QVariantMap style = layout->style;
    const QStringList names = style.keys() + QStringList{QStringLiteral("fontSize"), QStringLiteral("size"),
                                                         QStringLiteral("height"), QStringLiteral("spacing")};
    Row row = layout->samples.value(0);
    QSize rowSize = layout->rowSize;
    for (int step = 0; step < 48 && !in.atEnd(); ++step) {
        switch (in.byte() % 4) {
        case 0: style.insert(names.at(in.byte() % names.size()), fuzzLayoutsValue(in)); break;
        case 1: row.insert(fuzzLayoutsRoles[in.byte() % std::size(fuzzLayoutsRoles)], fuzzLayoutsValue(in)); break;
        case 2: row.remove(fuzzLayoutsRoles[in.byte() % std::size(fuzzLayoutsRoles)]); break;
        default: rowSize = QSize(1 + in.byte() * 5, 1 + in.byte() * 3); break;
        }
    }

    RowModel model({row});
    const QModelIndex index = model.index(0);
    std::unique_ptr<OrvItemRender> render(createRender(*layout, style));
    QImage image(rowSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (bool focused : {false, true}) {
        OrvRenderOption option = rowOption(rowSize, index);
        if (focused)
            option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
        render->relayout(option);
        render->relayout(option);
        QPainter painter(&image);
        render->paint(&painter, option, index);
    }
    render->reInit();
    return 0;
}
