#ifndef GSTVRECORDS_H
#define GSTVRECORDS_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

// The value records of the TV-commerce service. Incoming records are filled
// from one JSON object by fromMap(), called on a fresh record; reading never
// fails: a missing or mistyped key leaves the field's default. Outgoing
// records give the map that is serialised as the request body.
//
// Rectangles are inclusive: right = left + width - 1, bottom = top + height
// - 1; a rectangle is valid when both sizes are at least 1. The default
// rectangle (0, 0, -1, -1) is invalid, and so is one whose edges fall
// outside the int range.
namespace gstv {

using VariantMap = QMap<QString, QVariant>;

// The rectangle of the keys "left", "top", "width" and "height" of an object.
QRect geometryFromMap(const VariantMap &map);

struct Banner
{
    enum : int { MaxCaptionLength = 44 };

    qint64 datetime = 0; // seconds since the epoch
    double duration = 0; // seconds on screen; 0 until closed otherwise
    QString caption;
    QString image;
    QRect geometry;
    QString viewPixel;
    QString clickPixel;
    QString eventId; // set by the banner's owner, never read

    void fromMap(const VariantMap &map);

    // The picture and caption a banner without a picture of its own shows.
    static QString builtInImage();
    static QString builtInCaption();
};

struct Event
{
    enum Type : int {
        Unknown = 0,
        BannerEvent = 1,
        PlaylistUpdate = 2
    };

    qint64 datetime = 0; // seconds since the epoch
    QString id;
    int type = Unknown;
    Banner banner;

    void fromMap(const VariantMap &map);
};

struct ScreenButton
{
    enum TargetType : int {
        NoTarget = 0,
        ScreenTarget = 1,
        ActionTarget = 2 // a target beginning with "$"
    };

    QString id;
    int targetType = NoTarget;
    QString target;
    QString blurImage;
    QString focusImage;
    QRect geometry;
    bool hasTimer = false;
    QPoint timerPosition;

    void fromMap(const VariantMap &map);
};

struct MicrositeScreen
{
    enum Type : int {
        InvalidScreen = 0,
        PhoneScreen = 1,
        InfoScreen = 2
    };

    QString id;
    QString background;
    int type = InvalidScreen;
    QVector<ScreenButton> buttons;
    VariantMap controls; // key name to target, as received

    void fromMap(const VariantMap &map);
};

struct InputLayout
{
    QString mask;
    QRect geometry;

    void fromMap(const VariantMap &map);
    bool isValid() const;
};

struct PhoneScreenCaption
{
    QString text;
    QPoint position;

    void fromMap(const VariantMap &map);
};

struct PhoneScreenLayout
{
    QString captionText;
    QPoint captionPosition;
    QVector<ScreenButton> buttons;
    QRect helpsGeometry;
    QString helpsImage;

    void fromMap(const VariantMap &map);
};

struct MicrositePhoneLayout
{
    InputLayout phoneInput;
    InputLayout codeInput;
    PhoneScreenLayout newScreen;
    PhoneScreenLayout confirmScreen;
    PhoneScreenLayout codeScreen;
    PhoneScreenLayout selectScreen;
    PhoneScreenLayout deleteScreen;

    void fromMap(const VariantMap &map);
    bool isValid() const;
};

struct Microsite
{
    enum LayoutType : int {
        InvalidLayout = 0,
        Fullscreen = 1,
        Sidebar = 2
    };
    enum BannerCloseType : int {
        CloseAtAdEnd = 0,
        CloseWithMicrosite = 1
    };
    // validate() results.
    enum Validation : int {
        Valid = 0,
        InvalidLayoutType = 1,
        NoScreens = 2,
        InvalidScreenType = 3,
        InvalidPhoneLayout = 4
    };

    int layoutType = InvalidLayout;
    int bannerCloseType = CloseAtAdEnd;
    QString terms;
    int fontSize = 0;
    QVector<MicrositeScreen> screens;
    MicrositePhoneLayout phoneLayout;
    int micrositeCloseTime = 0;

    void fromMap(const VariantMap &map);
    int validate() const;
    // The text reported for a validate() result.
    static QString validationText(int code);
};

struct MaskedPhoneInfo
{
    bool verified = false;
    QString phone;
    QString id;

    void fromMap(const VariantMap &map);
};

struct MaskedClientInfo
{
    QVector<MaskedPhoneInfo> phones;

    void fromMap(const VariantMap &map);
};

// One default record per element, filled from the element when it is an
// object, appended in order.
void emplaceFromMap(QVector<Event> &list, const QList<QVariant> &values);
void emplaceFromMap(QVector<ScreenButton> &list, const QList<QVariant> &values);
void emplaceFromMap(QVector<MicrositeScreen> &list, const QList<QVariant> &values);
void emplaceFromMap(QVector<MaskedPhoneInfo> &list, const QList<QVariant> &values);

// Outgoing records. Keys with empty values are left out; "timestamp" is the
// application time in whole seconds when the map is made.
struct LogEvent
{
    QString message;
    QString screenId;
    QString key;
    QString buttonId;

    LogEvent() = default;
    LogEvent(const QString &message, const QString &screenId);

    VariantMap toMap() const;
    // {"log_events": [record, ...]}
    static VariantMap toMap(const QVector<LogEvent> &events);
};

struct LogActivityEvent
{
    QString action;
    QString channel;
    QString message;

    VariantMap toMap() const;
};

struct DeviceInfo
{
    QString clientModel;
    QString clientVersion;
    QString clientId;

    VariantMap toMap() const;
};

} // namespace gstv

Q_DECLARE_METATYPE(gstv::Event)
Q_DECLARE_METATYPE(gstv::Banner)
Q_DECLARE_METATYPE(gstv::Microsite)
Q_DECLARE_METATYPE(gstv::MaskedClientInfo)
Q_DECLARE_METATYPE(gstv::LogEvent)
Q_DECLARE_METATYPE(gstv::LogActivityEvent)

#endif // GSTVRECORDS_H
