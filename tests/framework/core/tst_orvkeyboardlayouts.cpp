#include "core/orvdesktopkeytranslator.h"
#include "core/orvdrawhelper.h"
#include "core/orvgfx.h"
#include "core/orvkeyboardlayouts.h"

#include <QtGui/QColor>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>

class tst_OrvKeyboardLayouts : public QObject
{
    Q_OBJECT

    OrvKeyboardLayouts m_layouts;

private Q_SLOTS:
    void initTestCase()
    {
        m_layouts.installLayout(QStringLiteral("EN"), g_englishUS_Keys, g_englishUS_Keys_size);
        m_layouts.installLayout(QStringLiteral("RU"), g_russianWin_Keys, g_russianWin_Keys_size);
    }

    void tables()
    {
        QCOMPARE(g_englishUS_Keys_size, 116u);
        QCOMPARE(g_russianWin_Keys_size, 116u);
        int placeholders = 0;
        QSet<int> codes;
        QSet<int> withCharacters;
        for (unsigned i = 0; i < g_englishUS_Keys_size; ++i) {
            QCOMPARE(g_englishUS_Keys[i].key, g_russianWin_Keys[i].key);
            const OrvKeyMap &row = g_englishUS_Keys[i];
            if (row.key == Qt::Key_unknown) {
                ++placeholders;
                continue;
            }
            codes << row.key;
            if (row.normal != 0xffff)
                withCharacters << row.key;
        }
        QCOMPARE(placeholders, 20);
        QCOMPARE(codes.size(), 92);
        QCOMPARE(withCharacters.size(), 56);
        QCOMPARE(g_englishUS_Keys[0].key, int(Qt::Key_unknown));
        QCOMPARE(g_englishUS_Keys[115].key, 0);
    }

