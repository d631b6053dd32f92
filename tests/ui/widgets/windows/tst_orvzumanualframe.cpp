#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvzumanualframe.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_OrvZuManualFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void partsInOrder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A wide picture: the page decodes it no wider than itself.
        const QString picture = dir.filePath(QStringLiteral("remote.png"));
        QImage wide(2400, 600, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        QVERIFY(wide.save(picture));

        QWidget top;
        top.resize(900, 600);
        auto *frame = new OrvZuManualFrame(&top);
        frame->setGeometry(top.rect());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        frame->addText(QStringLiteral("Нажмите <b>MENU</b> на пульте"));
        frame->addText(QString(QChar(0x2028)));
        frame->addImage(QStringLiteral("file://") + picture);
        frame->addText(QStringLiteral("Then choose \"Settings\"."));
        QCOMPARE(frame->partCount(), 4);
        const QStringList kinds{QStringLiteral("text"), QStringLiteral("text"), QStringLiteral("image"), QStringLiteral("text")};
        for (int i = 0; i < kinds.size(); ++i)
            QCOMPARE(frame->partKind(i), kinds.at(i));
        QCOMPARE(frame->partContent(2), QStringLiteral("file://") + picture);
        auto *first = qobject_cast<QLabel *>(frame->partWidget(0));
        QVERIFY(first);
        QCOMPARE(first->textFormat(), Qt::PlainText);
        QCOMPARE(first->text(), QStringLiteral("Нажмите <b>MENU</b> на пульте"));

        const int pageWidth = frame->partWidget(0)->width();
        QVERIFY(pageWidth > 0 && pageWidth < 2400);
        // Once decoded the picture is as high as the page width allows.
        QTRY_VERIFY(qAbs(frame->partWidget(2)->height() - pageWidth * 600 / 2400) <= 1);
        for (int i = 1; i < frame->partCount(); ++i)
            QVERIFY(frame->partWidget(i)->geometry().top() > frame->partWidget(i - 1)->geometry().bottom());
        QVERIFY(frame->pageArea()->geometry().left() > frame->listView()->geometry().right());
        // The parts keep off the page box's edges, the bar's side included.
        for (int i = 0; i < frame->partCount(); ++i) {
            const QRect part = frame->partWidget(i)->geometry();
            QVERIFY(part.left() >= 8);
            QVERIFY(part.right() < frame->partWidget(i)->parentWidget()->width() - 8);
        }

        frame->clear();
        QCOMPARE(frame->partCount(), 0);
        frame->addText(QStringLiteral("Раздел пуст"));
        QCOMPARE(frame->partCount(), 1);
        QCOMPARE(frame->partWidget(0)->geometry().top(), 8);
    }

    void videoButtonAndKeys()
    {
        QStandardItemModel sections;
        for (const char *name : {"Первое включение", "Программа передач", "Parental control"})
            sections.appendRow(new QStandardItem(QString::fromUtf8(name)));
        QWidget top;
        top.resize(900, 600);
        auto *frame = new OrvZuManualFrame(&top);
        frame->setGeometry(top.rect());
        frame->setModel(&sections);
        frame->addText(QStringLiteral("Короткий текст"));
        QSignalSpy pressed(frame, &OrvZuManualFrame::buttonPressed);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        QVERIFY(!frame->videoButtonBox()->isVisible());
        frame->setVideoAvailable(true);
        QVERIFY(frame->videoButtonBox()->isVisible());
        QVERIFY(frame->videoButtonBox()->containsButton(OrvZuStandardButtons::MANUAL_VIDEO_PLAY));
        QVERIFY(frame->pageArea()->geometry().bottom() < frame->videoButtonBox()->geometry().top());

        frame->listView()->setFocus();
        QTRY_VERIFY(frame->listView()->hasFocus());
        WindowKeys::press(frame, Qt::Key_Right);
        QTRY_VERIFY(frame->pageArea()->hasFocus());
        // A short page ends at once: Down reaches the button.
        WindowKeys::press(frame, Qt::Key_Down);
        QTRY_VERIFY(frame->videoButtonBox()->hasFocus());
        WindowKeys::press(frame, Qt::Key_Return);
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), int(OrvZuStandardButtons::MANUAL_VIDEO_PLAY));
        WindowKeys::press(frame, Qt::Key_Up);
        QTRY_VERIFY(frame->pageArea()->hasFocus());
        WindowKeys::press(frame, Qt::Key_Down);
        QTRY_VERIFY(frame->videoButtonBox()->hasFocus());
        // Without a video the button goes and the page keeps the focus.
        frame->setVideoAvailable(false);
        QVERIFY(!frame->videoButtonBox()->isVisible());
        QTRY_VERIFY(frame->pageArea()->hasFocus());
        WindowKeys::press(frame, Qt::Key_Down);
        QVERIFY(frame->pageArea()->hasFocus());
        WindowKeys::press(frame, Qt::Key_Left);
        QTRY_VERIFY(frame->listView()->hasFocus());
        QCOMPARE(pressed.count(), 1);
    }

    void pageScrollsByTheStep()
    {
        QWidget top;
        top.resize(900, 400);
        auto *frame = new OrvZuManualFrame(&top);
        frame->setGeometry(top.rect());
        frame->setScrollBarStep(25);
        QCOMPARE(frame->scrollBarStep(), 25);
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("Строка справки %1 / help line %1").arg(i);
        frame->addText(lines.join(QLatin1Char('\n')));
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        frame->pageArea()->setFocus();
        QTRY_VERIFY(frame->pageArea()->hasFocus());
        QTRY_VERIFY(frame->pageArea()->verticalScrollBar()->maximum() > 50);
        WindowKeys::press(frame, Qt::Key_Down);
        QTRY_COMPARE(frame->pageArea()->verticalScrollBar()->value(), 25);
        WindowKeys::press(frame, Qt::Key_Down);
        QTRY_COMPARE(frame->pageArea()->verticalScrollBar()->value(), 50);
        frame->clear();
        QCOMPARE(frame->pageArea()->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(tst_OrvZuManualFrame)
#include "tst_orvzumanualframe.moc"
