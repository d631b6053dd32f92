// The options window over its model: one button per shown option with its
// name and price, moving with the remote's keys moves the model, OK hands
// back the pressed button's own option, and moves while the buttons are
// rebuilt change nothing.

#include "vodscreens/purchaseoptionbutton.h"
#include "vodscreens/purchaseoptionswindow.h"
#include "vodscreens/purchaseoptionswindowmodel.h"
#include "vodscreentexts.h"
#include "widgets/radiobuttonbox.h"
#include "windowkeys.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace Zu::Vod::Presentation;
using Type = Orv::PurchaseOption::Type;
using namespace VodScreenTexts;

namespace {
const Sdp::Vod::AssetTypePtr kSd = assetType(QStringLiteral("SD"), Sdp::Vod::AssetType::SD);
const Sdp::Vod::AssetTypePtr kHd = assetType(QStringLiteral("HD"), Sdp::Vod::AssetType::HD);

Orv::PurchaseOption rent(int id, int price, int duration, const Sdp::Vod::AssetTypePtr &asset, Type type = Type::ByPriceList)
{
    return Orv::PurchaseOption::Builder()
        .type(type)
        .id(id)
        .price(price)
        .duration(duration)
        .purchaseLevel(Sdp::RentLevel)
        .contentType(Sdp::ContentMovie)
        .assetType(asset)
        .build();
}

// Two SD rents told apart only by duration and price, an HD rent, a bonus rent.
QList<Orv::PurchaseOption> sampleOptions()
{
    return {rent(5, 19900, 172800, kHd), rent(1, 9900, 172800, kSd), rent(1, 29900, 2592000, kSd),
            rent(9, 150, 172800, kSd, Type::ByBonus)};
}
} // namespace

