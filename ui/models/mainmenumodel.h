#ifndef MAINMENUMODEL_H
#define MAINMENUMODEL_H

#include <QtCore/QAbstractListModel>

class OrvConfig;

namespace Zu {

// The entries of the home screen's main menu. Role 25002 of an entry holds
// the action string it opens.
class MainMenuModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int ActionRole = 25002;

    using QAbstractListModel::QAbstractListModel;

    virtual void load(OrvConfig *config) = 0;
    // The row of the configured default entry.
    virtual int defaultMenuItem() const = 0;
};

} // namespace Zu

#endif // MAINMENUMODEL_H
