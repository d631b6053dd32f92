#include "toolkit/orvpropertyutils.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace {
QVariant propertyUtilsValue(const QObject *object, const char *name)
{
    if (!object || !name)
        return QVariant();
    return object->property(name);
}
} // namespace

int propertyAsInt(const QObject *object, const char *name)
{
    bool ok = false;
    const int value = propertyUtilsValue(object, name).toInt(&ok);
    return ok ? value : 0;
}

QSize propertyAsSize(const QObject *object, const char *name)
{
    const QVariant value = propertyUtilsValue(object, name);
    if (value.metaType() == QMetaType::fromType<QSize>())
        return value.toSize();
    if (value.metaType() == QMetaType::fromType<QSizeF>())
        return value.toSizeF().toSize();
    return QSize();
}

QPoint propertyAsPoint(const QObject *object, const char *name)
{
    const QVariant value = propertyUtilsValue(object, name);
    if (value.metaType() == QMetaType::fromType<QPoint>())
        return value.toPoint();
    return QPoint();
}

QString propertyAsString(const QObject *object, const char *name)
{
    const QVariant value = propertyUtilsValue(object, name);
    if (value.metaType() == QMetaType::fromType<QString>() || value.canConvert<QString>())
        return value.toString();
    return QString();
}

QColor propertyAsColor(const QObject *object, const char *name)
{
    const QVariant value = propertyUtilsValue(object, name);
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QColor::fromString(value.toString());
    if (value.canConvert<QColor>())
        return value.value<QColor>();
    return QColor();
}

OrvMargins propertyAsMargins(const QObject *object, const char *name)
{
    const QVariant value = propertyUtilsValue(object, name);
    const QMetaType type = OrvMargins::metaType();
    if (value.metaType() == type)
        return value.value<OrvMargins>();
    if (value.isValid() && QMetaType::canConvert(value.metaType(), type)) {
        OrvMargins margins;
        if (QMetaType::convert(value.metaType(), value.constData(), type, &margins))
            return margins;
    }
    return OrvMargins();
}

QLinearGradient readGradient(const QObject *object, const char *topColorProperty, const char *bottomColorProperty)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, propertyAsColor(object, topColorProperty));
    gradient.setColorAt(1, propertyAsColor(object, bottomColorProperty));
    return gradient;
}

QRect contentsRect(const QRect &rect, const OrvMargins &margins)
{
    return QRect(QPoint(rect.left() + margins.left, rect.top() + margins.top),
                 QPoint(rect.right() - margins.right, rect.bottom() - margins.bottom));
}
