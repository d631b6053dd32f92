// The button box: keys and focus through the window system, the current
// button through insertions and removals, presses, content sizes and the
// re-layout when an icon arrives.

#include "imagetesthelpers.h"
#include "paintrecorder.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Receives the keys the box passes on.
class Parent : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    return font;
}

struct Rig
{
    explicit Rig(int count = 4, Qt::Orientation orientation = Qt::Horizontal)
    {
        parent.resize(800, 400);
        box = new OrvButtonBox(&parent);
        box->setFont(testFont());
        box->setOrientation(orientation);
        box->setGeometry(0, 0, 800, 300);
        for (int i = 1; i <= count; ++i) {
            buttons.emplace_back(new OrvButton(i, QStringLiteral("Button %1").arg(i)));
            box->addButton(buttons.back().get(), QStringLiteral("data %1").arg(i));
        }
    }
    bool showFocused()
    {
        parent.show();
        if (!QTest::qWaitForWindowActive(&parent))
            return false;
        box->setFocus();
        return QTest::qWaitFor([this] { return box->hasFocus(); });
    }

    // The buttons outlive the box, which may lay them out while it goes.
    std::vector<std::unique_ptr<OrvButton>> buttons;
    Parent parent;
    OrvButtonBox *box;
};
} // namespace

class tst_OrvButtonBox : public QObject
{
    Q_OBJECT

    MapProvider provider;

private Q_SLOTS:
    void initTestCase() { MainImageStore::setImageProvider(&provider); }
    void cleanupTestCase() { MainImageStore::setImageProvider(OrvImageStorage::instance()); }
    void init()
    {
        provider.images.clear();
        provider.requests.clear();
    }

    void keys_data();
    void keys();
    void focusInLeavesDisabledCurrent();
    void presses();
    void insertRemoveReplace();
    void textForSelectedRelayouts();
    void captionsGiveWayInANarrowRow_data();
    void captionsGiveWayInANarrowRow();
    void contentSizes();
    void pictureAloneInTheMiddle_data();
    void pictureAloneInTheMiddle();
    void minimumWidthBeatsFixedWidth();
    void leastWidthGivesWayBeforeCaptions();
    void alignmentOfTheRow();
    void iconArrivingLaterRelayouts();
    void iconsByState();
};

void tst_OrvButtonBox::keys_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QList<int>>("disabled"); // identifiers
    QTest::addColumn<int>("start");           // index
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected"); // index
    QTest::addColumn<bool>("passedOn");

    const int row = Qt::Horizontal;
    const int column = Qt::Vertical;
    QTest::newRow("right moves") << row << QList<int>{} << 0 << int(Qt::Key_Right) << 1 << false;
    QTest::newRow("left moves") << row << QList<int>{} << 2 << int(Qt::Key_Left) << 1 << false;
    QTest::newRow("right on the last passes on") << row << QList<int>{} << 3 << int(Qt::Key_Right) << 3 << true;
    QTest::newRow("left on the first passes on") << row << QList<int>{} << 0 << int(Qt::Key_Left) << 0 << true;
    QTest::newRow("up in a row passes on") << row << QList<int>{} << 1 << int(Qt::Key_Up) << 1 << true;
    QTest::newRow("right skips disabled") << row << QList<int>{2, 3} << 0 << int(Qt::Key_Right) << 3 << false;
    QTest::newRow("right with all later disabled") << row << QList<int>{2, 3, 4} << 0 << int(Qt::Key_Right) << 0 << true;
    QTest::newRow("down in a column") << column << QList<int>{} << 0 << int(Qt::Key_Down) << 1 << false;
    QTest::newRow("up in a column skips disabled") << column << QList<int>{2} << 2 << int(Qt::Key_Up) << 0 << false;
    QTest::newRow("right in a column passes on") << column << QList<int>{} << 0 << int(Qt::Key_Right) << 0 << true;
    QTest::newRow("other key passes on") << row << QList<int>{} << 0 << int(Qt::Key_5) << 0 << true;
}

