#pragma once
// frmSplash: the program's name, version and credit, shown at start-up. It
// unloads itself after three seconds, or at once on a typed key or a click
// on the frame or any of its pictures and labels; a close from the window
// manager unloads it too. Its unloading opens the main window, which
// listens for unloaded().

#include "ui/form.h"

class Timer;
struct Services;

class SplashWindow : public Form {
    Q_OBJECT
public:
    explicit SplashWindow(Services &services, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The title and version written in, and the three seconds started.
    void fillIn();

    Services &m_services;
    Timer *m_closeTimer;
};
