// Fuzz target for the TV-commerce records. The input is a JSON text as the
// service would answer; its top-level object (and, for the list readers,
// its arrays) is read into every record type. Reading must never fail or
// crash, the checks must give their documented values, rectangles must be
// valid only with ordered edges, and outgoing records built from the texts
// read must serialise to JSON that reads back as an object.
#include "services/tvcommerce/gstvrecords.h"

#include "core/json.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_tvcommerce_records: %s\n", what);
    std::abort();
}

void checkRect(const QRect &rect)
{
    if (rect.isValid() && (rect.right() < rect.left() || rect.bottom() < rect.top()))
        fail("a valid rectangle with crossed edges");
}

void checkButtons(const QVector<gstv::ScreenButton> &buttons)
{
    for (const gstv::ScreenButton &button : buttons) {
        checkRect(button.geometry);
        if (!button.hasTimer && !button.timerPosition.isNull())
            fail("a timer position without a timer");
        if (button.targetType != (button.target.isEmpty() ? 0 : button.target.startsWith(QLatin1Char('$')) ? 2 : 1))
            fail("target type does not follow the target");
    }
}

void checkSerialises(const QVariant &map)
{
    bool ok = false;
    const QByteArray json = QtJson::Json::serialize(map, ok);
    if (!ok)
        fail("an outgoing record does not serialise");
    bool readOk = false;
    if (QtJson::Json::parse(QString::fromUtf8(json), readOk).typeId() != QMetaType::QVariantMap || !readOk)
        fail("an outgoing record does not read back as an object");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bool ok = false;
    const QVariant value = QtJson::Json::parse(QString::fromUtf8(bytes), ok);
    const gstv::VariantMap map = value.toMap();
    const QList<QVariant> list = value.toList();

    gstv::Banner banner;
    banner.fromMap(map);
    if (banner.caption.size() > gstv::Banner::MaxCaptionLength)
        fail("caption longer than kept");
    if (banner.image.isEmpty())
        fail("a banner without a picture");
    checkRect(banner.geometry);

    gstv::Event event;
    event.fromMap(map);
    if (event.type < 0 || event.type > 2)
        fail("event type out of range");

    gstv::Microsite microsite;
    microsite.fromMap(map);
    const int code = microsite.validate();
    if (code < 0 || code > 4)
        fail("validation code out of range");
    if (code == 0 && (microsite.layoutType == 0 || microsite.screens.isEmpty()))
        fail("an invalid microsite validated");
    for (const gstv::MicrositeScreen &screen : std::as_const(microsite.screens))
        checkButtons(screen.buttons);
    const gstv::MicrositePhoneLayout &layout = microsite.phoneLayout;
    if (layout.isValid() != (layout.phoneInput.isValid() && layout.codeInput.isValid()))
        fail("phone layout validity");
    for (const gstv::PhoneScreenLayout *screen :
         {&layout.newScreen, &layout.confirmScreen, &layout.codeScreen, &layout.selectScreen, &layout.deleteScreen}) {
        checkButtons(screen->buttons);
        checkRect(screen->helpsGeometry);
    }

    gstv::MicrositeScreen screen;
    screen.fromMap(map);
    gstv::ScreenButton button;
    button.fromMap(map);
    checkButtons({button});
    gstv::InputLayout input;
    input.fromMap(map);
    if (input.isValid() && (input.mask.isEmpty() || !input.geometry.isValid()))
        fail("input layout validity");
    gstv::PhoneScreenCaption caption;
    caption.fromMap(map);
    gstv::PhoneScreenLayout phoneScreen;
    phoneScreen.fromMap(map);
    gstv::MaskedClientInfo client;
    client.fromMap(map);
    gstv::MaskedPhoneInfo phone;
    phone.fromMap(map);
    checkRect(gstv::geometryFromMap(map));

    // The list readers keep one record per element.
    QVector<gstv::Event> events;
    gstv::emplaceFromMap(events, list);
    QVector<gstv::ScreenButton> buttons;
    gstv::emplaceFromMap(buttons, list);
    QVector<gstv::MicrositeScreen> screens;
    gstv::emplaceFromMap(screens, list);
    QVector<gstv::MaskedPhoneInfo> phones;
    gstv::emplaceFromMap(phones, list);
    if (events.size() != list.size() || buttons.size() != list.size() || screens.size() != list.size()
        || phones.size() != list.size())
        fail("a list reader dropped or added elements");
    checkButtons(buttons);

    // Outgoing records carrying the texts read.
    gstv::LogEvent log(banner.caption, screen.id);
    log.key = phone.phone;
    log.buttonId = button.id;
    checkSerialises(log.toMap());
    checkSerialises(gstv::LogEvent::toMap({log, gstv::LogEvent(event.id, QString())}));
    checkSerialises(gstv::LogActivityEvent{event.id, phone.id, microsite.terms}.toMap());
    checkSerialises(gstv::DeviceInfo{banner.image, input.mask, caption.text}.toMap());
    return 0;
}
