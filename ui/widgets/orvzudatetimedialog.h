#ifndef ORVZUDATETIMEDIALOG_H
#define ORVZUDATETIMEDIALOG_H

#include <QtCore/QDateTime>
#include <QtWidgets/QDialog>

class QLabel;
class OrvZuDateTimeField;

// Entry of a time and/or a date with the remote: one field per part
// (hours, minutes; day, month, year), Left and Right move between them,
// Up and Down step the focused part (wrapping within its range), two
// digits type it; Return accepts, Home and Back reject. Mode bit 0 shows
// the time fields, bit 1 the date fields.
class OrvZuDateTimeDialog : public QDialog
{
    Q_OBJECT
public:
    enum ModeFlag {
        TimeFields = 0x1,
        DateFields = 0x2
    };

    explicit OrvZuDateTimeDialog(QWidget *parent = nullptr);
    ~OrvZuDateTimeDialog() override;

    void setTime(const QTime &time);
    QTime time() const;
    void setDateTime(const QDateTime &dateTime);
    QDateTime dateTime() const;
    void setHeaderText(const QString &text);
    QString headerText() const;
    void setMode(int mode);
    int mode() const;
    // Modal; the dialog's result.
    int orv_exec();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<OrvZuDateTimeField *> visibleFields() const;

    QLabel *m_header;
    OrvZuDateTimeField *m_hour;
    OrvZuDateTimeField *m_minute;
    OrvZuDateTimeField *m_day;
    OrvZuDateTimeField *m_month;
    OrvZuDateTimeField *m_year;
    int m_mode = TimeFields | DateFields;
};

#endif // ORVZUDATETIMEDIALOG_H
