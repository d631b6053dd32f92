// The episode strip beside the player: its renders, the buttons its card
// model asks for across the model's updates and destruction, and the
// episode field changes by role.

#include "widgets/composites/episodeinfowidget.h"

#include "fieldmodel.h"
#include "moviecardmodeldouble.h"
#include "sizingrender.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtTest/QTest>

#include <memory>

namespace {

using SB = OrvZuStandardButtons;

} // namespace

class tst_EpisodeInfoWidget : public QObject
{
    Q_OBJECT

    // A strip of four episodes on a screen, the second one shown.
    struct Rig
    {
        FieldModel model{4};
        QWidget screen;
        Zu::EpisodeInfoWidget *widget = nullptr;

        bool start()
        {
            screen.resize(1280, 720);
            widget = new Zu::EpisodeInfoWidget(&screen);
            widget->listView()->setAutoSelectionDelay(0);
            auto *render = new SizingRender(widget);
            render->hint = QSize(300, 60);
            widget->listView()->setItemRender(render);
            widget->setGeometry(0, 360, 1280, 360);
            widget->setModel(&model);
            screen.show();
            if (!QTest::qWaitForWindowExposed(&screen))
                return false;
            widget->setCurrentIndex(model.index(1, 0));
            return QTest::qWaitFor([this] { return widget->infoWidget()->contentIndex() == model.index(1, 0); }, 5000);
        }
    };

private Q_SLOTS:
    void renders()
    {
        Zu::EpisodeInfoWidget widget;
        QCOMPARE(widget.listView()->itemRender()->objectName(), QStringLiteral("EpisodeListRender"));
        QCOMPARE(widget.infoWidget()->render()->objectName(), QStringLiteral("EpisodeDescriptionRender"));
        QCOMPARE(widget.focusProxy(), widget.buttonBox());
        QVERIFY(!widget.presentationModel());
    }

    // The buttons follow the card model: none without one, rebuilt on
    // buttonsUpdated(), gone with a destroyed model.
    void buttonsFollowTheCardModel()
    {
        Rig rig;
        QVERIFY(rig.start());
        OrvButtonBox *box = rig.widget->buttonBox();
        QVERIFY(box->isEmpty());

        auto card = std::make_unique<MovieCardModelDouble>();
        card->view = true;
        rig.widget->setPresentationModel(card.get());
        QCOMPARE(rig.widget->presentationModel(), card.get());
        QVERIFY(box->containsButton(SB::VIEW));
        QVERIFY(box->buttonCaptions().contains(QStringLiteral("Смотреть с 00:42:10")));

        card->view = false;
        card->purchaseOptionsButton = true;
        Q_EMIT card->buttonsUpdated();
        QVERIFY(!box->containsButton(SB::VIEW));
        QVERIFY(box->containsButton(SB::SELECT_PURCHASE_METHOD));

        card->preorderMode = true;
        card->preorderButton = true;
        card->trailer = true;
        Q_EMIT card->buttonsUpdated();
        QCOMPARE(box->buttonCount(), 2);
        QCOMPARE(box->indexOfButton(SB::VIEW_TRAILER), 0);
        QCOMPARE(box->indexOfButton(SB::PREORDER), 1);

        card.reset();
        QVERIFY(!rig.widget->presentationModel());
        rig.widget->refreshButtons();
        QVERIFY(box->isEmpty());
    }

    // A replaced model is no longer followed.
    void replacedModel()
    {
        Rig rig;
        QVERIFY(rig.start());
        OrvButtonBox *box = rig.widget->buttonBox();
        MovieCardModelDouble first;
        first.view = true;
        rig.widget->setPresentationModel(&first);
        MovieCardModelDouble second;
        second.purchaseOptionsButton = true;
        rig.widget->setPresentationModel(&second);
        QVERIFY(box->containsButton(SB::SELECT_PURCHASE_METHOD));
        Q_EMIT first.buttonsUpdated();
        QVERIFY(!box->containsButton(SB::VIEW));

        second.view = true;
        rig.widget->setCurrentIndex(rig.model.index(2, 0));
        QTRY_COMPARE(rig.widget->infoWidget()->contentIndex(), rig.model.index(2, 0));
        QVERIFY(box->containsButton(SB::VIEW));
        rig.widget->setPresentationModel(nullptr);
        QVERIFY(box->isEmpty());
    }

    void fieldChanges_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("description: panel only") << 1 << 44 << false;
        QTest::newRow("share played: nothing") << 1 << 88 << false;
        QTest::newRow("available: buttons") << 1 << 41 << true;
        QTest::newRow("another episode") << 3 << 41 << false;
    }

    // A rebuild puts the current button back to the first one.
    void fieldChanges()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(bool, rebuilt);
        Rig rig;
        QVERIFY(rig.start());
        MovieCardModelDouble card;
        card.view = true;
        card.purchaseOptionsButton = true;
        rig.widget->setPresentationModel(&card);
        OrvButtonBox *box = rig.widget->buttonBox();
        QVERIFY(box->setCurrentButton(SB::SELECT_PURCHASE_METHOD));
        card.purchaseOptionsButton = false;
        rig.model.item(row)->setData(QStringLiteral("Описание серии"), 44);
        Q_EMIT rig.model.dataFieldChanged(rig.model.index(row, 0), role);
        QCOMPARE(box->containsButton(SB::SELECT_PURCHASE_METHOD), !rebuilt);
        QCOMPARE(box->currentButton(), rebuilt ? int(SB::VIEW) : int(SB::SELECT_PURCHASE_METHOD));
        QCOMPARE(rig.widget->infoWidget()->contentIndex(), rig.model.index(1, 0));
    }
};

QTEST_MAIN(tst_EpisodeInfoWidget)
#include "tst_episodeinfowidget.moc"
