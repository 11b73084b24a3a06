#pragma once
// A window of the program: a form with its controls, placed in twips. A child
// window's form lives inside a QMdiSubWindow of the main window's workspace;
// a top-level form is its own window. The twips figures are those of the
// outer frame (title bar and borders included) and read back exactly as the
// program set them, until something else (the player) moves the window; the
// pixel geometry of QWidget stays what it always is.
//
// Every window leaves the same way: unload() stops its timers once, says so
// through unloaded() and discards it. A close from the window manager
// (Alt+F4, a close box) runs the window's own way out, closeRequested(),
// which unloads it unless the window says otherwise.

#include <QPointer>
#include <QWidget>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class Screen;

// How a child window is framed.
struct ChildFrame {
    enum Border { Fixed, Sizable } border = Fixed;
    bool titleBar = true; // none: a window with no caption and no control box
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr);

    // Client area as laid out, in twips: every control fits inside it.
    void setClientSize(int widthTwips, int heightTwips);
    // A larger client area, when a control grew to show its content whole;
    // the child window around it grows along.
    void setClientPixels(const QSize &size);

    // Places this form in a new child window of the workspace, with a title
    // bar and no minimise or maximise buttons.
    QMdiSubWindow *openAsChild(QMdiArea *workspace, ChildFrame frame = {});
    QMdiSubWindow *subWindow() const;
    // Makes this form a window of its own, its owner's: a title bar, no
    // minimise or maximise button, and a close box only when asked for.
    // Such a window stays in front of its owner, unless it may go behind it.
    enum class Stacking { InFront, MayGoBehind };
    void standAlone(bool closeBox = false, Stacking stacking = Stacking::InFront);
    // The child window, or this form when it stands on its own.
    QWidget *frameWidget() const;
    // Shows or hides the window as a whole (its child window for a child).
    void showWindow();
    void hideWindow();

    float leftTwips() const;
    float topTwips() const;
    float widthTwips() const;
    float heightTwips() const;
    void moveTwips(float left, float top);
    void moveTwips(float left, float top, float width, float height);
    // In the middle of the screen, as its whole size in twips says.
    void centreOn(const Screen &screen);

    // Enter anywhere in the form presses this button without moving the
    // focus; the button looks like the default one.
    void setDefaultButton(QPushButton *button);
    // Escape anywhere in the form presses this button, as a dialog's Cancel,
    // without moving the focus.
    void setCancelButton(QPushButton *button);

    // Stops every timer of the window, closes the window (its child window
    // for a child), which Qt then deletes, and emits unloaded(). A second
    // call does nothing.
    void unload();
    // From the first moment of its unload on, even before Qt deletes it.
    bool isUnloaded() const { return m_unloaded; }

    // The control of that name. Not exactly one such control is a
    // programming error, reported in every build.
    template <class T> T *control(const QString &name) const
    {
        const QList<T *> found = findChildren<T *>(name);
        if (found.size() != 1)
            missingControl(name, found.size());
        return found.constFirst();
    }

Q_SIGNALS:
    // Once, as the window unloads.
    void unloaded();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    // What a close from outside (the window manager, a close box) does: the
    // window's own way out. It unloads the window unless overridden; a window
    // that only hides or asks first leaves itself loaded.
    virtual void closeRequested() { unload(); }

private:
    [[noreturn]] void missingControl(const QString &name, qsizetype found) const;
    struct Placed {
        float left, top, width, height;
        QRect pixels;
    };
    QRect framePixels() const;
    void setFramePixels(const QRect &r);
    float read(float Placed::*field, int pixels, int placedPixels) const;

    std::optional<Placed> m_placed;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_unloaded = false;
};

// A window for as long as it is loaded: null once it has unloaded, even
// while Qt has yet to delete it.
template <class T> class Loaded {
public:
    Loaded() = default;
    Loaded(T *w) : m_window(w) {}
    Loaded &operator=(T *w)
    {
        m_window = w;
        return *this;
    }
    T *get() const { return m_window && !m_window->isUnloaded() ? m_window.data() : nullptr; }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }

private:
    QPointer<T> m_window;
};