void tst_OrvButtonBox::keys()
{
    QFETCH(int, orientation);
    QFETCH(QList<int>, disabled);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(bool, passedOn);

    Rig rig(4, Qt::Orientation(orientation));
    QVERIFY(rig.box->setCurrentIndex(start) || start == 0);
    for (int id : disabled)
        rig.box->setButtonEnabled(id, false);
    QVERIFY(rig.showFocused());
    QSignalSpy changed(rig.box, &OrvButtonBox::currentButtonChanged);

    QTest::keyClick(rig.box, Qt::Key(key));
    QCOMPARE(rig.box->currentIndex(), expected);
    QCOMPARE(rig.parent.keys.contains(key), passedOn);
    QCOMPARE(changed.size(), expected == start ? 0 : 1);
    if (expected != start)
        QCOMPARE(changed.at(0).at(0).toInt(), expected + 1);
}

void tst_OrvButtonBox::focusInLeavesDisabledCurrent()
{
    Rig rig(3);
    rig.box->setButtonEnabled(1, false);
    QCOMPARE(rig.box->currentIndex(), 0); // not moved off a disabled button
    QVERIFY(rig.box->isFocusable());
    QVERIFY(rig.showFocused());
    QCOMPARE(rig.box->currentButton(), 2);

    rig.box->setButtonEnabled(2, false);
    rig.box->setButtonEnabled(3, false);
    QVERIFY(!rig.box->isFocusable());
    QVERIFY(!rig.box->setCurrentButton(3));
}

void tst_OrvButtonBox::presses()
{
    Rig rig(3);
    rig.box->setButtonEnabled(3, false);
    QVERIFY(rig.showFocused());
    QSignalSpy pressed(rig.box, qOverload<int>(&OrvButtonBox::buttonPressed));
    QSignalSpy pressedWithData(rig.box, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed));

    rig.box->pressButton(42);
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(pressedWithData.size(), 0);

    rig.box->pressButton(3); // disabled: pressed, yet not current
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressedWithData.at(0).at(1).toString(), QStringLiteral("data 3"));
    QCOMPARE(rig.box->currentButton(), 1);

    QTest::keyClick(rig.box, Qt::Key_Right);
    QTest::keyClick(rig.box, Qt::Key_Return);
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(pressed.at(1).at(0).toInt(), 2);
    QCOMPARE(pressedWithData.at(1).at(1).toString(), QStringLiteral("data 2"));
    QCOMPARE(rig.box->currentButtonText(), QStringLiteral("Button 2"));
    QCOMPARE(rig.box->buttonCaptions(),
             (QStringList{QStringLiteral("Button 1"), QStringLiteral("Button 2"), QStringLiteral("Button 3")}));
}

void tst_OrvButtonBox::insertRemoveReplace()
{
    Rig rig(3);
    QVERIFY(rig.box->setCurrentIndex(2));
    QSignalSpy changed(rig.box, &OrvButtonBox::currentButtonChanged);
    OrvButton inserted(10, QStringLiteral("New"));
    QVERIFY(!rig.box->insertButton(3, &inserted));
    QVERIFY(!rig.box->insertButton(-1, &inserted));
    QVERIFY(rig.box->insertButton(0, &inserted));
    QCOMPARE(rig.box->currentIndex(), 3);
    QCOMPARE(rig.box->currentButton(), 3);
    QCOMPARE(rig.box->userData(10), QVariant());
    QCOMPARE(rig.box->buttonRect(1).left(), rig.box->buttonRect(0).right() + 1);

    // Removing the current last button makes its left neighbour current.
    QCOMPARE(rig.box->removeButton(3), 3);
    QCOMPARE(rig.box->currentButton(), 2);
    QCOMPARE(rig.box->removeButton(77), -1);
    QCOMPARE(rig.box->removeButton(10), 0);
    QCOMPARE(rig.box->currentButton(), 2);
    QCOMPARE(changed.size(), 0);

    rig.box->setButtonEnabled(1, false);
    OrvButton replacement(20, QStringLiteral("Replacement"));
    rig.box->replaceButton(1, &replacement);
    QCOMPARE(rig.box->indexOfButton(20), 0);
    QVERIFY(rig.box->isButtonEnabled(20));
    QCOMPARE(rig.box->userData(20), QVariant());
    rig.box->replaceButton(99, &inserted);
    QVERIFY(!rig.box->containsButton(10));

    Rig single(1);
    QCOMPARE(single.box->removeButton(1), 0);
    QCOMPARE(single.box->currentIndex(), -1);
    QCOMPARE(single.box->currentButton(), -1);
    QVERIFY(single.box->isEmpty());

    rig.box->clearButtons();
    QCOMPARE(rig.box->currentIndex(), -1);
    QCOMPARE(rig.box->buttonCount(), 0);
}

