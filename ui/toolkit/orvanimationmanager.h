#ifndef ORVANIMATIONMANAGER_H
#define ORVANIMATIONMANAGER_H

#include <memory>

class OrvFadeEffect;
class QWidget;

// The program's one shared fade effect; the window given to
// setParentWindow() owns it.
class OrvAnimationManager
{
public:
    OrvAnimationManager();
    ~OrvAnimationManager();

    void setParentWindow(QWidget *window);
    // Fades the widget out when visible, in when hidden, over 300 ms.
    void startFadeEffect(QWidget *widget);
    OrvFadeEffect *fadeEffect() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVANIMATIONMANAGER_H
