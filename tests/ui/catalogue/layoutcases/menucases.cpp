// Menu entries, settings rows and selectors.
#include "layoutcases.h"

#include "catalogue/menulayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvmargins.h"

namespace {
using namespace LayoutCases;

const QString kLine = QStringLiteral("line");
const QString kText = QStringLiteral("text");
const QString kImage = QStringLiteral("image");

QList<Row> menuSamples()
{
    return {Row{{0, QStringLiteral("Телеканалы")},
                {1, QStringLiteral(":/style/pix/mainmenu/tv.png")},
                {540, QStringLiteral(":/style/pix/mainmenu/tv_selected.png")},
                {2, QStringLiteral("DHCP")},
                {32, QStringLiteral("Автоматически")}},
            Row{{0, QStringLiteral("Видео по запросу и очень длинный пункт меню, который не помещается")},
                {1, QStringLiteral(":/style/pix/mainmenu/video.png")},
                {540, QStringLiteral(":/style/pix/mainmenu/video_selected.png")},
                {2, QStringLiteral("192.168.100.254")},
                {32, QStringLiteral("English")}},
            Row{{0, QString()}}};
}

QList<Row> wifiSamples()
{
    return {Row{{0, QStringLiteral("HomeNetwork_5G")}, {1, QStringLiteral(":/style/pix/wifi_signal_4.png")}, {10, true},
                {32, true}},
            Row{{0, QStringLiteral("Кафе «У дома» — бесплатный")}, {1, QStringLiteral(":/style/pix/wifi_signal_2.png")},
                {10, false}, {32, false}},
            Row{{0, QStringLiteral("hidden")}, {10, false}, {32, true}},
            Row{{0, QStringLiteral("Другая сеть…")}}};
}

void menuLayoutCases(Catalogue &catalogue)
{
    const QList<Row> samples = menuSamples();
    const QVariantMap iconMenuStyle{{QStringLiteral("size"), QSize(160, 160)},
                                    {QStringLiteral("iconSize"), QSize(96, 96)},
                                    {QStringLiteral("imageSpacing"), 8},
                                    {QStringLiteral("textSpacing"), 6},
                                    {QStringLiteral("textLineCount"), 2},
                                    {QStringLiteral("textMargin"), 6}};
    QVariantMap deviceStyle = iconMenuStyle;
    deviceStyle.insert(QStringLiteral("textSpacing"), 110);
    deviceStyle.insert(QStringLiteral("fontSize"), 14);
    deviceStyle.insert(QStringLiteral("devicePlaceHolder"), QStringLiteral(":/style/pix/device.png"));
    deviceStyle.insert(QStringLiteral("imagePlateMargin"), 6);
    const QVariantMap settingsStyle{{QStringLiteral("height"), 50},
                                    {QStringLiteral("margins"), QVariant::fromValue(OrvMargins(10, 0, 10, 0))},
                                    {QStringLiteral("indent"), 100}};

    catalogue.layouts << Layout{QStringLiteral("initIconMenuRender"), initIconMenuRender,
                                QStringLiteral("IconMenuRender"), iconMenuStyle, QSize(160, 160), samples};
    // The account's devices, named as their owners name them.
    QList<Row> devices = samples;
    devices[0].insert(0, QStringLiteral("Гостиная *"));
    devices[1].insert(0, QStringLiteral("Samsung Smart TV UE55 на кухне, второй этаж"));
    catalogue.layouts << Layout{QStringLiteral("initDeviceMenuRender"), initDeviceMenuRender,
                                QStringLiteral("DeviceMenuRender"), deviceStyle, QSize(160, 160), devices};
    catalogue.layouts << Layout{QStringLiteral("initMenuRender"), initMenuRender,
                                QStringLiteral("SettingsTreePageRender"), settingsStyle, QSize(600, 50), samples};
    catalogue.layouts << Layout{QStringLiteral("initListPageRender"), initListPageRender,
                                QStringLiteral("SettingsTreePageRender"), settingsStyle, QSize(600, 50), samples};
    catalogue.layouts << Layout{QStringLiteral("initWifiListRender"),
                                initWifiListRender,
                                QStringLiteral("WifiListRender"),
                                QVariantMap{{QStringLiteral("height"), 50},
                                            {QStringLiteral("margin"), 10},
                                            {QStringLiteral("spacing"), 8},
                                            {QStringLiteral("iconSize"), QSize(32, 32)}},
                                QSize(600, 50),
                                wifiSamples()};
    catalogue.layouts << Layout{QStringLiteral("initLocationRender"),
                                initLocationRender,
                                QStringLiteral("LocationRender"),
                                QVariantMap{{QStringLiteral("nameWidth"), 400}},
                                QSize(600, 40),
                                {Row{{0, QStringLiteral("Москва и Московская область")}, {33, QStringLiteral("ТЕКУЩИЙ")}},
                                 Row{{0, QStringLiteral("Санкт-Петербург")}}}};
    catalogue.layouts << Layout{QStringLiteral("initSimpleSelectorRender"), initSimpleSelectorRender,
                                QStringLiteral("SimpleSelectorRender"),
                                QVariantMap{{QStringLiteral("textMargins"), QVariant::fromValue(OrvMargins(16, 0, 16, 0))}},
                                QSize(400, 40), samples};
    catalogue.layouts << Layout{QStringLiteral("initAlphabetRender"), initAlphabetRender, QStringLiteral("AlphabetRender"),
                                QVariantMap(),
                                QSize(56, 44),
                                {Row{{0, QStringLiteral("А")}}, Row{{0, QStringLiteral("W")}}, Row{{0, QStringLiteral("123")}}}};
    // As the radio model answers: the station's name (1) and logo (32).
    const QList<Row> stations{Row{{1, QStringLiteral("Радио Маяк")}, {32, QStringLiteral("radio/mayak.png")}},
                              Row{{1, QStringLiteral("Русское Радио — лучшие хиты девяностых и нулевых")},
                                  {32, QStringLiteral("radio/russkoe.png")}},
                              Row{{1, QStringLiteral("Jazz FM")}}};
    catalogue.layouts << Layout{QStringLiteral("initRadioPointRender"), initRadioPointRender,
                                QStringLiteral("RadioPointRender"),
                                QVariantMap{{QStringLiteral("logoSize"), QSize(60, 40)}, {QStringLiteral("logoSpacing"), 8}},
                                QSize(400, 48), stations};
    catalogue.layouts << Layout{QStringLiteral("initMainMenuRender"),
                                initMainMenuRender,
                                QStringLiteral("MainMenuRender"),
                                QVariantMap{{QStringLiteral("size"), QSize(200, 120)},
                                            {QStringLiteral("countIconPath"), QStringLiteral("mainmenu/counter.png")},
                                            {QStringLiteral("newsCountFontSize"), 12},
                                            {QStringLiteral("inactiveItemOpacity"), 0.5}},
                                QSize(200, 120),
                                {Row{{25000, QStringLiteral(":/style/pix/mainmenu/tv.png")}, {25003, 12}},
                                 Row{{25000, QStringLiteral(":/style/pix/message_unread.png")},
                                     {25001, QStringLiteral(":/style/pix/message_read.png")},
                                     {25003, 999}},
                                 Row{{25000, QStringLiteral(":/style/pix/buttons/settings_off.png")}}}};
    catalogue.layouts << Layout{QStringLiteral("initSeparatorTextRender"), initSeparatorTextRender,
                                QStringLiteral("SeparatorTextRender"),
                                QVariantMap{{QStringLiteral("fontSize"), 14}}, QSize(400, 40), samples};

    const int L = lines(1);
    // The text keeps "textMargin" from the cell's sides.
    catalogue.cases << Case{QStringLiteral("icon centred, text below"), QStringLiteral("initIconMenuRender"),
                            samples.at(0), std::nullopt, QSize(),
                            {at(QStringLiteral("image"), kImage, QRect(32, 8, 96, 96)),
                             at(QStringLiteral("text"), kText, QRect(6, 109, 148, 0))}};
    // A device picture has no focused variant: the focused tile puts a
    // plate "imagePlateMargin" around it, under it and above the text.
    catalogue.cases << Case{QStringLiteral("text from the top"), QStringLiteral("initDeviceMenuRender"), samples.at(0),
                            std::nullopt, QSize(),
                            {at(QStringLiteral("imagePlate"), QStringLiteral("decorator"), QRect(26, 2, 108, 108)),
                             at(QStringLiteral("image"), kImage, QRect(32, 8, 96, 96)),
                             at(QStringLiteral("text"), kText, QRect(6, 110, 148, 0))}};
    QVariantMap wideDevicePlate = deviceStyle;
    wideDevicePlate.insert(QStringLiteral("imagePlateMargin"), 40);
    catalogue.cases << Case{QStringLiteral("plate kept within the tile"), QStringLiteral("initDeviceMenuRender"),
                            samples.at(0), wideDevicePlate, QSize(),
                            {at(QStringLiteral("imagePlate"), QStringLiteral("decorator"), QRect(0, 0, 160, 144)),
                             at(QStringLiteral("image"), kImage, QRect(32, 8, 96, 96)),
                             at(QStringLiteral("text"), kText, QRect(6, 110, 148, 0))}};

    // The name may run to "indent" before the right edge, the value from
    // "indent" after the left one.
    const QRect row(10, 0, 580, 50);
    const QList<ExpectedItem> columns{
        at(QStringLiteral("name"), kLine, alignedRect(QRect(0, 0, 480, L), row, Qt::AlignLeft | Qt::AlignVCenter)),
        at(QStringLiteral("value"), kLine, alignedRect(QRect(0, 0, 480, L), row, Qt::AlignRight | Qt::AlignVCenter))};
    catalogue.cases << Case{QStringLiteral("title and value"), QStringLiteral("initMenuRender"), samples.at(0),
                            std::nullopt, QSize(), columns};
    catalogue.cases << Case{QStringLiteral("title and value"), QStringLiteral("initListPageRender"), samples.at(1),
                            std::nullopt, QSize(), columns};
    // A value wider than "indent": the name ends an "M" before its text.
    const QString wideValue = QStringLiteral("Передача о путешествиях");
    QRect nameBeforeValue = columns.at(0).rect.value();
    nameBeforeValue.setRight(row.right() - textWidth(wideValue) - textWidth(QStringLiteral("M")));
    catalogue.cases << Case{QStringLiteral("name before a wide value"), QStringLiteral("initListPageRender"),
                            with(samples.at(1), 32, wideValue), std::nullopt, QSize(),
                            {at(QStringLiteral("name"), kLine, nameBeforeValue), columns.at(1)}};
    // A value wider than its column: the label keeps its words, the value
    // starts an "M" after it.
    const QString label = QStringLiteral("Беспроводное");
    const QString longValue = QStringLiteral("Подключено: «Home & Guest network of the fifth floor, 5 GHz»");
    QRect wholeLabel = columns.at(0).rect.value();
    wholeLabel.setWidth(textWidth(label));
    QRect valueAfterLabel = columns.at(1).rect.value();
    valueAfterLabel.setLeft(wholeLabel.right() + 1 + textWidth(QStringLiteral("M")));
    catalogue.cases << Case{QStringLiteral("label before a value wider than the row"),
                            QStringLiteral("initMenuRender"),
                            with(with(samples.at(0), 0, label), 2, longValue),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kLine, wholeLabel), at(QStringLiteral("value"), kLine, valueAfterLabel)}};
    // Both longer than half the row: the label gets half, the value the rest.
    const QString longLabel = QStringLiteral("Video on demand and a very long menu entry that does not fit");
    QRect halfLabel = columns.at(0).rect.value();
    halfLabel.setWidth(580 / 2);
    QRect halfValue = columns.at(1).rect.value();
    halfValue.setLeft(halfLabel.right() + 1 + textWidth(QStringLiteral("M")));
    catalogue.cases << Case{QStringLiteral("long label and long value share the row"),
                            QStringLiteral("initMenuRender"),
                            with(with(samples.at(0), 0, longLabel), 2, longValue),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kLine, halfLabel), at(QStringLiteral("value"), kLine, halfValue)}};

    // The name: one line centred in the row.
    const QList<ExpectedItem> wifi{at(QStringLiteral("name"), kLine, QRect(10, (50 - L) / 2, 502, L)),
                                   at(QStringLiteral("level-icon"), kImage, QRect(558, 9, 32, 32)),
                                   at(QStringLiteral("lock-icon"), QStringLiteral("decoratoritem"), QRect(519, 9, 32, 32)),
                                   at(QStringLiteral("checkIndicator"), QStringLiteral("static"),
                                      QRect(QPoint(10, 0), QPoint(511, 49)))};
    // "CURRENT" at the end of the name column; the name ends an "M" before it.
    QList<ExpectedItem> current = wifi;
    QRect nameBeforeMark = wifi.at(0).rect.value();
    nameBeforeMark.setRight(nameBeforeMark.right() - textWidth(QStringLiteral("CURRENT")) - textWidth(QStringLiteral("M")));
    current[0].rect = nameBeforeMark;
    catalogue.cases << Case{QStringLiteral("active locked network"), QStringLiteral("initWifiListRender"),
                            wifiSamples().at(0), std::nullopt, QSize(), current};
    QList<ExpectedItem> open = wifi;
    open[2].enabled = false;
    open[3].enabled = false;
    // An open network: no lock, its place stays empty.
    catalogue.cases << Case{QStringLiteral("open network"), QStringLiteral("initWifiListRender"), wifiSamples().at(1),
                            std::nullopt, QSize(), open};

    catalogue.cases << Case{QStringLiteral("current place"), QStringLiteral("initLocationRender"),
                            Row{{0, QStringLiteral("Москва")}, {33, QStringLiteral("ТЕКУЩИЙ")}}, std::nullopt, QSize(),
                            {at(QStringLiteral("name"), kLine, QRect(0, (40 - L) / 2, 400, L)),
                             at(QStringLiteral("current-text"), kLine, QRect(0, (40 - L) / 2, 600, L))}};
    catalogue.cases << Case{QStringLiteral("town"), QStringLiteral("initSimpleSelectorRender"), samples.at(0),
                            std::nullopt, QSize(), {at(QStringLiteral("name"), kLine, QRect(16, (40 - L) / 2, 368, L))}};
    catalogue.cases << Case{QStringLiteral("letter"), QStringLiteral("initAlphabetRender"), Row{{0, QStringLiteral("Б")}},
                            std::nullopt, QSize(), {at(QStringLiteral("text"), kLine, QRect(0, (44 - L) / 2, 56, L))}};
    // The logo keeps its place without a picture; the name follows it.
    catalogue.cases << Case{QStringLiteral("station"), QStringLiteral("initRadioPointRender"), stations.at(2),
                            std::nullopt, QSize(),
                            {at(QStringLiteral("image"), kImage, QRect(8, 4, 60, 40)), anywhere(QStringLiteral("text"), kLine)}};
    catalogue.cases << Case{QStringLiteral("station with logo"), QStringLiteral("initRadioPointRender"),
                            Row{{1, QStringLiteral("Rock & Roll = FM")}, {32, QStringLiteral("logo.png")}}, std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kImage, QRect(8, 4, 60, 40)), anywhere(QStringLiteral("text"), kLine)}};
    // Without its picture the badge has no size of its own and is not
    // drawn: it would take the whole tile, over the logo.
    catalogue.cases << Case{QStringLiteral("logo and counter"), QStringLiteral("initMainMenuRender"),
                            Row{{25000, QStringLiteral("logo.png")}, {25003, 3}}, std::nullopt, QSize(),
                            {at(QStringLiteral("image"), kImage, QRect(0, 0, 200, 120)),
                             at(QString(), kText, QRect(0, 0, 0, 0), false)}};
    catalogue.cases << Case{QStringLiteral("one line"), QStringLiteral("initSeparatorTextRender"), samples.at(0),
                            std::nullopt, QSize(),
                            {at(QStringLiteral("separator"), kLine, QRect(0, (40 - lines(1, 14)) / 2, 400, lines(1, 14)))}};
}
} // namespace

ORV_LAYOUT_CASES(menuLayoutCases);