void tst_OrvButtonBox::textForSelectedRelayouts()
{
    provider.images.insert(QStringLiteral("icon.png"), QImage(QSize(24, 24), QImage::Format_ARGB32));
    Rig rig(3);
    for (auto &button : rig.buttons)
        button->setImageUrl(QStringLiteral("icon.png"));
    rig.box->setMode(OrvButtonBox::Mode_TextForSelected);
    rig.box->setButtonSpacing(6);
    QVERIFY(!rig.box->buttonHasText(0));
    QVERIFY(rig.showFocused());
    QVERIFY(rig.box->buttonHasText(0));
    QVERIFY(!rig.box->buttonHasText(1));
    const int captionWidth = QFontMetrics(testFont()).boundingRect(QStringLiteral("Button 1")).width();
    QCOMPARE(rig.box->buttonRect(0).width(), 24 + 6 + captionWidth);
    QCOMPARE(rig.box->buttonRect(1).width(), 24);

    QTest::keyClick(rig.box, Qt::Key_Right);
    QCOMPARE(rig.box->buttonRect(0).width(), 24);
    QVERIFY(rig.box->buttonRect(1).width() > 24);

    rig.buttons.at(2)->setAlwaysText(true);
    QVERIFY(rig.box->buttonHasText(2));
    rig.box->clearFocus();
    QTRY_VERIFY(!rig.box->hasFocus());
    QCOMPARE(rig.box->buttonRect(1).width(), 24);

    // Preferred width: icons, the always-shown caption and the widest one.
    const QFontMetrics metrics(testFont());
    const int widest = metrics.boundingRect(QStringLiteral("Button 3")).width();
    QCOMPARE(rig.box->sizeHint().width(), 3 * 24 + widest + (qMax(widest, captionWidth) + 6));

    // A button without a picture shows its caption, focused or not.
    OrvButton plain(1, QStringLiteral("Button 1"));
    rig.box->replaceButton(1, &plain);
    QVERIFY(rig.box->buttonHasText(0));
    QVERIFY(!rig.box->buttonHasIcon(0));
    QCOMPARE(rig.box->buttonRect(0).width(), captionWidth);
}

// Buttons without pictures in a row narrower than their captions: the row
// stays inside the box, the current caption whole, the others shortened.
void tst_OrvButtonBox::captionsGiveWayInANarrowRow_data()
{
    QTest::addColumn<int>("mode");
    // The room the other buttons' caption margins take.
    QTest::addColumn<int>("margins");
    QTest::newRow("text for the current") << int(OrvButtonBox::Mode_TextForSelected) << 0;
    // Every caption shown: a row of text buttons.
    QTest::newRow("icon and text") << int(OrvButtonBox::Mode_IconAndText) << 3 * 24;
    QTest::newRow("text only") << int(OrvButtonBox::Mode_TextOnly) << 3 * 24;
}

