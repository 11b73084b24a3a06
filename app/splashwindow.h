#pragma once
// frmSplash: the program's name, version and credit, shown at start-up. It
// unloads itself after three seconds, or at once on a typed key or a click
// on the frame or any of its pictures and labels.

#include "platform/form.h"

class Timer;
struct Services;

class SplashWindow : public Form {
    Q_OBJECT
public:
    explicit SplashWindow(Services &services, QWidget *parent = nullptr);

Q_SIGNALS:
    // Once, when the window goes away.
    void unloaded();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Form_Load();
    void Form_KeyPress(const QString &text);
    void Form_Unload();
    void Frame1_Click();
    void imgLogo_Click();
    void lblCreator_Click();
    void lblPlatform_Click();
    void lblProductName_Click();
    void lblVersion_Click();
    void Timer1_Timer();

    Services &m_services;
    Timer *Timer1;
    bool m_unloaded = false;
};
