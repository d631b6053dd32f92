#ifndef ORVVALIDATOR_H
#define ORVVALIDATOR_H

#include <QtCore/QObject>
#include <QtCore/QString>

// Checks a text before a line edit takes it. validate() answers a state:
// Acceptable (2) takes the text, anything else refuses it.
class OrvValidator : public QObject
{
    Q_OBJECT
public:
    enum State {
        Invalid = 0,
        Intermediate = 1,
        Acceptable = 2
    };

    explicit OrvValidator(QObject *parent = nullptr);
    ~OrvValidator() override;

    // May change the text in place; position is the field's present length.
    virtual int validate(QString &text, int position) const = 0;
    // May repair the text in place; does nothing by default.
    virtual void fixup(QString &text) const;
};

#endif // ORVVALIDATOR_H