    void translate_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        const int shift = Qt::ShiftModifier, control = Qt::ControlModifier;
        QTest::newRow("RU q") << "RU" << int(Qt::Key_Q) << 0 << QString(QChar(0x0439));
        QTest::newRow("RU Q") << "RU" << int(Qt::Key_Q) << shift << QString(QChar(0x0419));
        QTest::newRow("RU ctrl q") << "RU" << int(Qt::Key_Q) << control << QString(QChar(0x0011));
        QTest::newRow("RU shift ctrl q") << "RU" << int(Qt::Key_Q) << (shift | control) << QString(QChar(0x0419));
        QTest::newRow("RU shift 3") << "RU" << int(Qt::Key_3) << shift << QString(QChar(0x2116));
        QTest::newRow("EN shift 3") << "EN" << int(Qt::Key_3) << shift << "#";
        QTest::newRow("EN shift 2") << "EN" << int(Qt::Key_2) << shift << "@";
        QTest::newRow("EN shift slash") << "EN" << int(Qt::Key_Slash) << shift << "/";
        QTest::newRow("RU shift slash") << "RU" << int(Qt::Key_Slash) << shift << "/";
        QTest::newRow("RU period") << "RU" << int(Qt::Key_Period) << 0 << QString(QChar(0x044e));
        QTest::newRow("EN plus shift") << "EN" << int(Qt::Key_Plus) << shift << "-";
        QTest::newRow("left has no character") << "EN" << int(Qt::Key_Left) << 0 << "event";
        QTest::newRow("not in tables") << "RU" << int(Qt::Key_F20) << 0 << "event";
        QTest::newRow("ctrl digit") << "EN" << int(Qt::Key_5) << control << "event";
    }
    void translate()
    {
        QFETCH(QString, layout);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        m_layouts.setKeyboardLayout(layout);
        QCOMPARE(m_layouts.translateText(key, Qt::KeyboardModifiers(modifiers), QStringLiteral("event")), expected);
    }

    void chooseLayout()
    {
        OrvKeyboardLayouts empty;
        QCOMPARE(empty.translateText(Qt::Key_A, Qt::NoModifier, QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(empty.currentKeyboardLayout(), QString());
        m_layouts.setKeyboardLayout(QStringLiteral("nope"));
        QCOMPARE(m_layouts.currentKeyboardLayout(), QStringLiteral("EN"));
        QCOMPARE(m_layouts.enumKeyboardLayouts(), (QStringList{QStringLiteral("EN"), QStringLiteral("RU")}));
    }

    void desktopKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("remote");
        const int control = int(Qt::ControlModifier);
        QTest::newRow("page up: next channel") << int(Qt::Key_PageUp) << 0 << 0x01010006;
        QTest::newRow("page down: previous channel") << int(Qt::Key_PageDown) << 0 << 0x01010007;
        QTest::newRow("backspace: back") << int(Qt::Key_Backspace) << 0 << 0x0101000c;
        QTest::newRow("F1: info") << int(Qt::Key_F1) << 0 << 0x01010001;
        QTest::newRow("F2: menu") << int(Qt::Key_F2) << 0 << int(Qt::Key_Menu);
        QTest::newRow("F3: standby") << int(Qt::Key_F3) << 0 << int(Qt::Key_Standby);
        QTest::newRow("F4: settings") << int(Qt::Key_F4) << 0 << 0x01010002;
        QTest::newRow("F5: red") << int(Qt::Key_F5) << 0 << int(Qt::Key_Context1);
        QTest::newRow("F6: green") << int(Qt::Key_F6) << 0 << int(Qt::Key_Context2);
        QTest::newRow("F7: yellow") << int(Qt::Key_F7) << 0 << int(Qt::Key_Context3);
        QTest::newRow("F8: blue") << int(Qt::Key_F8) << 0 << int(Qt::Key_Context4);
        QTest::newRow("F9: video") << int(Qt::Key_F9) << 0 << 0x01010005;
        QTest::newRow("F10: TV guide") << int(Qt::Key_F10) << 0 << 0x01010004;
        QTest::newRow("F12: toggle") << int(Qt::Key_F12) << 0 << 0x0101000d;
        QTest::newRow("insert: profile") << int(Qt::Key_Insert) << 0 << 0x01010003;
        QTest::newRow("ctrl P: play or pause") << int(Qt::Key_P) << control << 0x01010000;
        QTest::newRow("ctrl right: fast forward") << int(Qt::Key_Right) << control << int(Qt::Key_Forward);
        QTest::newRow("ctrl left: rewind") << int(Qt::Key_Left) << control << int(Qt::Key_Back);
        QTest::newRow("ctrl 1: purple") << int(Qt::Key_1) << control << 0x01010010;
        // The keypad's Enter is OK; its digits are digits.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(Qt::Key_Return);
        QTest::newRow("keypad digit") << int(Qt::Key_1) << int(Qt::KeypadModifier) << int(Qt::Key_1);
        // Plain letters and arrows, and other combinations, pass as they are.
        QTest::newRow("letter") << int(Qt::Key_P) << 0 << int(Qt::Key_P);
        QTest::newRow("shift letter") << int(Qt::Key_P) << int(Qt::ShiftModifier) << int(Qt::Key_P);
        QTest::newRow("arrow") << int(Qt::Key_Right) << 0 << int(Qt::Key_Right);
        QTest::newRow("ctrl shift F1") << int(Qt::Key_F1) << (control | int(Qt::ShiftModifier)) << int(Qt::Key_F1);
    }

    void desktopKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, remote);
        OrvDesktopKeyTranslator translator;
        QCOMPARE(translator.translateKey(key, Qt::KeyboardModifiers(modifiers)), remote);
    }

    void desktopKeyTexts()
    {
        OrvDesktopKeyTranslator translator;
        QKeyEvent play(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier, QStringLiteral("\x10"));
        QVERIFY(translator.translateText(&play, 0x01010000, Qt::ControlModifier).isEmpty());
        QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QCOMPARE(translator.translateText(&p, Qt::Key_P, Qt::NoModifier), QStringLiteral("p"));
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QStringLiteral("u"));
        QVERIFY(translator.translateText(&up, Qt::Key_Up, Qt::NoModifier).isNull());
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(translator.translateText(&a, Qt::Key_A, Qt::NoModifier), QStringLiteral("a"));
    }

    void rotateImage()
    {
        QImage source(3, 2, QImage::Format_ARGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                source.setPixel(x, y, qRgb(x, y, 0));
        const QImage cw = OrvDrawHelper::rotateImage(source, 90);
        QCOMPARE(cw.size(), QSize(2, 3));
        QCOMPARE(cw.pixel(0, 0), qRgb(0, 1, 0));
        QCOMPARE(cw.pixel(1, 0), qRgb(0, 0, 0));
        const QImage ccw = OrvDrawHelper::rotateImage(source, -90);
        QCOMPARE(ccw.size(), QSize(2, 3));
        QCOMPARE(ccw.pixel(0, 0), qRgb(2, 0, 0));
        QCOMPARE(ccw.pixel(1, 0), qRgb(2, 1, 0));
        QVERIFY(OrvDrawHelper::rotateImage(QImage(), 90).isNull());
        // Other depths are converted first.
        QImage mono(3, 2, QImage::Format_Grayscale8);
        mono.fill(Qt::white);
        QCOMPARE(OrvDrawHelper::rotateImage(mono, 90).size(), QSize(2, 3));
    }

    void gfxBase()
    {
        QVERIFY(!OrvGfx::instance());
        {
            OrvGfx gfx;
            QCOMPARE(OrvGfx::instance(), &gfx);
            QCOMPARE(gfx.supportedFeatures(), 0);
            QTest::ignoreMessage(
                QtWarningMsg,
                "virtual void OrvGfx::drawImage(const QRect&, const QImage&, const QRect&) unsupported by current platform");
            gfx.drawImage(QRect(0, 0, 1, 1), QImage(1, 1, QImage::Format_ARGB32));
            QTest::ignoreMessage(QtWarningMsg,
                                 "virtual void OrvGfx::fillRect(const QRect&, const QColor&) usupported by current platform");
            gfx.fillRect(QRect(0, 0, 1, 1), QColor(Qt::red));
        }
        QVERIFY(!OrvGfx::instance());
    }
};

QTEST_GUILESS_MAIN(tst_OrvKeyboardLayouts)
#include "tst_orvkeyboardlayouts.moc"
