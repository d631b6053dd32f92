#include "widgets/orvzudatetimedialog.h"

#include "widgets/orvzurejectkeys.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// One part of the date or time: a number in a range, stepped or typed.
class OrvZuDateTimeField : public QLabel
{
public:
    OrvZuDateTimeField(int minimum, int maximum, int width, QWidget *parent)
        : QLabel(parent), m_minimum(minimum), m_maximum(maximum), m_width(width)
    {
        setObjectName(QStringLiteral("OrvZuDateTimeDialog_Field"));
        setFocusPolicy(Qt::StrongFocus);
        setAlignment(Qt::AlignCenter);
        setTextFormat(Qt::PlainText);
        setValue(minimum);
    }

    int value() const { return m_value; }
    void setValue(int value)
    {
        m_value = qBound(m_minimum, value, m_maximum);
        m_typed.clear();
        setText(QStringLiteral("%1").arg(m_value, m_width, 10, QLatin1Char('0')));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int span = m_maximum - m_minimum + 1;
            const int step = key == Qt::Key_Up ? 1 : -1;
            setValue(m_minimum + ((m_value - m_minimum + step) % span + span) % span);
            return;
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            m_typed.append(QChar(u'0' + (key - Qt::Key_0)));
            const QString typed = m_typed;
            if (typed.size() >= m_width) {
                setValue(typed.toInt());
                focusNextChild();
            } else {
                setText(typed);
                m_typed = typed;
            }
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        if (!m_typed.isEmpty())
            setValue(m_typed.toInt());
        QLabel::focusOutEvent(event);
    }

private:
    int m_minimum;
    int m_maximum;
    int m_width;
    int m_value = 0;
    QString m_typed;
};

OrvZuDateTimeDialog::OrvZuDateTimeDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_header(new QLabel(this)),
      m_hour(new OrvZuDateTimeField(0, 23, 2, this)),
      m_minute(new OrvZuDateTimeField(0, 59, 2, this)),
      m_day(new OrvZuDateTimeField(1, 31, 2, this)),
      m_month(new OrvZuDateTimeField(1, 12, 2, this)),
      m_year(new OrvZuDateTimeField(2000, 2099, 4, this))
{
    setObjectName(QStringLiteral("OrvZuDateTimeDialog"));
    m_header->setObjectName(QStringLiteral("OrvZuDateTimeDialog_HeaderLabel"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setAlignment(Qt::AlignCenter);
    auto *fields = new QHBoxLayout;
    for (QWidget *field : {static_cast<QWidget *>(m_hour), static_cast<QWidget *>(m_minute),
                           static_cast<QWidget *>(m_day), static_cast<QWidget *>(m_month), static_cast<QWidget *>(m_year)})
        fields->addWidget(field);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addLayout(fields);
    setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
}

OrvZuDateTimeDialog::~OrvZuDateTimeDialog() = default;

void OrvZuDateTimeDialog::setTime(const QTime &time)
{
    m_hour->setValue(time.hour());
    m_minute->setValue(time.minute());
}

QTime OrvZuDateTimeDialog::time() const
{
    return QTime(m_hour->value(), m_minute->value());
}

void OrvZuDateTimeDialog::setDateTime(const QDateTime &dateTime)
{
    setTime(dateTime.time());
    m_year->setValue(dateTime.date().year());
    m_month->setValue(dateTime.date().month());
    m_day->setValue(dateTime.date().day());
}

QDateTime OrvZuDateTimeDialog::dateTime() const
{
    // A day past the month's end (31 February) becomes its last day.
    const QDate first(m_year->value(), m_month->value(), 1);
    const int day = qMin(m_day->value(), first.daysInMonth());
    return QDateTime(QDate(m_year->value(), m_month->value(), day), time());
}

void OrvZuDateTimeDialog::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuDateTimeDialog::headerText() const
{
    return m_header->text();
}

void OrvZuDateTimeDialog::setMode(int mode)
{
    m_mode = mode;
    m_hour->setVisible(mode & TimeFields);
    m_minute->setVisible(mode & TimeFields);
    m_day->setVisible(mode & DateFields);
    m_month->setVisible(mode & DateFields);
    m_year->setVisible(mode & DateFields);
}

int OrvZuDateTimeDialog::mode() const
{
    return m_mode;
}

int OrvZuDateTimeDialog::orv_exec()
{
    const QList<OrvZuDateTimeField *> fields = visibleFields();
    if (!fields.isEmpty())
        fields.first()->setFocus();
    return exec();
}

void OrvZuDateTimeDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (orvZuIsRejectKey(key)) {
        reject();
        return;
    }
    if (key == Qt::Key_Return) {
        if (QWidget *focused = focusWidget())
            focused->clearFocus(); // takes a half-typed part
        accept();
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        focusNextPrevChild(key == Qt::Key_Right);
        return;
    }
    QDialog::keyPressEvent(event);
}

QList<OrvZuDateTimeField *> OrvZuDateTimeDialog::visibleFields() const
{
    QList<OrvZuDateTimeField *> fields;
    for (OrvZuDateTimeField *field : {m_hour, m_minute, m_day, m_month, m_year}) {
        if (!field->isHidden())
            fields << field;
    }
    return fields;
}

#include "moc_orvzudatetimedialog.cpp"
