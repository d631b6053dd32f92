#include "toolkit/orvrowtint.h"

#include "toolkit/orvrenderoption.h"
#include "toolkit/stylevaluetypes.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace OrvRowTint {

QColor textColor(const OrvRenderOption &option)
{
    const QPalette::ColorRole role =
        option.state.testFlag(QStyle::State_HasFocus) ? QPalette::HighlightedText : QPalette::WindowText;
    return Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), role).color();
}

QImage tinted(const QImage &image, const QColor &color)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

} // namespace OrvRowTint
