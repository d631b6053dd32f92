#include "services/tvcommerce/gstvrecords.h"

#include "services/tvcommerce/gstvprotocol.h"

#include "core/orvtime.h"

#include <QtCore/QtNumeric>
#include <QtGui/QImageReader>

#include <cmath>
#include <limits>

namespace gstv {

namespace {

QString keyName(const char *name)
{
    return QString::fromLatin1(name);
}

QVariant value(const VariantMap &map, const char *name)
{
    return map.value(keyName(name));
}

// A whole number: an integer, a fraction rounded to the nearest, or a text
// of digits. Anything else, or a value beyond 64 bits, is no number.
bool readWhole(const QVariant &v, qint64 *out)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        *out = v.toLongLong();
        return true;
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return false;
        *out = qint64(u);
        return true;
    }
    case QMetaType::Double: {
        const double d = std::round(v.toDouble());
        // Both bounds are exact powers of two, so the comparison is exact.
        if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return false;
        *out = qint64(d);
        return true;
    }
    case QMetaType::QString: {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        if (ok)
            *out = n;
        return ok;
    }
    default:
        return false;
    }
}

bool readInt(const QVariant &v, int *out)
{
    qint64 n = 0;
    if (!readWhole(v, &n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    *out = int(n);
    return true;
}

// Missing, mistyped or out of range: 0.
qint64 wholeOrZero(const VariantMap &map, const char *name)
{
    qint64 n = 0;
    return readWhole(value(map, name), &n) ? n : 0;
}

int intOrZero(const VariantMap &map, const char *name)
{
    int n = 0;
    return readInt(value(map, name), &n) ? n : 0;
}

double realOrZero(const VariantMap &map, const char *name)
{
    const QVariant v = value(map, name);
    bool ok = false;
    const double d = v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList ? 0 : v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

QString text(const VariantMap &map, const char *name)
{
    const QVariant v = value(map, name);
    switch (v.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList: return QString();
    default: return v.toString();
    }
}

bool boolean(const VariantMap &map, const char *name)
{
    const QVariant v = value(map, name);
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("true") || v.toString() == QLatin1String("1");
    if (v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantList)
        return false;
    return v.toBool();
}

VariantMap object(const VariantMap &map, const char *name)
{
    const QVariant v = value(map, name);
    return v.typeId() == QMetaType::QVariantMap ? v.toMap() : VariantMap();
}

QList<QVariant> array(const VariantMap &map, const char *name)
{
    const QVariant v = value(map, name);
    return v.typeId() == QMetaType::QVariantList ? v.toList() : QList<QVariant>();
}

QPoint position(const VariantMap &map)
{
    return QPoint(intOrZero(map, Key::Left), intOrZero(map, Key::Top));
}

template<typename Record> void emplace(QVector<Record> &list, const QList<QVariant> &values)
{
    list.reserve(list.size() + values.size());
    for (const QVariant &element : values) {
        Record record;
        if (element.typeId() == QMetaType::QVariantMap)
            record.fromMap(element.toMap());
        list.append(record);
    }
}

// The first characters of a text, never ending in half a surrogate pair.
QString leftCharacters(const QString &text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

void insertIfNotEmpty(VariantMap &map, const char *name, const QString &value)
{
    if (!value.isEmpty())
        map.insert(keyName(name), value);
}

} // namespace

QRect geometryFromMap(const VariantMap &map)
{
    int left = 0, top = 0, width = 0, height = 0;
    // A key that is there but holds no number in the int range spoils the
    // rectangle; a missing key reads as 0.
    const auto read = [&map](const char *name, int *out) {
        const QVariant v = value(map, name);
        return !v.isValid() || readInt(v, out);
    };
    if (!read(Key::Left, &left) || !read(Key::Top, &top) || !read(Key::Width, &width) || !read(Key::Height, &height))
        return QRect();
    const qint64 right = qint64(left) + width - 1;
    const qint64 bottom = qint64(top) + height - 1;
    if (right < std::numeric_limits<int>::min() || right > std::numeric_limits<int>::max()
        || bottom < std::numeric_limits<int>::min() || bottom > std::numeric_limits<int>::max())
        return QRect();
    return QRect(QPoint(left, top), QPoint(int(right), int(bottom)));
}

// ---------------------------------------------------------------------------
// Incoming records

QString Banner::builtInImage()
{
    return QStringLiteral(":/style/pix/getshoptv/banner.png");
}

QString Banner::builtInCaption()
{
    return QStringLiteral("Жми «ОК», чтобы купить по СПЕЦИАЛЬНОЙ ЦЕНЕ");
}

void Banner::fromMap(const VariantMap &map)
{
    datetime = wholeOrZero(map, Key::Datetime);
    duration = realOrZero(map, Key::Duration);
    caption = leftCharacters(text(map, Key::Caption), MaxCaptionLength);
    image = text(map, Key::Image);
    geometry = geometryFromMap(map);
    const VariantMap pixels = object(map, Key::Pixels);
    viewPixel = text(pixels, Key::View);
    clickPixel = text(pixels, Key::Click);

    if (!image.isEmpty())
        return;
    image = builtInImage();
    const qint64 width = qint64(geometry.right()) - geometry.left() + 1;
    const qint64 height = qint64(geometry.bottom()) - geometry.top() + 1;
    if (width < 1 || height < 1) {
        const QSize size = QImageReader(image).size();
        const qint64 right = qint64(geometry.left()) + size.width() - 1;
        const qint64 bottom = qint64(geometry.top()) + size.height() - 1;
        if (size.isValid() && right <= std::numeric_limits<int>::max() && bottom <= std::numeric_limits<int>::max()) {
            geometry.setRight(int(right));
            geometry.setBottom(int(bottom));
        }
    }
    if (caption.isEmpty())
        caption = builtInCaption();
}

void Event::fromMap(const VariantMap &map)
{
    datetime = wholeOrZero(map, Key::Datetime);
    id = text(map, Key::Id);
    const QString typeText = text(map, Key::Type);
    type = typeText == QLatin1String(Value::BannerType)           ? BannerEvent
           : typeText == QLatin1String(Value::PlaylistUpdateType) ? PlaylistUpdate
                                                                  : Unknown;
    const QVariant bannerValue = value(map, Key::Banner);
    if (bannerValue.typeId() == QMetaType::QVariantMap)
        banner.fromMap(bannerValue.toMap());
}

void ScreenButton::fromMap(const VariantMap &map)
{
    id = text(map, Key::Id);
    target = text(map, Key::Target);
    targetType = target.isEmpty()                                       ? NoTarget
                 : target.startsWith(QLatin1String(Value::ActionPrefix)) ? ActionTarget
                                                                         : ScreenTarget;
    const VariantMap images = object(map, Key::Images);
    blurImage = text(images, Key::Blur);
    focusImage = text(images, Key::Focus);
    geometry = geometryFromMap(map);
    int timerTop = 0, timerLeft = 0;
    hasTimer = map.contains(keyName(Key::TimerTop)) && map.contains(keyName(Key::TimerLeft))
               && readInt(value(map, Key::TimerTop), &timerTop) && readInt(value(map, Key::TimerLeft), &timerLeft);
    timerPosition = hasTimer ? QPoint(timerLeft, timerTop) : QPoint();
}

void MicrositeScreen::fromMap(const VariantMap &map)
{
    id = text(map, Key::Id);
    background = text(map, Key::Background);
    const QString typeText = text(map, Key::Type);
    type = typeText == QLatin1String(Value::PhoneScreen)  ? PhoneScreen
           : typeText == QLatin1String(Value::InfoScreen) ? InfoScreen
                                                          : InvalidScreen;
    emplaceFromMap(buttons, array(map, Key::Buttons));
    controls = object(map, Key::Controls);
}

void InputLayout::fromMap(const VariantMap &map)
{
    mask = text(map, Key::Mask);
    geometry = geometryFromMap(map);
}

bool InputLayout::isValid() const
{
    return !mask.isEmpty() && geometry.isValid();
}

void PhoneScreenCaption::fromMap(const VariantMap &map)
{
    text = gstv::text(map, Key::Text);
    position = gstv::position(map);
}

void PhoneScreenLayout::fromMap(const VariantMap &map)
{
    PhoneScreenCaption caption;
    caption.fromMap(object(map, Key::Caption));
    captionText = caption.text;
    captionPosition = caption.position;
    emplaceFromMap(buttons, array(map, Key::Buttons));
    const VariantMap helps = object(map, Key::Helps);
    helpsGeometry = geometryFromMap(helps);
    helpsImage = text(helps, Key::Image);
}

void MicrositePhoneLayout::fromMap(const VariantMap &map)
{
    phoneInput.fromMap(object(map, Key::PhoneInput));
    codeInput.fromMap(object(map, Key::CodeInput));
    const VariantMap screens = object(map, Key::Screens);
    newScreen.fromMap(object(screens, Key::New));
    confirmScreen.fromMap(object(screens, Key::Confirm));
    codeScreen.fromMap(object(screens, Key::CodeScreen));
    selectScreen.fromMap(object(screens, Key::Select));
    deleteScreen.fromMap(object(screens, Key::Delete));
}

bool MicrositePhoneLayout::isValid() const
{
    return phoneInput.isValid() && codeInput.isValid();
}

void Microsite::fromMap(const VariantMap &map)
{
    const QString layout = text(map, Key::Layout);
    layoutType = layout == QLatin1String(Value::Fullscreen) ? Fullscreen
                 : layout == QLatin1String(Value::Sidebar)  ? Sidebar
                                                            : InvalidLayout;
    bannerCloseType = text(map, Key::BannerCloseType) == QLatin1String(Value::MicrositeClose) ? CloseWithMicrosite
                                                                                                : CloseAtAdEnd;
    terms = text(map, Key::Terms);
    fontSize = intOrZero(map, Key::FontSize);
    emplaceFromMap(screens, array(map, Key::Screens));
    phoneLayout.fromMap(object(map, Key::PhoneLayout));
    micrositeCloseTime = intOrZero(map, Key::MicrositeCloseTime);
}

int Microsite::validate() const
{
    if (layoutType == InvalidLayout)
        return InvalidLayoutType;
    if (screens.isEmpty())
        return NoScreens;
    bool hasPhoneScreen = false;
    for (const MicrositeScreen &screen : screens) {
        if (screen.type == MicrositeScreen::InvalidScreen)
            return InvalidScreenType;
        hasPhoneScreen = hasPhoneScreen || screen.type == MicrositeScreen::PhoneScreen;
    }
    if (hasPhoneScreen && !phoneLayout.isValid())
        return InvalidPhoneLayout;
    return Valid;
}

QString Microsite::validationText(int code)
{
    switch (code) {
    case InvalidLayoutType: return QStringLiteral("invalid microsite layout type");
    case NoScreens: return QStringLiteral("microsite has empty screen list");
    case InvalidScreenType: return QStringLiteral("microsite has screens with invalid type");
    case InvalidPhoneLayout: return QStringLiteral("invalid phone layout in microsite");
    default: return QStringLiteral("microsite validation unknown error");
    }
}

void MaskedPhoneInfo::fromMap(const VariantMap &map)
{
    verified = boolean(map, Key::Verified);
    phone = text(map, Key::Phone);
    id = text(map, Key::Id);
}

void MaskedClientInfo::fromMap(const VariantMap &map)
{
    emplaceFromMap(phones, array(map, Key::Phones));
}

void emplaceFromMap(QVector<Event> &list, const QList<QVariant> &values)
{
    emplace(list, values);
}

void emplaceFromMap(QVector<ScreenButton> &list, const QList<QVariant> &values)
{
    emplace(list, values);
}

void emplaceFromMap(QVector<MicrositeScreen> &list, const QList<QVariant> &values)
{
    emplace(list, values);
}

void emplaceFromMap(QVector<MaskedPhoneInfo> &list, const QList<QVariant> &values)
{
    emplace(list, values);
}

// ---------------------------------------------------------------------------
// Outgoing records

LogEvent::LogEvent(const QString &message, const QString &screenId) : message(message), screenId(screenId) { }

VariantMap LogEvent::toMap() const
{
    VariantMap map;
    map.insert(keyName(Key::Timestamp), orv_currentSecsSinceEpoch());
    insertIfNotEmpty(map, Key::LogKey, key);
    insertIfNotEmpty(map, Key::ScreenId, screenId);
    insertIfNotEmpty(map, Key::ButtonId, buttonId);
    insertIfNotEmpty(map, Key::Message, message);
    return map;
}

VariantMap LogEvent::toMap(const QVector<LogEvent> &events)
{
    QList<QVariant> list;
    list.reserve(events.size());
    for (const LogEvent &event : events)
        list.append(event.toMap());
    VariantMap map;
    map.insert(keyName(Key::LogEvents), list);
    return map;
}

VariantMap LogActivityEvent::toMap() const
{
    VariantMap map;
    map.insert(keyName(Key::Timestamp), orv_currentSecsSinceEpoch());
    insertIfNotEmpty(map, Key::Action, action);
    insertIfNotEmpty(map, Key::Channel, channel);
    insertIfNotEmpty(map, Key::Message, message);
    return map;
}

VariantMap DeviceInfo::toMap() const
{
    VariantMap map;
    insertIfNotEmpty(map, Key::ClientModel, clientModel);
    insertIfNotEmpty(map, Key::ClientId, clientId);
    insertIfNotEmpty(map, Key::ClientVersion, clientVersion);
    return map;
}

} // namespace gstv
