#ifndef ORVQUESTIONARYLISTMODEL_H
#define ORVQUESTIONARYLISTMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QPointer>

class OrvQuestioningEngine;

// The questionnaires of the questioning engine. Mode 0 lists the forms
// (role 0 the name, 32 the form id) and follows the engine's changes; mode
// 1 lists the answer options of the current question of the engine's open
// form (32 the question id, 36 the option id, 37 its text, 39 whether it is
// marked, 40 and 41 the check-box and radio-button pictures of that state)
// and is reloaded by its owner with updateData(). Writing a bool to role 39
// marks or unmarks the option in the form. The engine is the program's
// unless one is given (not owned).
class OrvQuestionaryListModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    enum QuestionaryMode {
        FormMode = 0,
        QuestionMode = 1
    };
    Q_ENUM(QuestionaryMode)

    static const char CheckBoxOnPicture[];
    static const char CheckBoxOffPicture[];
    static const char RadioButtonOnPicture[];
    static const char RadioButtonOffPicture[];

    explicit OrvQuestionaryListModel(QObject *parent = nullptr);
    OrvQuestionaryListModel(OrvQuestioningEngine *engine, QObject *parent);
    ~OrvQuestionaryListModel() override;

    // Reloads the rows of the new mode.
    void setMode(QuestionaryMode mode);
    QuestionaryMode mode() const;

    // True: new rows with a reset. False: the rows replaced in place,
    // persistent indexes kept on the option (form) id, every row repainted.
    void updateData(bool reset);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

protected:
    QByteArray fieldName(int role) const override;
    void connectToDataSource() override;
    void disconnectFromDataSource() override;
    QList<OrvDataStorageItem> requeryItems() override;

private:
    OrvQuestioningEngine *engine() const;

    QPointer<OrvQuestioningEngine> m_engine;
    QuestionaryMode m_mode = FormMode;
};

#endif // ORVQUESTIONARYLISTMODEL_H