void tst_OrvButtonBox::captionsGiveWayInANarrowRow()
{
    QFETCH(int, mode);
    QFETCH(int, margins);
    Rig rig(4);
    rig.box->setMode(OrvButtonBox::Mode(mode));
    rig.box->setSpacing(8);
    rig.box->setButtonTextMargins(OrvMargins(12, 0, 12, 0));
    const QFontMetrics metrics(testFont());
    const auto whole = [&metrics](int index) {
        return metrics.boundingRect(QStringLiteral("Button %1").arg(index + 1)).width() + 24;
    };
    QVERIFY(rig.showFocused());
    // Wide enough for every caption: all whole.
    rig.box->resize(790, rig.box->height());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rig.box->buttonRect(i).width(), whole(i));
    rig.box->resize(2 * whole(0) + 3 * 8 + 2 * 40 + margins, rig.box->height());
    for (int current : {0, 2, 3}) {
        rig.box->setCurrentButton(current + 1);
        QCOMPARE(rig.box->currentButtonText(), QStringLiteral("Button %1").arg(current + 1));
        QVERIFY2(rig.box->buttonRect(3).right() <= rig.box->contentsRect().right(), qPrintable(QString::number(current)));
        QCOMPARE(rig.box->buttonRect(current).width(), whole(current));
        for (int other = 0; other < 4; ++other) {
            if (other != current)
                QVERIFY(rig.box->buttonRect(other).width() < whole(other));
        }
    }
    // Least widths the row cannot hold: they give way too, and every
    // button, the current one too, stays inside.
    rig.box->setButtonMinimumWidth(rig.box->width() / 2);
    rig.box->resize(rig.box->width() - 1, rig.box->height());
    QVERIFY(rig.box->buttonRect(3).right() <= rig.box->contentsRect().right());
    QVERIFY(rig.box->buttonRect(rig.box->currentIndex()).width() < whole(rig.box->currentIndex()));
    rig.box->setButtonMinimumWidth(-1);
    // Room again: the captions are whole again.
    rig.box->resize(790, rig.box->height());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rig.box->buttonRect(i).width(), whole(i));
    // Stacked in a box narrower than a caption: each ends at the box's edge;
    // given room, each is whole, one below the other.
    rig.box->setOrientation(Qt::Vertical);
    rig.box->resize(whole(0) / 2, 4 * 60);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(rig.box->buttonRect(i).right() <= rig.box->contentsRect().right());
        QVERIFY(rig.box->buttonRect(i).width() < whole(i));
    }
    rig.box->resize(whole(3) + 10, 4 * 60);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(rig.box->buttonRect(i).width(), whole(i));
        if (i > 0)
            QVERIFY(rig.box->buttonRect(i).top() > rig.box->buttonRect(i - 1).bottom());
    }
}

void tst_OrvButtonBox::contentSizes()
{
    provider.images.insert(QStringLiteral("icon.png"), QImage(QSize(20, 30), QImage::Format_ARGB32));
    Rig rig(0);
    rig.box->setContentsMargins(5, 6, 7, 8);
    rig.box->setButtonTextMargins(OrvMargins(3, 4, 5, 6));
    rig.box->setButtonIconMargins(OrvMargins(1, 2, 9, 10));
    rig.box->setButtonSpacing(4);
    rig.box->setSpacing(11);
    OrvButton textOnly(1, QStringLiteral("Text"));
    OrvButton both(2, QStringLiteral("Both"));
    both.setImageUrl(QStringLiteral("icon.png"));
    rig.box->addButton(&textOnly);
    rig.box->addButton(&both);

    const QRect text = QFontMetrics(testFont()).boundingRect(QStringLiteral("Text"));
    const QRect bothText = QFontMetrics(testFont()).boundingRect(QStringLiteral("Both"));
    const QSize first(text.width() + 3 + 5, text.height() + 4 + 6);
    // An icon beside a caption drops its right margin, the caption its left.
    const QSize icon(20 + 1, 30 + 2 + 10);
    const QSize secondCaption(bothText.width() + 5, bothText.height() + 4 + 6);
    const QSize second(icon.width() + 4 + secondCaption.width(), qMax(icon.height(), secondCaption.height()));
    QCOMPARE(rig.box->buttonRect(0), QRect(QPoint(5, 6), QSize(first.width(), qMax(first.height(), 0))));
    QCOMPARE(rig.box->buttonRect(1).size(), second);
    QCOMPARE(rig.box->buttonRect(1).left(), 5 + first.width() + 11);
    // The picture keeps its top margin; the caption its own, centred beside it.
    QCOMPARE(rig.box->buttonIconPos(1), rig.box->buttonRect(1).topLeft() + QPoint(1, 2));
    QCOMPARE(rig.box->buttonTextPos(1).y(), rig.box->buttonRect(1).top() + (second.height() - secondCaption.height()) / 2 + 4);
    QCOMPARE(rig.box->sizeHint(),
             QSize(first.width() + 11 + second.width() + 5 + 7, qMax(first.height(), second.height()) + 6 + 8));
    QCOMPARE(rig.box->minimumSizeHint(), rig.box->sizeHint());
    QCOMPARE(rig.box->sizeHintFor(Qt::Vertical),
             QSize(qMax(first.width(), second.width()) + 12, first.height() + 11 + second.height() + 14));

    Rig empty(0);
    empty.box->setButtonHeight(33);
    empty.box->setContentsMargins(1, 1, 1, 1);
    QCOMPARE(empty.box->sizeHint(), QSize(2, 35));

    rig.box->setMode(OrvButtonBox::Mode_TextOnly);
    QVERIFY(!rig.box->buttonHasIcon(1));
    rig.box->setMode(OrvButtonBox::Mode_IconOnly);
    QVERIFY(!rig.box->buttonHasText(1));
}