class tst_PurchaseOptionsWindow : public QObject
{
    Q_OBJECT
    Language m_language;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_language.use(QStringLiteral("en"))); }

    void buttonsFollowTheShownOrder()
    {
        PurchaseOptionsWindowModel model(nullptr);
        QWidget page;
        PurchaseOptionsWindow window(&model, &page);
        model.setOptions(sampleOptions());
        QCOMPARE(window.buttonBox()->buttonCaptions(),
                 (QStringList{"Buy 48 hours SD for 99 rubles", "Buy 1 month SD for 299 rubles", "Buy 48 hours HD for 199 rubles",
                              "Buy 48 hours SD for 150 bonuses"}));
        QVERIFY(window.headingButton()->text().startsWith(QLatin1String("To select the option,")));
        auto *bonusInfo = window.findChild<QLabel *>(QStringLiteral("PurchaseOptionsWindow_AssetsForBonusesLabel"));
        auto *description = window.findChild<QLabel *>(QStringLiteral("PurchaseOptionsWindow_DescriptionLabel"));
        QVERIFY(bonusInfo && description);
        QVERIFY(bonusInfo->isHidden());
        QVERIFY(description->isHidden());
        // With the bonus currency, the note that bonuses buy every format.
        model.selectBonusButton();
        QVERIFY(!bonusInfo->isHidden());
        QCOMPARE(bonusInfo->text(), QStringLiteral("All formats are available\nif purchased by bonuses: SD, HD"));
        model.selectRubleButton();
        QVERIFY(bonusInfo->isHidden());
        // An empty list says so and leaves only the button to close by.
        model.setOptions({});
        QCOMPARE(window.buttonBox()->buttonCaptions(), QStringList{QStringLiteral("Close")});
        QVERIFY(!model.currentOption().isValid());
        QCOMPARE(window.headingButton()->text(), QStringLiteral("This title cannot be bought or rented right now"));
    }

    // Down, Down, OK through the window system: the third shown button's
    // option, though an earlier one shares its attributes and id.
    void keysPickThePressedOption()
    {
        PurchaseOptionsWindowModel model(nullptr);
        QWidget page;
        page.resize(1280, 720);
        auto *window = new PurchaseOptionsWindow(&model, &page);
        model.setOptions(sampleOptions());
        window->adjustSize();
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        window->buttonBox()->setFocus();
        QTRY_VERIFY(window->buttonBox()->hasFocus());
        QCOMPARE(model.currentOption().price(), 9900);
        QSignalSpy pressed(window, &PurchaseOptionsWindow::buttonPressed);

        WindowKeys::press(&page, Qt::Key_Down);
        QCOMPARE(model.currentOption().price(), 29900);
        WindowKeys::press(&page, Qt::Key_Down);
        QCOMPARE(model.currentOption().price(), 19900);
        WindowKeys::press(&page, Qt::Key_Up);
        QCOMPARE(model.currentOption().price(), 29900);
        QCOMPARE(pressed.count(), 0);
        WindowKeys::press(&page, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(model.currentOption().price(), 29900);
        QCOMPARE(model.currentOption().duration(), 2592000);
    }

    // The box reports its first button while the window rebuilds; a move
    // sent then must not reach the model.
    void movesDuringRebuildAreIgnored()
    {
        PurchaseOptionsWindowModel model(nullptr);
        QWidget page;
        PurchaseOptionsWindow window(&model, &page);
        int duringRebuild = 0;
        bool movedModel = false;
        connect(window.buttonBox(), &Zu::RadioButtonBox::selectedButtonChanged, this, [&](int id) {
            if (id != 0)
                return;
            ++duringRebuild;
            const Orv::PurchaseOption before = model.currentOption();
            window.onSelectedButtonChanged(2);
            movedModel = movedModel || model.currentOption().price() != before.price();
        });
        model.setOptions(sampleOptions());
        QVERIFY(duringRebuild > 0);
        QVERIFY(!movedModel);
        QCOMPARE(model.currentOption().price(), 9900);
    }

    // The bonus note, wrapped over several lines in a large type, takes
    // its room below the buttons: the window grows instead of the note
    // lying over the last button.
    void bonusNoteKeepsBelowTheButtons()
    {
        PurchaseOptionsWindowModel model(nullptr);
        QWidget page;
        page.resize(1280, 720);
        auto *window = new PurchaseOptionsWindow(&model, &page);
        auto *bonusInfo = window->findChild<QLabel *>(QStringLiteral("PurchaseOptionsWindow_AssetsForBonusesLabel"));
        QVERIFY(bonusInfo);
        QFont large = bonusInfo->font();
        large.setPixelSize(48);
        bonusInfo->setFont(large);
        // Narrower than the note's lines: it wraps.
        window->setMaximumWidth(400);
        model.setOptions(sampleOptions());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        model.selectBonusButton();
        QVERIFY(!bonusInfo->isHidden());
        QVERIFY(bonusInfo->heightForWidth(bonusInfo->width()) > 2 * QFontMetrics(large).lineSpacing());
        const Zu::RadioButtonBox *box = window->buttonBox();
        const QRect last = box->buttonRect(box->buttonCount() - 1).translated(box->pos());
        QVERIFY2(bonusInfo->geometry().top() > last.bottom(),
                 qPrintable(QStringLiteral("%1 <= %2").arg(bonusInfo->geometry().top()).arg(last.bottom())));
        QVERIFY(bonusInfo->height() >= bonusInfo->heightForWidth(bonusInfo->width()));
        QVERIFY(window->rect().contains(bonusInfo->geometry()));
    }

    void frameAndWidth()
    {
        PurchaseOptionsWindowModel model(nullptr);
        PurchaseOptionsWindow window(&model);
        QVERIFY(window.setProperty("buttonWidth", 480));
        QCOMPARE(window.buttonBox()->buttonWidth(), 480);
        QCOMPARE(window.backgroundRole(), QPalette::Shadow);
        QVERIFY(window.windowFlags().testFlag(Qt::SubWindow));
    }
};

QTEST_MAIN(tst_PurchaseOptionsWindow)
#include "tst_purchaseoptionswindow.moc"
