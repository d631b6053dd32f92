#include "widgets/orvzukeyboardcontroller.h"

#include "storage/orvuptimeclock.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvkeyboardbutton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

#include <algorithm>

namespace {

qreal s_keyboardDelayScale = 1.0;

using Layout = OrvZuKeyboardController::KeyboardLayout;

const QString RussianLower = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
const QString EnglishLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString Punctuation = QStringLiteral("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
const QString CommonSymbols = QStringLiteral("0123456789.,-_@!?:;'\"()/");
const QString DigitChars = QStringLiteral("1234567890");

// The one table of the layouts: characters, or the multi-tap groups of
// the keys 0 to 9, and the columns per row.
struct LayoutRow
{
    Layout layout;
    QString characters;
    QStringList multiTap;
    int columns;
};

const QList<LayoutRow> &layoutTable()
{
    static const QList<LayoutRow> table = {
        {Layout::Russian, RussianLower, {}, 11},
        {Layout::English, EnglishLower, {}, 10},
        {Layout::Symbols, CommonSymbols, {}, 12},
        {Layout::RussianMultiTap, QString(),
         {QStringLiteral(" 0"), QStringLiteral(".,?!1"), QStringLiteral("абвг2"), QStringLiteral("деёжз3"),
          QStringLiteral("ийкл4"), QStringLiteral("мноп5"), QStringLiteral("рсту6"), QStringLiteral("фхцч7"),
          QStringLiteral("шщъы8"), QStringLiteral("ьэюя9")},
         3},
        {Layout::EnglishMultiTap, QString(),
         {QStringLiteral(" 0"), QStringLiteral(".,?!1"), QStringLiteral("abc2"), QStringLiteral("def3"),
          QStringLiteral("ghi4"), QStringLiteral("jkl5"), QStringLiteral("mno6"), QStringLiteral("pqrs7"),
          QStringLiteral("tuv8"), QStringLiteral("wxyz9")},
         3},
        {Layout::Digits, DigitChars, {}, 3},
        {Layout::ExtendedSymbols, Punctuation, {}, 11},
        {Layout::RussianCapitals, RussianLower.toUpper(), {}, 11},
        {Layout::RussianSmall, RussianLower, {}, 11},
        {Layout::EnglishCapitals, EnglishLower.toUpper(), {}, 10},
        {Layout::EnglishSmall, EnglishLower, {}, 10},
    };
    return table;
}

const LayoutRow *rowFor(Layout layout)
{
    for (const LayoutRow &row : layoutTable()) {
        if (row.layout == layout)
            return &row;
    }
    return nullptr;
}

Layout nextLayout(Layout layout)
{
    switch (layout) {
    case Layout::Russian: return Layout::English;
    case Layout::English: return Layout::Symbols;
    case Layout::Symbols: return Layout::RussianMultiTap;
    case Layout::RussianMultiTap: return Layout::EnglishMultiTap;
    case Layout::EnglishMultiTap: return Layout::Russian;
    case Layout::ExtendedSymbols: return Layout::EnglishSmall;
    case Layout::EnglishSmall: return Layout::EnglishCapitals;
    case Layout::EnglishCapitals: return Layout::RussianSmall;
    case Layout::RussianSmall: return Layout::RussianCapitals;
    case Layout::RussianCapitals: return Layout::ExtendedSymbols;
    default: return layout;
    }
}

bool isMultiTap(Layout layout)
{
    return layout == Layout::RussianMultiTap || layout == Layout::EnglishMultiTap;
}

qint64 uptimeMs()
{
    return OrvUptimeClock::instance()->appMsUptime();
}

} // namespace

OrvZuKeyboardController::OrvZuKeyboardController(QObject *parent)
    : QObject(parent), m_finishTimer(new QTimer(this)), m_multiTapTimer(new QTimer(this))
{
    m_finishTimer->setSingleShot(true);
    m_multiTapTimer->setSingleShot(true);
    connect(m_finishTimer, &QTimer::timeout, this, &OrvZuKeyboardController::onFinishTimeout);
    connect(m_multiTapTimer, &QTimer::timeout, this, &OrvZuKeyboardController::inputFinished);
}

OrvZuKeyboardController::~OrvZuKeyboardController() = default;

void OrvZuKeyboardController::setDelayScaleForTest(qreal scale)
{
    s_keyboardDelayScale = scale;
}

void OrvZuKeyboardController::setKeyboard(OrvKeyboard *keyboard)
{
    if (m_keyboard) {
        m_keyboard->removeEventFilter(this);
        disconnect(m_keyboard, nullptr, this, nullptr);
    }
    m_keyboard = keyboard;
    if (!keyboard)
        return;
    keyboard->installEventFilter(this);
    connect(keyboard, &OrvKeyboard::buttonPressed, this, &OrvZuKeyboardController::processButtonPress);
    fill();
}

OrvKeyboard *OrvZuKeyboardController::keyboard() const
{
    return m_keyboard;
}

OrvZuKeyboardController::KeyboardLayout OrvZuKeyboardController::currentLayout() const
{
    return m_layout;
}

void OrvZuKeyboardController::setCurrentLayout(KeyboardLayout layout)
{
    m_layout = layout;
    m_lastTapDigit = -1;
    fill();
    Q_EMIT layoutChanged(layout);
}

QString OrvZuKeyboardController::multiTapLetters(KeyboardLayout layout, int digit)
{
    const LayoutRow *row = rowFor(layout);
    if (!row || digit < 0 || digit >= row->multiTap.size())
        return QString();
    return row->multiTap.at(digit);
}

QString OrvZuKeyboardController::layoutCharacters(KeyboardLayout layout)
{
    const LayoutRow *row = rowFor(layout);
    return row ? row->characters : QString();
}

void OrvZuKeyboardController::setActionButtonText(const QString &text)
{
    m_actionText = text;
    fill();
}

QString OrvZuKeyboardController::actionButtonText() const
{
    return m_actionText;
}

void OrvZuKeyboardController::setInputFinishDelay(int ms)
{
    m_inputFinishDelay = qMax(0, ms);
}

int OrvZuKeyboardController::inputFinishDelay() const
{
    return m_inputFinishDelay;
}

void OrvZuKeyboardController::processButtonPress(const OrvKeyboardButton &button)
{
    const int code = button.code();
    if (code == CharacterCode) {
        typed(button.text());
    } else if (code == SpaceCode) {
        typed(QStringLiteral(" "));
    } else if (code == BackspaceCode) {
        Q_EMIT backspacePressed();
        if (m_inputFinishDelay > 0)
            startFinishPause();
    } else if (code == LayoutCode) {
        setCurrentLayout(nextLayout(m_layout));
    } else if (code >= FirstMultiTapCode && code <= LastMultiTapCode) {
        multiTap(code - FirstMultiTapCode);
    }
}

void OrvZuKeyboardController::delayInputFinish()
{
    if (m_finishTimer->isActive())
        startFinishPause();
}

void OrvZuKeyboardController::startFinishPause()
{
    m_finishDeadlineMs = uptimeMs() + m_inputFinishDelay;
    m_finishTimer->start(qRound(m_inputFinishDelay * s_keyboardDelayScale));
}

void OrvZuKeyboardController::onFinishTimeout()
{
    // A timer may fire a little early; the pause ends on the uptime clock.
    const qint64 left = m_finishDeadlineMs - uptimeMs();
    if (left > 0) {
        m_finishTimer->start(qRound(left * s_keyboardDelayScale));
        return;
    }
    Q_EMIT inputFinished();
}

int OrvZuKeyboardController::keyboardHeight(const OrvKeyboard *keyboard)
{
    // The grid has no size of its own: every row gets the key height.
    int rows = 0;
    for (const ButtonItem &item : keyboard->buttonItems())
        rows = qMax(rows, item.row + item.rowSpan);
    const QMargins margins = keyboard->contentsMargins();
    return rows * keyboard->buttonHeight() + qMax(0, rows - 1) * keyboard->buttonSpacing() + margins.top()
        + margins.bottom();
}

void OrvZuKeyboardController::finishDelayedInput()
{
    if (!m_finishTimer->isActive())
        return;
    m_finishTimer->stop();
    Q_EMIT inputFinished();
}

bool OrvZuKeyboardController::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: while the keyboard is being destroyed it is only a
    // QWidget any more, and reading the QPointer would downcast it.
    if (event->type() != QEvent::KeyPress || watched != m_keyboard)
        return QObject::eventFilter(watched, event);
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    if (key < Qt::Key_0 || key > Qt::Key_9) {
        // Characters typed on a real keyboard go to the field, before any
        // key routing behind the panel can take them (as "s" for standby).
        const QString text = keyEvent->text();
        const bool printable = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
        if (!printable)
            return QObject::eventFilter(watched, event);
        typed(text);
        return true;
    }
    const int digit = key - Qt::Key_0;
    if (m_layout == Russian || m_layout == English) {
        typed(QString::number(digit));
        return true;
    }
    if (isMultiTap(m_layout)) {
        multiTap(digit);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void OrvZuKeyboardController::multiTap(int digit)
{
    const QString letters = multiTapLetters(m_layout, digit);
    if (letters.isEmpty())
        return;
    const qint64 now = uptimeMs();
    const qint64 since = now - m_lastTapMs;
    if (digit == m_lastTapDigit && since < SameTapMs)
        return;
    if (digit == m_lastTapDigit && since < MultiTapMs) {
        m_tapIndex = (m_tapIndex + 1) % letters.size();
        Q_EMIT lastCharDeleted();
    } else {
        m_tapIndex = 0;
    }
    m_lastTapDigit = digit;
    m_lastTapMs = now;
    Q_EMIT keyPressed(letters.at(m_tapIndex));
    m_multiTapTimer->start(qRound(MultiTapMs * s_keyboardDelayScale));
}

void OrvZuKeyboardController::typed(const QString &text)
{
    m_lastTapDigit = -1;
    Q_EMIT keyPressed(text);
    if (m_inputFinishDelay > 0)
        startFinishPause();
}

void OrvZuKeyboardController::fill()
{
    if (!m_keyboard)
        return;
    m_keyboard->clear();
    // The style's key height stays over every change of letters; an
    // unstyled keyboard gets keys of a sane height.
    if (m_keyboard->buttonHeight() <= 0)
        m_keyboard->setButtonHeight(ButtonHeight);
    const LayoutRow *row = rowFor(m_layout);
    if (!row)
        return;
    // Each kind of key in its group, so a field can offer only some kinds
    // (digit entry: the digits and backspace); the action key finishes any entry.
    const OrvKeyboardButton::ButtonGroups letters = OrvKeyboardButton::Group1;
    const OrvKeyboardButton::ButtonGroups space = OrvKeyboardButton::Group2;
    const OrvKeyboardButton::ButtonGroups digits = OrvKeyboardButton::Group4;
    const OrvKeyboardButton::ButtonGroups layouts = OrvKeyboardButton::Group8;
    const OrvKeyboardButton::ButtonGroups backspace = OrvKeyboardButton::Group32;
    const OrvKeyboardButton::ButtonGroups action = letters | space | digits | layouts | backspace;
    const int columns = row->columns;
    m_keyboard->setMaxColumnCount(columns);
    int column = 0;
    const auto place = [&](const OrvKeyboardButton &button) {
        m_keyboard->addSpannedButton(button, 1);
        if (++column == columns) {
            m_keyboard->addEndOfLine();
            column = 0;
        }
    };
    const auto keyText = [row](int digit) {
        const QString letters = row->multiTap.at(digit);
        return QString::number(digit) + QLatin1Char(' ') + letters.left(letters.size() - 1).trimmed();
    };
    // Signs rather than words, so the keys read the same in every language.
    const OrvKeyboardButton layoutKey(QStringLiteral("\u21C6"), layouts, LayoutCode);
    const OrvKeyboardButton spaceKey(QStringLiteral("\u2423"), space, SpaceCode);
    const OrvKeyboardButton backspaceKey(QStringLiteral("\u2190"), backspace, BackspaceCode);
    const bool multiTap = isMultiTap(m_layout);
    if (multiTap || m_layout == Layout::Digits) {
        // As on a phone: 1-9 in three rows, then the layout key, 0 and
        // backspace, then space and the action.
        const auto digitKey = [&](int digit) {
            return multiTap ? OrvKeyboardButton(keyText(digit), digits | letters, FirstMultiTapCode + digit)
                            : OrvKeyboardButton(QString::number(digit), digits, CharacterCode);
        };
        for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9})
            place(digitKey(digit));
        place(layoutKey);
        place(digitKey(0));
        place(backspaceKey);
        if (m_actionText.isEmpty()) {
            m_keyboard->addSpannedButton(spaceKey, columns);
        } else {
            m_keyboard->addSpannedButton(spaceKey, 1);
            m_keyboard->addSpannedButton(OrvKeyboardButton(m_actionText, action, ActionCode), columns - 1);
        }
        m_keyboard->addEndOfLine();
        return;
    }
    for (const QChar c : row->characters)
        place(OrvKeyboardButton(QString(c), c.isDigit() ? digits : letters, CharacterCode));
    if (column != 0)
        m_keyboard->addEndOfLine();
    // The last row: layout, space, backspace and the action, if any.
    const int parts = m_actionText.isEmpty() ? 3 : 4;
    const int wide = qMax(1, columns / parts);
    m_keyboard->addSpannedButton(layoutKey, wide);
    m_keyboard->addSpannedButton(spaceKey, wide);
    const int rest = qMax(1, columns - (parts - 1) * wide);
    m_keyboard->addSpannedButton(backspaceKey, parts == 3 ? rest : wide);
    if (parts == 4)
        m_keyboard->addSpannedButton(OrvKeyboardButton(m_actionText, action, ActionCode), rest);
    m_keyboard->addEndOfLine();
}

#include "moc_orvzukeyboardcontroller.cpp"