void tst_OrvButtonBox::pictureAloneInTheMiddle_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<OrvMargins>("margins");
    QTest::newRow("icon-only mode") << int(OrvButtonBox::Mode_IconOnly) << QStringLiteral("Stop") << OrvMargins(14, 6, 14, 6);
    QTest::newRow("no caption") << int(OrvButtonBox::Mode_IconAndText) << QString() << OrvMargins(14, 6, 14, 6);
    QTest::newRow("no margins") << int(OrvButtonBox::Mode_IconOnly) << QStringLiteral("Stop") << OrvMargins();
}

void tst_OrvButtonBox::pictureAloneInTheMiddle()
{
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(OrvMargins, margins);
    provider.images.insert(QStringLiteral("icon.png"), QImage(QSize(22, 22), QImage::Format_ARGB32));
    Rig rig(0);
    rig.box->setMode(OrvButtonBox::Mode(mode));
    rig.box->setButtonMinimumWidth(84);
    rig.box->setButtonHeight(56);
    rig.box->setButtonIconMargins(margins);
    OrvButton button(1, caption);
    button.setImageUrl(QStringLiteral("icon.png"));
    rig.box->addButton(&button);
    QVERIFY(!rig.box->buttonHasText(0));
    const QRect rect = rig.box->buttonRect(0);
    QCOMPARE(rect.size(), QSize(84, 56));
    const QRect picture(rig.box->buttonIconPos(0), QSize(22, 22));
    QVERIFY2(qAbs(picture.center().x() - rect.center().x()) <= 1, qPrintable(QString::number(picture.left())));
    QVERIFY2(qAbs(picture.center().y() - rect.center().y()) <= 1, qPrintable(QString::number(picture.top())));
}

void tst_OrvButtonBox::minimumWidthBeatsFixedWidth()
{
    Rig rig(2);
    rig.buttons.at(1)->setText(QStringLiteral("A much longer caption than the first"));
    rig.box->setButtonMinimumWidth(150);
    rig.box->setButtonWidth(400);
    const int longWidth = QFontMetrics(testFont()).boundingRect(QStringLiteral("A much longer caption than the first")).width();
    QCOMPARE(rig.box->buttonRect(0).width(), 150);
    QCOMPARE(rig.box->buttonRect(1).width(), qMax(150, longWidth));

    rig.box->setButtonMinimumWidth(-1);
    rig.box->setButtonWidth(90);
    QCOMPARE(rig.box->buttonRect(0).width(), 90);
    QCOMPARE(rig.box->buttonRect(1).width(), 90);
}

