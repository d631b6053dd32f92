// The floor of the program's start-up: a bare QApplication, linked with the
// program's libraries, showing one widget at the program's size. It logs
// "floor shown" once the widget has painted, as the program logs its load
// states, and runs on until it is stopped, so that its memory can be read.

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

class FloorWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        if (m_shown)
            return;
        m_shown = true;
        std::fprintf(stderr, "floor shown\n");
        std::fflush(stderr);
    }

private:
    bool m_shown = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FloorWidget widget;
    widget.resize(1280, 720);
    widget.show();
    return app.exec();
}
