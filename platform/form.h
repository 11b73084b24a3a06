#pragma once
// A window of the program: a form with its controls, placed in twips. A child
// window's form lives inside a QMdiSubWindow of the main window's workspace;
// a top-level form is its own window. Left, top, width and height are those
// of the outer frame (title bar and borders included) and read back exactly
// as the program set them, until something else (the user) moves the window.

#include <QWidget>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QPushButton;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr);

    // Client area as laid out, in twips: every control fits inside it.
    void setClientSize(int widthTwips, int heightTwips);

    // Places this form in a new child window of the workspace with a fixed
    // border, a title bar and no control box or minimise/maximise buttons.
    QMdiSubWindow *openAsChild(QMdiArea *workspace);
    QMdiSubWindow *subWindow() const;

    float left() const;
    float top() const;
    float width() const;
    float height() const;
    void moveTo(float left, float top);
    void moveTo(float left, float top, float width, float height);

    // Enter anywhere in the form presses this button without moving the focus.
    void setDefaultButton(QPushButton *button) { m_defaultButton = button; }

    // The named control; a missing name is a programming error.
    template <class T> T *control(const QString &name) const
    {
        T *c = findChild<T *>(name);
        Q_ASSERT_X(c, "Form::control", qPrintable(name));
        return c;
    }

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    struct Placed {
        float left, top, width, height;
        QRect pixels;
    };
    QWidget *frameWidget() const;
    QRect framePixels() const;
    void setFramePixels(const QRect &r);
    float read(float Placed::*field, int pixels) const;

    std::optional<Placed> m_placed;
    QPushButton *m_defaultButton = nullptr;
};
