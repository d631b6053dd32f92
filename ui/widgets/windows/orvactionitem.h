#ifndef ORVACTIONITEM_H
#define ORVACTIONITEM_H

#include <QtCore/QObject>
#include <QtCore/QVariant>

class OrvMenuItem;

// One entry of a menu tree: a text, a value shown beside it, and whether
// it is enabled and typed into. A submenu's entry in its parent is its
// menuAction(), whose menu() is that submenu.
class OrvActionItem : public QObject
{
    Q_OBJECT
public:
    explicit OrvActionItem(QObject *parent = nullptr);
    ~OrvActionItem() override;

    QString text() const;
    void setText(const QString &text);
    QVariant data() const;
    void setData(const QVariant &data);
    bool isEditable() const;
    void setEditable(bool editable);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // The submenu this entry opens; null for a plain entry.
    OrvMenuItem *menu() const;

    // What the menu controller calls when the user chooses the entry or
    // finishes typing into it; nothing while disabled.
    void trigger();
    void enterText(const QString &text);

Q_SIGNALS:
    void triggered(bool checked);
    void textEntered(const QString &text);
    // The text, value or state changed.
    void changed();

private:
    friend class OrvMenuItem;

    OrvMenuItem *m_menu = nullptr;
    QString m_text;
    QVariant m_data;
    bool m_editable = false;
    bool m_enabled = true;
};

#endif // ORVACTIONITEM_H
