#ifndef ZU_PROMOCODEWINDOW_H
#define ZU_PROMOCODEWINDOW_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvLineEdit;
class QLabel;

namespace Zu {

class PromoCodeWindowPrivate;

// The promo-code window: a header, a text, the code line (ten characters,
// shown on the entry page only) and a row of standard buttons. ACTIVATE is
// enabled exactly when the code is complete, and the tenth character moves
// the focus to the buttons. Up and Down move between the line and the
// buttons; Home and Back are left to the shell's key routing. Texts are
// shown as plain text.
class PromoCodeWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString code READ code)
public:
    enum Mode {
        EntryMode = 0,
        InfoMode = 1,
        ResultMode = 2
    };
    Q_ENUM(Mode)

    static constexpr int CodeLength = 10;

    explicit PromoCodeWindow(QWidget *parent = nullptr);
    ~PromoCodeWindow() override;

    QString code() const;
    // The code line only in EntryMode, emptied when that mode is entered;
    // the focus goes to the line in EntryMode unless the code is complete,
    // else to the buttons.
    void setMode(Mode mode);
    Mode mode() const;
    void setText(const QString &text);
    QString text() const;
    void setHeader(const QString &text);
    QString header() const;
    void setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    void setButtonEnabled(OrvZuStandardButtons::StandardButton button, bool enabled);

    OrvLineEdit *codeEdit() const;
    OrvButtonBox *buttonBox() const;

public Q_SLOTS:
    void onCodeChanged(const QString &text);

Q_SIGNALS:
    void buttonPressed(int id, const QVariant &userData);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(PromoCodeWindow)
    std::unique_ptr<PromoCodeWindowPrivate> d;
};

} // namespace Zu

#endif // ZU_PROMOCODEWINDOW_H
