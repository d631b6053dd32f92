#ifndef ORVZUPROGRAMACTIONCONTROLLER_H
#define ORVZUPROGRAMACTIONCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvZuProgramActionControllerPrivate;
class QAbstractItemModel;
class QModelIndex;

// Carries out the buttons offered for one programme of a programme model:
// watching (live, from the start, past from the start or the saved
// offset), recording and erasing on the network or local recorder, the
// series, reminders, the archive, likes, the programme card and the
// channel's guide, and the subscription offers. The programme changes only
// through the model's setData with the programme roles; what leaves the
// screen goes out as requestAction() or through the application
// controller. A model and a current index must be set before a button is
// pressed. GUI thread only.
class OrvZuProgramActionController : public QObject
{
    Q_OBJECT
public:
    explicit OrvZuProgramActionController(QObject *parent = nullptr);
    ~OrvZuProgramActionController() override;

    // Not owned.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    // The module the programme was reached from; the offers' source and
    // the analytics name it.
    void setRootModule(const QString &name);
    QString rootModule() const;
    QModelIndex currentIndex() const;

public Q_SLOTS:
    void setCurrentIndex(const QModelIndex &index);
    // A standard button id; ids without an action do nothing.
    void processAction(int id);
    void recordProgramToNPVR();
    void recordProgramToLPVR();

Q_SIGNALS:
    void requestAction(const QString &action);

private:
    std::unique_ptr<OrvZuProgramActionControllerPrivate> d;
};

#endif // ORVZUPROGRAMACTIONCONTROLLER_H
