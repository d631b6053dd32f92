#ifndef ORVWIDGETCONTROLLER_H
#define ORVWIDGETCONTROLLER_H

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;

// The common base of the widget controllers: a non-visual object bound to
// the widget it was made for (its parent, so it dies with it), with a table
// of named views through which a screen fetches the widgets a controller
// built. The views are not owned.
class OrvWidgetController : public QObject
{
    Q_OBJECT
public:
    explicit OrvWidgetController(QWidget *widget);
    ~OrvWidgetController() override;

    QWidget *widget() const;
    // Null when no view has the name (or it was deleted).
    QWidget *view(const QString &name) const;
    // Replaces an earlier view of the name.
    void setView(QWidget *view, const QString &name);

private:
    QWidget *m_widget;
    QMap<QString, QPointer<QWidget>> m_views;
};

#endif // ORVWIDGETCONTROLLER_H
