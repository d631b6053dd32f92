#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/windows/ratingeditor.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QTest>

#include <limits>

static QPixmap ratingTestPixmap(const QColor &color)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    return pixmap;
}

// Stands for the rating module's filter: counts the OK presses it is given.
class RatingOkRecorder : public QObject
{
public:
    int okCount = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++okCount;
        return QObject::eventFilter(watched, event);
    }
};

class RatingEditorRig
{
public:
    RatingEditorRig()
    {
        top.resize(800, 600);
        editor = new Zu::RatingEditor(&top, Qt::SubWindow);
        editor->setItemIcons(ratingTestPixmap(Qt::darkGray), ratingTestPixmap(Qt::yellow));
        editor->setArrowIcons(ratingTestPixmap(Qt::white), ratingTestPixmap(Qt::red));
        editor->setMinRating(0);
        editor->setMaxRating(10);
        editor->setButtons({OrvZuStandardButtons::ACCEPT, OrvZuStandardButtons::CANCEL});
        editor->installEventFilter(&owner);
        editor->resize(editor->sizeHint());
    }
    bool show()
    {
        top.show();
        QApplication::setActiveWindow(&top);
        if (!QTest::qWaitForWindowActive(&top))
            return false;
        editor->setFocus();
        return QTest::qWaitFor([this] { return editor->hasFocus(); });
    }

    QWidget top;
    Zu::RatingEditor *editor;
    RatingOkRecorder owner;
};

class tst_RatingEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arrowsStepWithinTheRange_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<float>("expected");
        QTest::newRow("one up") << 5.0f << "R" << 6.0f;
        QTest::newRow("one down") << 5.0f << "L" << 4.0f;
        QTest::newRow("stops at the top") << 9.0f << "RRR" << 10.0f;
        QTest::newRow("stops at the bottom") << 2.0f << "LLLLL" << 0.0f;
        QTest::newRow("half up to the next point") << 7.5f << "R" << 8.0f;
        QTest::newRow("half down to the point below") << 7.5f << "L" << 7.0f;
        QTest::newRow("there and back") << 5.0f << "RRLLL" << 4.0f;
    }
    void arrowsStepWithinTheRange()
    {
        QFETCH(float, start);
        QFETCH(QString, keys);
        QFETCH(float, expected);
        RatingEditorRig rig;
        rig.editor->setRating(start);
        QVERIFY(rig.show());
        for (const QChar key : keys)
            WindowKeys::press(rig.editor, key == QLatin1Char('R') ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(rig.editor->rating(), expected);
    }

    void ratingIsBoundedToTheRange_data()
    {
        QTest::addColumn<float>("given");
        QTest::addColumn<float>("kept");
        QTest::newRow("inside") << 7.5f << 7.5f;
        QTest::newRow("above") << 42.0f << 10.0f;
        QTest::newRow("below") << -3.0f << 1.0f;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1.0f;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 1.0f;
    }
    void ratingIsBoundedToTheRange()
    {
        QFETCH(float, given);
        QFETCH(float, kept);
        Zu::RatingEditor editor;
        editor.setMinRating(1);
        editor.setMaxRating(10);
        editor.setRating(given);
        QCOMPARE(editor.rating(), kept);
        QCOMPARE(editor.maxRating(), 10);
        QCOMPARE(editor.minRating(), 1);
    }

    void buttonsAreBelowAndReportTheirIds()
    {
        RatingEditorRig rig;
        rig.editor->setRating(5);
        QSignalSpy pressed(rig.editor, &Zu::RatingEditor::buttonPressed);
        QVERIFY(rig.show());
        // OK on the rating row is the owner's.
        WindowKeys::press(rig.editor, Qt::Key_Return);
        QCOMPARE(rig.owner.okCount, 1);
        QCOMPARE(pressed.count(), 0);

        WindowKeys::press(rig.editor, Qt::Key_Down);
        QTRY_VERIFY(rig.editor->buttonBox()->hasFocus());
        QCOMPARE(rig.editor->buttonBox()->currentButton(), int(OrvZuStandardButtons::ACCEPT));
        WindowKeys::press(rig.editor, Qt::Key_Right);
        WindowKeys::press(rig.editor, Qt::Key_Right);
        QCOMPARE(rig.editor->buttonBox()->currentButton(), int(OrvZuStandardButtons::CANCEL));
        // Moving among the buttons leaves the rating alone.
        QCOMPARE(rig.editor->rating(), 5.0f);
        WindowKeys::press(rig.editor, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(OrvZuStandardButtons::CANCEL));
        QCOMPARE(rig.owner.okCount, 1);

        WindowKeys::press(rig.editor, Qt::Key_Up);
        QTRY_VERIFY(rig.editor->hasFocus());
        WindowKeys::press(rig.editor, Qt::Key_Right);
        QCOMPARE(rig.editor->rating(), 6.0f);

        const QRect buttons = rig.editor->buttonBox()->geometry();
        const QWidget *header = rig.editor->findChild<QLabel *>(QStringLiteral("RatingEditor_Header"));
        QVERIFY(header->geometry().bottom() < buttons.top());
        QVERIFY(rig.editor->rect().contains(buttons));
    }

    // The rating row's focus frames the item of the current rating; with
    // the buttons focused, or nothing rated, no item is framed.
    void focusFramesTheCurrentItem()
    {
        RatingEditorRig rig;
        rig.editor->setRating(7);
        QVERIFY(rig.show());
        const int item = 20; // the test pictures' width
        const QRect frame = rig.editor->focusFrameRect();
        QCOMPARE(frame.size(), QSize(item, item));
        QVERIFY(rig.editor->rect().contains(frame));
        QVERIFY(frame.bottom() < rig.editor->buttonBox()->geometry().top());
        WindowKeys::press(rig.editor, Qt::Key_Left);
        QCOMPARE(rig.editor->focusFrameRect(), frame.translated(-item, 0));
        WindowKeys::press(rig.editor, Qt::Key_Down);
        QTRY_VERIFY(rig.editor->buttonBox()->hasFocus());
        QVERIFY(rig.editor->focusFrameRect().isEmpty());
        WindowKeys::press(rig.editor, Qt::Key_Up);
        QTRY_VERIFY(rig.editor->hasFocus());
        QCOMPARE(rig.editor->focusFrameRect(), frame.translated(-item, 0));
        rig.editor->setRating(0);
        QVERIFY(rig.editor->focusFrameRect().isEmpty());
    }

    void headerShowsTextAsItIs()
    {
        Zu::RatingEditor editor;
        const QString text = QStringLiteral("<h1>ОЦЕНИТЕ ФИЛЬМ</h1>");
        editor.setHeaderText(text);
        QCOMPARE(editor.headerText(), text);
        QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("RatingEditor_Header"))->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(tst_RatingEditor)
#include "tst_ratingeditor.moc"
