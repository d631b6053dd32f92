#include "widgets/windows/rounddigitwidget.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QTest>

class tst_RoundDigitWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void digitText_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << QStringLiteral("0");
        QTest::newRow("seven") << 7 << QStringLiteral("7");
        QTest::newRow("none") << -1 << QString();
        QTest::newRow("far below") << -42 << QString();
    }
    void digitText()
    {
        QFETCH(int, digit);
        QFETCH(QString, text);
        Zu::RoundDigitWidget widget;
        QCOMPARE(widget.digit(), -1);
        widget.setDigit(digit);
        QCOMPARE(widget.digit(), digit);
        QCOMPARE(widget.text(), text);
    }

    void sizeFollowsThePicture()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("remote_matching.png"));
        QImage round(64, 48, QImage::Format_ARGB32);
        round.fill(Qt::transparent);
        QVERIFY(round.save(path));

        Zu::RoundDigitWidget widget;
        const QSize plain = widget.sizeHint();
        QVERIFY(!plain.isEmpty());
        widget.setImagePath(path);
        QCOMPARE(widget.imagePath(), path);
        QCOMPARE(widget.sizeHint(), QSize(64, 48));
        // A missing picture falls back to a size that fits the digit.
        widget.setImagePath(dir.filePath(QStringLiteral("missing.png")));
        QCOMPARE(widget.sizeHint(), plain);
    }

    void colourAndOffsetAreKept()
    {
        Zu::RoundDigitWidget widget;
        widget.setColor(QColor(Qt::green));
        widget.setOffset(-3);
        QCOMPARE(widget.color(), QColor(Qt::green));
        QCOMPARE(widget.offset(), -3);
        widget.setDigit(5);
        widget.resize(widget.sizeHint());
        // Painting with a negative offset and no picture must not fail.
        QVERIFY(!widget.grab().isNull());
    }
};

QTEST_MAIN(tst_RoundDigitWidget)
#include "tst_rounddigitwidget.moc"
