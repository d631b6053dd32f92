#include "core/orvtime.h"
#include "resources/orvresourcepaths.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzubuttonsetup.h"
#include "widgets/orvzumoviecardbuttons.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QDateTime>
#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QTest>

#include <memory>

using SB = OrvZuStandardButtons;
using Ids = QList<int>;
using Roles = QMap<int, QVariant>;

Q_DECLARE_METATYPE(Roles)

namespace {

Ids idsOf(const OrvButtonBox &box)
{
    Ids ids(box.buttonCount(), -2);
    for (int id = -1; id < 130; ++id) {
        const int index = box.indexOfButton(id);
        if (index >= 0)
            ids[index] = id;
    }
    return ids;
}

// One row with the roles given.
QModelIndex rowWith(QStandardItemModel &model, const Roles &roles)
{
    auto *item = new QStandardItem;
    for (auto it = roles.begin(); it != roles.end(); ++it)
        item->setData(it.value(), it.key());
    model.appendRow(item);
    return item->index();
}

class CardButtons : public OrvZuMovieCardButtons
{
public:
    bool preorderMode = false, trailer = false, preorder = false, preorderCancel = false, view = false, view3d = false,
         first = false, second = false, options = false, code = false;
    OrvButton firstButton{125, QStringLiteral("Buy 199")};
    OrvButton secondButton{126, QStringLiteral("Rent 99")};
    bool isButtonModeForPreorder() const override { return preorderMode; }
    bool hasTrailerButton() const override { return trailer; }
    bool hasPreorderButton() const override { return preorder; }
    bool hasPreorderCancelButton() const override { return preorderCancel; }
    bool hasViewButton() const override { return view; }
    bool hasView3dButton() const override { return view3d; }
    bool hasFirstPurchaseButton() const override { return first; }
    bool hasSecondPurchaseButton() const override { return second; }
    bool hasPurchaseOptionsButton() const override { return options; }
    bool hasPurchaseOptionsCodeButton() const override { return code; }
    OrvButton *firstPurchaseButton() const override { return const_cast<OrvButton *>(&firstButton); }
    OrvButton *secondPurchaseButton() const override { return const_cast<OrvButton *>(&secondButton); }
    QString viewButtonText() const override { return QStringLiteral("View (HD)"); }
    QString view3dButtonText() const override { return QStringLiteral("View 3D"); }
    QString preorderButtonText() const override { return QStringLiteral("Preorder for 299"); }
};

} // namespace

