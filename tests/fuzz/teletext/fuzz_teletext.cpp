// Fuzz target for the teletext renderer. Input: rows, columns, boxed-mode
// flag, then five bytes per cell (foreground, background, attributes, flags
// with 1 boxed and 2 concealed, character); missing cells stay blank.
#include "sdk/orvbrcmplayer.h"
#include "sdk/orvdralosdkteletextrenderer.h"

#include <dralosdk/playertypes.h>
#include <dralosdk/testcontrol.h>

#include "fuzzguiapplication.h"

#include <QtGui/QImage>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

QSharedPointer<DraloSdk::TeletextPage> pageFrom(const uint8_t *data, size_t size)
{
    const int rows = size > 0 ? data[0] % 64 : 0;
    const int columns = size > 1 ? data[1] % 96 : 0;
    auto page = QSharedPointer<DraloSdk::TeletextPage>::create(rows, columns);
    page->setBoxedMode(size > 2 && (data[2] & 1));
    size_t at = 3;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns && at + 5 <= size; ++column, at += 5) {
            // Colours may be out of Qt's range on purpose.
            page->set(row, column,
                      DraloSdk::TeletextChar(int(int8_t(data[at])), int(int8_t(data[at + 1])), data[at + 2], data[at + 3] & 1,
                                             data[at + 3] & 2, QChar(ushort(data[at + 4]) * 3)));
        }
    }
    return page;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzGuiApplication("fuzz_teletext", quiet);
    static OrvDraloSdkTeletextRenderer *renderer = new OrvDraloSdkTeletextRenderer(QFont(QStringLiteral("Monospace"), 8));
    static OrvBrcmPlayer *player = new OrvBrcmPlayer(true, nullptr);

    const QSharedPointer<DraloSdk::TeletextPage> page = pageFrom(data, size);
    const QRect bounds = renderer->image()->rect();
    for (int flags = 0; flags < 16; ++flags) {
        QRect rect;
        renderer->drawPage(page, OrvPlayer::TeletextRenderFlags(flags), &rect);
        if (!rect.isEmpty() && !bounds.contains(rect))
            __builtin_trap(); // painted outside the page image
    }
    const QStringList lines = renderer->getText(page, {});
    for (const QString &line : lines) {
        if (line.isEmpty() || line != line.trimmed())
            __builtin_trap();
        for (QChar c : line) {
            if (c.unicode() < 32)
                __builtin_trap(); // control characters read as spaces
        }
    }

    DraloSdk::TestControl::setTeletextPage(1, 0x00, page);
    for (int flags = 0; flags < 16; ++flags) {
        QRect rect;
        if (QImage *image = player->renderTeletextPage(1, 0x00, OrvPlayer::TeletextRenderFlags(flags), &rect)) {
            if (!rect.isEmpty() && !image->rect().contains(rect))
                __builtin_trap();
        }
    }
    return 0;
}
