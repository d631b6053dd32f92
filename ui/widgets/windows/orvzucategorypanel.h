#ifndef ORVZUCATEGORYPANEL_H
#define ORVZUCATEGORYPANEL_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class OrvCenteredItemView;
class OrvCompoundRender;
class OrvListView;
class OrvZuHeaderWidget;
class QAbstractItemModel;

// The category column of a categorized window: a header over a list of
// categories (the list is the focus proxy). Disabled rows are separators,
// drawn as lines; with skipping on, Up and Down step over them. An
// alphabetic selector can belong to one category id (role 32): it shows
// beside the list while that category is current and made visible.
class OrvZuCategoryPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int nameLineCount READ nameLineCount WRITE setNameLineCount)
public:
    explicit OrvZuCategoryPanel(QWidget *parent = nullptr);
    ~OrvZuCategoryPanel() override;

    static constexpr int CategoryIdRole = 32;

    OrvListView *listView() const;
    OrvZuHeaderWidget *headerWidget() const;
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);

    // Whether rows show their count (role 33); applies when the rows are
    // next laid out.
    void setCounterEnabled(bool enabled);
    bool isCounterEnabled() const;
    void setSkipSeparators(bool skip);
    bool skipSeparators() const;
    // The lines a row gives its name (1 by default): a longer name wraps at
    // its word ends before it is elided. Every row takes the lines.
    void setNameLineCount(int lines);
    int nameLineCount() const;

    void enableAlphabeticSelector();
    OrvCenteredItemView *alphabeticSelector() const;
    void stickAlphabeticSelectorToCategory(int categoryId);
    void setAlphabeticSelectorVisible(bool visible);
    // Shown: enabled, made visible and stuck to the current category.
    bool isAlphabeticSelectorShown() const;
    // The width that shows every category name whole beside its counter
    // (and the letters, while shown), margins included.
    int widthForNames() const;

Q_SIGNALS:
    void currentChanged(const QModelIndex &current);
    void alphabeticCategorySelected(const QModelIndex &letter);
    // The names, their counters or the letters' column changed.
    void widthForNamesChanged();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContents();
    void updateAlphabeticSelector();

    OrvZuHeaderWidget *m_header;
    OrvListView *m_list;
    OrvCompoundRender *m_render;
    OrvCenteredItemView *m_alphabet = nullptr;
    QList<QMetaObject::Connection> m_modelConnections;
    int m_alphabetCategory = -1;
    bool m_alphabetVisible = false;
    int m_nameLines = 1;
    bool m_counter = true;
    bool m_skipSeparators = false;
};

#endif // ORVZUCATEGORYPANEL_H