void tst_OrvButtonBox::alignmentOfTheRow()
{
    Rig rig(2);
    rig.box->setButtonWidth(100);
    rig.box->setSpacing(10);
    rig.box->setAlignment(Qt::AlignRight);
    rig.box->resize(500, 60);
    rig.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.parent));
    QCOMPARE(rig.box->buttonRect(1).right(), 499);
    QCOMPARE(rig.box->buttonRect(0).left(), 500 - 210);
    rig.box->setAlignment(Qt::AlignHCenter);
    rig.box->resize(501, 60);
    QCOMPARE(rig.box->buttonRect(0).left(), (500 - 210) / 2);
}

void tst_OrvButtonBox::iconArrivingLaterRelayouts()
{
    Rig rig(1);
    rig.buttons.at(0)->setImageUrl(QStringLiteral("late.png"));
    rig.parent.show(); // lays out again with the new address
    QVERIFY(QTest::qWaitForWindowExposed(&rig.parent));
    const int before = rig.box->buttonRect(0).width();
    QVERIFY(!provider.requests.isEmpty());
    const OrvImageRequest request = provider.requests.last();
    QVERIFY(request.listener());
    QCOMPARE(request.listener()->target(), rig.box);

    provider.images.insert(QStringLiteral("late.png"), QImage(QSize(40, 10), QImage::Format_ARGB32));
    request.notifyImageReady();
    QCOMPARE(rig.box->buttonRect(0).width(), before + 40);
}

void tst_OrvButtonBox::iconsByState()
{
    provider.images.insert(QStringLiteral("normal.png"), QImage(QSize(20, 20), QImage::Format_ARGB32));
    provider.images.insert(QStringLiteral("disabled.png"), QImage(QSize(20, 20), QImage::Format_ARGB32));
    Rig rig(2);
    rig.buttons.at(0)->setImageUrl(QStringLiteral("normal.png")); // no picture of its own when selected
    rig.buttons.at(1)->setImageUrl(QStringLiteral("normal.png"));
    rig.buttons.at(1)->setDisabledImageUrl(QStringLiteral("disabled.png"));
    rig.box->setButtonEnabled(2, false);
    QVERIFY(rig.showFocused());
    QCOMPARE(rig.box->currentIndex(), 0);

    PaintRecorder recorder(rig.box->size());
    rig.box->render(&recorder);
    const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures.at(0).pictureKey, provider.images.value(QStringLiteral("normal.png")).cacheKey());
    QCOMPARE(pictures.at(1).pictureKey, provider.images.value(QStringLiteral("disabled.png")).cacheKey());
    QCOMPARE(pictures.at(0).rect.topLeft().toPoint(), rig.box->buttonIconPos(0));
}

// A row that holds every caption but not every button's least width: the
// buttons narrow to their captions, none of which is shortened.
void tst_OrvButtonBox::leastWidthGivesWayBeforeCaptions()
{
    Rig rig(3);
    rig.box->setMode(OrvButtonBox::Mode_TextOnly);
    rig.box->setSpacing(8);
    rig.box->setButtonTextMargins(OrvMargins(12, 0, 12, 0));
    const QFontMetrics metrics(testFont());
    const auto whole = [&metrics](int index) {
        return metrics.boundingRect(QStringLiteral("Button %1").arg(index + 1)).width() + 24;
    };
    const int least = whole(0) + 60;
    rig.box->setButtonMinimumWidth(least);
    QVERIFY(rig.showFocused());
    const QMargins margins = rig.box->contentsMargins();
    const int captions = whole(0) + whole(1) + whole(2) + 2 * 8 + margins.left() + margins.right();
    // Room for the least widths: every button keeps it.
    rig.box->resize(3 * least + 2 * 8 + margins.left() + margins.right(), rig.box->height());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig.box->buttonRect(i).width(), least);
    // Room for the captions only: whole captions, inside the box.
    rig.box->resize(captions + 10, rig.box->height());
    QVERIFY(rig.box->buttonRect(2).right() <= rig.box->contentsRect().right());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig.box->buttonRect(i).width(), whole(i));
}

QTEST_MAIN(tst_OrvButtonBox)
#include "tst_orvbuttonbox.moc"