class tst_OrvZuStandardButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orv_setTestDateTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC)); }
    void cleanupTestCase() { orv_unfreezeTime(); }

    // Every button's caption, looked up by its id's name, reads in both languages.
    void captionsTranslated()
    {
        for (const char *language : {"ru", "en"}) {
            QTranslator translator;
            QVERIFY(translator.load(OrvResourcePaths::translationFile(QLatin1String(language))));
            for (int id = 0; id < OrvZuStandardButtons::ButtonCount; ++id) {
                const QString textId = OrvZuStandardButtons::textId(id);
                // Unused slots of the numbering are never shown.
                if (textId.isEmpty() || textId == QLatin1String("NoButton")
                    || textId.startsWith(QLatin1String("STANDARD_BUTTON_")))
                    continue;
                QVERIFY2(!translator.translate("OrvZuStandardButtons", textId.toLatin1().constData()).isEmpty(),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language), textId)));
            }
        }
    }

    void oneObjectPerId()
    {
        SB *buttons = SB::instance();
        QCOMPARE(buttons->button(-1), nullptr);
        QCOMPARE(buttons->button(SB::ButtonCount), nullptr);
        QSet<OrvButton *> seen;
        for (int id = 0; id < SB::ButtonCount; ++id) {
            OrvButton *button = buttons->button(id);
            QVERIFY(button);
            QCOMPARE(button->id(), id);
            QCOMPARE(buttons->button(id), button);
            seen.insert(button);
        }
        QCOMPARE(seen.size(), SB::ButtonCount);
    }

    void textIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("image");
        QTest::newRow("0") << 0 << "PLAY" << "play";
        QTest::newRow("3 unnamed") << 3 << "STANDARD_BUTTON_3" << "";
        QTest::newRow("8") << 8 << "BACKWARD_REWIND" << "backward_rewind";
        QTest::newRow("13") << 13 << "UNMARKLIKE" << "unmarklike";
        QTest::newRow("29") << 29 << "PERFORM_PAYMENT" << "";
        QTest::newRow("30") << 30 << "PURCHASE_OPTIONS_CODE" << "";
        QTest::newRow("31") << 31 << "ABOUT_PROGRAM" << "about_program";
        QTest::newRow("34") << 34 << "ERISE_RECORDED_PROGRAM" << "erise_recorded_program";
        QTest::newRow("41") << 41 << "NO_REMIND_ABOUT_PROGRAM" << "no_remind_about_program";
        QTest::newRow("42") << 42 << "VIEW_PROGRAM" << "";
        QTest::newRow("79") << 79 << "UGC_REUPLOAD" << "ugc_reupload";
        QTest::newRow("96") << 96 << "TV_PROGRAM" << "tv_program";
        QTest::newRow("49") << 49 << "Ok" << "";
        QTest::newRow("50") << 50 << "ACCEPT" << "";
        QTest::newRow("51") << 51 << "CANCEL" << "";
        QTest::newRow("52") << 52 << "CONTINUE" << "";
        QTest::newRow("54") << 54 << "SUBSCRIBE" << "";
        QTest::newRow("57") << 57 << "SUBSCRIBE" << "";
        QTest::newRow("92") << 92 << "CLOSE" << "";
        QTest::newRow("93") << 93 << "BACK" << "";
        QTest::newRow("110 unnamed") << 110 << "STANDARD_BUTTON_110" << "";
        QTest::newRow("120") << 120 << "ASSET_TYPE_3D" << "";
        QTest::newRow("123") << 123 << "LOGIN_IN_FACEBOOK" << "";
    }
    void textIds()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, image);
        QCOMPARE(SB::textId(id), text);
        OrvButton *button = SB::instance()->button(id);
        QCOMPARE(button->text(), text); // no translator: the id itself
        if (image.isEmpty()) {
            QVERIFY(button->imageUrl().isEmpty());
        } else {
            const QString base = QStringLiteral(":/style/pix/buttons/") + image;
            QCOMPARE(button->imageUrl(), base + "_off.png");
            QCOMPARE(button->selectedImageUrl(), base + "_on.png");
            QCOMPARE(button->disabledImageUrl(), base + "_locked.png");
        }
    }

    void reTranslateRestoresCaptions()
    {
        OrvButton *view = SB::instance()->button(SB::VIEW);
        view->setText(QStringLiteral("View for 99"));
        SB::instance()->reTranslate();
        QCOMPARE(view->text(), QStringLiteral("VIEW"));
    }

    void setStandardButtonsReplacesInOrder()
    {
        OrvButtonBox box;
        addStandardButton(&box, SB::CLOSE, 7);
        addStandardButton(&box, SB::NoButton);
        QCOMPARE(idsOf(box), Ids{92});
        QCOMPARE(box.userData(92), QVariant(7));
        setStandardButtons(&box, {SB::CONTINUE, SB::NoButton, SB::CANCEL});
        QCOMPARE(idsOf(box), (Ids{52, 51}));
        QCOMPARE(box.buttonCaptions(), (QStringList{"CONTINUE", "CANCEL"}));
    }

    void epgButtons_data()
    {
        QTest::addColumn<Roles>("roles");
        QTest::addColumn<Ids>("main");
        QTest::addColumn<Ids>("detail");
        const QDateTime later(QDate(2026, 5, 1), QTime(13, 0), Qt::UTC);
        const QDateTime earlier(QDate(2026, 5, 1), QTime(11, 0), Qt::UTC);
        QTest::newRow("not subscribed") << Roles{{10009, false}, {33, later}} << Ids{53} << Ids{96, 31, 9, 10};
        QTest::newRow("future, remindable, network recording")
            << Roles{{10009, true}, {33, later}, {65, true}, {66, true}} << Ids{} << Ids{96, 38, 32, 31, 9, 10};
        QTest::newRow("future with reminder, local recording only")
            << Roles{{10009, true}, {33, later}, {45, true}, {66, true}} << Ids{} << Ids{96, 41, 33, 31, 9, 10};
        QTest::newRow("in progress without time-shift")
            << Roles{{10009, true}, {33, earlier}, {44, true}} << Ids{} << Ids{96, 31, 9, 10};
        QTest::newRow("past and recorded on the network")
            << Roles{{10009, true}, {33, earlier}, {53, true}, {55, true}} << Ids{42} << Ids{96, 34, 31, 9, 10};
        QTest::newRow("recorded locally") << Roles{{10009, true}, {33, earlier}, {56, true}, {58, true}, {54, true}}
                                          << Ids{42} << Ids{96, 35, 31, 9, 10};
        QTest::newRow("recorded without a record id") << Roles{{10009, true}, {59, true}, {76, true}} << Ids{}
                                                      << Ids{96, 31, 9, 10};
        QTest::newRow("local recording failed") << Roles{{10009, false}, {57, true}} << Ids{53} << Ids{96, 34, 31, 9, 10};
        QTest::newRow("series, not scheduled") << Roles{{10009, true}, {49, true}, {43, "Series"}, {65, true}} << Ids{}
                                               << Ids{96, 32, 36, 31, 9, 10};
        QTest::newRow("series scheduled, liked") << Roles{{10009, true}, {49, true}, {43, "Series"}, {61, true}, {48, 1}}
                                                 << Ids{} << Ids{96, 37, 31, 13};
        QTest::newRow("series without network recording")
            << Roles{{10009, true}, {43, "Series"}, {48, -1}} << Ids{} << Ids{96, 31, 13};
        QTest::newRow("offset flag gives no button") << Roles{{10009, true}, {53, true}, {94, true}} << Ids{42}
                                                     << Ids{96, 31, 9, 10};
    }
    void epgButtons()
    {
        QFETCH(Roles, roles);
        QFETCH(Ids, main);
        QFETCH(Ids, detail);
        QStandardItemModel model;
        const QModelIndex index = rowWith(model, roles);
        OrvButtonBox mainBox, detailBox;
        setupMainEPGButtons(&mainBox, index);
        setupDetailEPGButtons(&detailBox, index);
        QCOMPARE(idsOf(mainBox), main);
        QCOMPARE(idsOf(detailBox), detail);
    }

    void currentEpgButton_data()
    {
        QTest::addColumn<Roles>("roles");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("id");
        QTest::newRow("55 recorded") << Roles{{55, true}} << 55 << 34;
        QTest::newRow("55 not recorded") << Roles{} << 55 << 32;
        QTest::newRow("56 recorded") << Roles{{56, true}} << 56 << 35;
        QTest::newRow("56 local only") << Roles{{50, true}} << 56 << 33;
        QTest::newRow("56 network too") << Roles{{50, true}, {49, true}} << 56 << 32;
        QTest::newRow("45 on") << Roles{{45, true}} << 45 << 41;
        QTest::newRow("45 off") << Roles{} << 45 << 38;
        QTest::newRow("48 disliked") << Roles{{48, -1}} << 48 << 13;
        QTest::newRow("48 none") << Roles{{48, 0}} << 48 << 9;
        QTest::newRow("61 on") << Roles{{61, true}} << 61 << 37;
        QTest::newRow("61 off") << Roles{} << 61 << 36;
        QTest::newRow("other") << Roles{{55, true}} << 44 << -1;
    }
    void currentEpgButton()
    {
        QFETCH(Roles, roles);
        QFETCH(int, role);
        QFETCH(int, id);
        QStandardItemModel model;
        QCOMPARE(currentDetailEPGButton(rowWith(model, roles), role), id);
    }

    void vodButtons_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<Roles>("roles");
        QTest::addColumn<Ids>("main");
        QTest::addColumn<Ids>("detail");
        QTest::newRow("preorder mode, preorder possible")
            << QStringList{"preorderMode", "trailer", "preorder", "preorderCancel"} << Roles{} << Ids{16, 116} << Ids{15};
        QTest::newRow("preorder mode, preordered") << QStringList{"preorderMode", "preorderCancel"} << Roles{} << Ids{117}
                                                   << Ids{15};
        QTest::newRow("purchased with 3D") << QStringList{"view", "view3d", "trailer"} << Roles{{90, false}}
                                           << Ids{12, 120} << Ids{16, 15, 17, 9};
        QTest::newRow("3D without view") << QStringList{"view3d", "first", "options"} << Roles{{90, true}}
                                         << Ids{125, 101} << Ids{15, 18, 9};
        QTest::newRow("two purchases and a code") << QStringList{"first", "second", "code"}
                                                  << Roles{{90, true}, {79, true}} << Ids{125, 126, 30} << Ids{15, 19, 9};
    }
    void vodButtons()
    {
        QFETCH(QStringList, flags);
        QFETCH(Roles, roles);
        QFETCH(Ids, main);
        QFETCH(Ids, detail);
        CardButtons card;
        for (const QString &flag : flags) {
            bool *field = flag == "preorderMode"     ? &card.preorderMode
                        : flag == "trailer"          ? &card.trailer
                        : flag == "preorder"         ? &card.preorder
                        : flag == "preorderCancel"   ? &card.preorderCancel
                        : flag == "view"             ? &card.view
                        : flag == "view3d"           ? &card.view3d
                        : flag == "first"            ? &card.first
                        : flag == "second"           ? &card.second
                        : flag == "options"          ? &card.options
                                                     : &card.code;
            *field = true;
        }
        QStandardItemModel model;
        const QModelIndex index = rowWith(model, roles);
        OrvButtonBox mainBox, detailBox;
        setupMainVODButtons(&mainBox, &card);
        setupDetailVODButtons(&detailBox, index, &card);
        QCOMPARE(idsOf(mainBox), main);
        QCOMPARE(idsOf(detailBox), detail);
        if (main.contains(12))
            QCOMPARE(SB::instance()->button(12)->text(), card.viewButtonText());
        if (main.contains(116))
            QCOMPARE(SB::instance()->button(116)->text(), card.preorderButtonText());
        const int bookmark = !roles.value(90).toBool() ? 17 : roles.value(79).toBool() ? 19 : 18;
        QCOMPARE(currentDetailVODButton(index, 90), bookmark);
        QCOMPARE(currentDetailVODButton(index, 79), -1);
        SB::instance()->reTranslate();
    }
};

QTEST_MAIN(tst_OrvZuStandardButtons)
#include "tst_orvzustandardbuttons.moc"
