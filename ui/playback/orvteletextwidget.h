#ifndef ORVTELETEXTWIDGET_H
#define ORVTELETEXTWIDGET_H

#include <QtWidgets/QWidget>

#include <memory>

class OrvPlayer;
class OrvZuPlayerFacade;
class OrvTeletextWidgetPrivate;

// A transparent overlay that draws the subtitle box of one teletext page as
// the player renders it, scaled into the widget and kept at its bottom.
// The chosen page also goes to the player facade, which tells the player.
class OrvTeletextWidget : public QWidget
{
    Q_OBJECT
public:
    // The player is not owned and may be null (nothing is then drawn).
    explicit OrvTeletextWidget(OrvPlayer *player, QWidget *parent = nullptr);
    ~OrvTeletextWidget() override;

    // The page as one to three hexadecimal digits (magazine digit, then two
    // page digits, as in "888"); empty for none. Any other text means no
    // page and is logged as a warning.
    void setTeletextPage(const QString &text);
    // -1 when no page is chosen.
    int magazine() const;
    int page() const;

    // Not owned; null (the default) asks the application's services for
    // the program's facade each time.
    void setPlayerFacade(OrvZuPlayerFacade *facade);

public Q_SLOTS:
    void onTeletextPageUpdated(int magazine, int number);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<OrvTeletextWidgetPrivate> d;
};

#endif // ORVTELETEXTWIDGET_H
