// Makes the help pictures from the program's own windows. Each picture
// opens the real windows offscreen in a fixed state (scripted dice, a fixed
// time, menus opened), grabs them, paints a frame and caption for each
// top-level window (the offscreen platform draws none), and adds an
// underlined title and boxed callouts joined by lines to the parts they
// explain. Each line finds a way to its part that crosses no other
// control's text: straight where it can, else with one bend. Beside each
// picture it writes where its title, callouts, lines and the controls shown
// went, so that a test can check them against the page that shows the
// picture.
//
//   helppictures OUTDIR [LANGUAGE]
//
// LANGUAGE, a locale name such as de, makes them from the windows in that
// language; en or none, as designed.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStyleFactory>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/mainwindow.h"
#include "help/callouts.h"
#include "help/pages.h"
#include "platform/appicon.h"
#include "ui/listbox.h"
#include "platform/twips.h"
#include "fakes/fakeservices.h"
#include "translations/translations.h"

namespace {

QString outDir;

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "helppictures: %s\n", qPrintable(what));
    std::exit(1);
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The program's windows on fake services: a fixed time, scripted dice.
struct Program {
    FakeServices fakes;
    MainWindow main{fakes.services};
    Program()
    {
        fakes.clock.set(QDateTime(QDate(2026, 12, 12), QTime(21, 5, 7)));
        main.open();
        settle();
    }
    template <class T = QWidget> T *in(QWidget *window, const char *name) const
    {
        auto *c = window->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            fail(QStringLiteral("no control named %1").arg(QLatin1String(name)));
        return c;
    }
    template <class T = QWidget> T *roller(const char *name) const { return in<T>(main.rollerWindow(), name); }
    void type(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        settle();
    }
    void roll(int sides, std::initializer_list<int> faces)
    {
        fakes.random.queueFaces(sides, faces);
        main.rollerWindow()->roll();
        settle();
        if (!fakes.dialogs.asked.isEmpty())
            fail(QStringLiteral("the roll asked: ") + fakes.dialogs.asked.first().text);
    }
    void trigger(const char *item)
    {
        main.findChild<QAction *>(QString::fromLatin1(item))->trigger();
        settle();
    }
};

// A top-level window as a desktop shows it: a border and a title bar with
// the window's icon and caption, the same in every picture.
QImage framed(QWidget *w, const QString &caption, const QIcon &icon)
{
    const QImage client = w->grab().toImage();
    constexpr int bar = 22;
    QImage out(client.width() + 2, client.height() + bar + 2, QImage::Format_RGB32);
    QPainter p(&out);
    p.fillRect(out.rect(), QColor(40, 70, 120));
    QLinearGradient g(0, 1, 0, bar);
    g.setColorAt(0, QColor(70, 120, 190));
    g.setColorAt(1, QColor(40, 85, 150));
    p.fillRect(QRect(1, 1, out.width() - 2, bar), g);
    int x = 5;
    if (!icon.isNull()) {
        p.drawPixmap(x, 4, icon.pixmap(16, 16));
        x += 21;
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(x, 1, out.width() - x - 24, bar), Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.drawImage(1, bar + 1, client);
    return out;
}

// A picture: its image, and where its title and callouts went.
class Picture {
public:
    Picture(const char *file, QSize size, QColor background = QColor(246, 244, 236))
        : m_file(QString::fromLatin1(file)), m_image(size, QImage::Format_RGB32), m_painter(&m_image)
    {
        // Lines keep within the part of the picture its page shows, and
        // clear of the page's label.
        for (const help::PageRow &row : help::pages)
            if (m_file == QLatin1String(row.file)) {
                m_bounds = QRect(1, 1, twips::toPixels(row.width) - 2, twips::toPixels(row.height) - 2)
                               .intersected(QRect(QPoint(0, 0), size));
                // A label that sizes itself may come out wider than laid out.
                m_obstacles.append(QRect(twips::toPixels(row.labelLeft) - 20, twips::toPixels(row.labelTop),
                                         twips::toPixels(row.labelWidth) + 40, twips::toPixels(row.labelHeight)));
            }
        m_image.fill(background);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        m_calloutFont = QFont(QStringLiteral("Liberation Sans"));
        m_calloutFont.setPixelSize(12);
    }

    // What the picture says of `part`, from the table a page reads too.
    QString say(const char *part)
    {
        const QString text = help::calloutText(m_file.toLatin1().constData(), part);
        if (text.isEmpty())
            fail(QStringLiteral("%1 says nothing of %2").arg(m_file, QLatin1String(part)));
        m_said.insert(QLatin1String(part));
        return text;
    }

    void title(const QString &text, QPoint at)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(24);
        f.setBold(true);
        f.setUnderline(true);
        m_painter.setFont(f);
        m_painter.setPen(QColor(20, 20, 60));
        const QRect r = QFontMetrics(f).boundingRect(text).translated(at - QFontMetrics(f).boundingRect(text).topLeft());
        m_painter.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
        m_obstacles.append(r);
        m_log << QStringLiteral("title %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    void image(const QImage &img, QPoint at, qreal scale = 1)
    {
        const QRect r(at, (QSizeF(img.size()) * scale).toSize());
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1);
        m_painter.drawImage(r, img);
        m_painter.setPen(QColor(120, 120, 120));
        m_painter.setBrush(Qt::NoBrush);
        m_log << QStringLiteral("image %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // A callout to place in a column: its text and the part it explains.
    struct Note {
        QString text;
        QRect target;
    };

    // Boxes of `width` at `x`, between `top` and `bottom`, each as near as it
    // can be to the height of its target, in the targets' order.
    void column(int x, int width, int top, int bottom, std::vector<Note> notes)
    {
        std::stable_sort(notes.begin(), notes.end(),
                         [](const Note &a, const Note &b) { return a.target.center().y() < b.target.center().y(); });
        constexpr int gap = 8;
        std::vector<QRect> boxes;
        int y = top;
        for (const Note &n : notes) {
            const int h = boxHeight(n.text, width);
            y = std::max(y, n.target.center().y() - h / 2);
            boxes.emplace_back(x, y, width, h);
            y += h + gap;
        }
        // Too low: the column moves up as far as its top allows.
        const int over = boxes.empty() ? 0 : boxes.back().bottom() + 1 - bottom;
        for (int i = int(boxes.size()) - 1, shift = over; i >= 0 && shift > 0; --i) {
            const int room = i == 0 ? boxes[0].top() - top : boxes[size_t(i)].top() - boxes[size_t(i) - 1].bottom() - 1 - gap;
            boxes[size_t(i)].translate(0, -shift);
            shift -= std::max(0, room);
            for (size_t j = size_t(i) + 1; j < boxes.size(); ++j)
                if (boxes[j].top() < boxes[j - 1].bottom() + 1 + gap)
                    boxes[j].moveTop(boxes[j - 1].bottom() + 1 + gap);
        }
        m_obstacles.append({boxes.begin(), boxes.end()});
        for (size_t i = 0; i < notes.size(); ++i)
            callout(notes[i].text, boxes[i], notes[i].target);
    }

    // A window or menu drawn over what lies under it: the controls hidden
    // under it, registered after it, are not shown.
    void cover(const QRect &r) { m_covers.append(r); }

    // A control shown in the picture, by its name: no line but its own
    // crosses it. A text it shows is written down too, to be checked
    // against what the program shows in the picture's language.
    void control(const QString &name, const QRect &r, const QString &text = {})
    {
        for (const QRect &c : m_covers)
            if (c.contains(r))
                return;
        m_controls.append({name, r});
        m_log << QStringLiteral("control %1 %2 %3 %4 %5").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(name);
        if (!text.isEmpty())
            m_log << QStringLiteral("shows %1 %2").arg(name, text);
    }

    // Every control of `window` that shows a text or takes one, where it
    // lands in the picture: `at` maps a widget of the window there. Of a
    // frame, only its caption counts; the lines may cross its border.
    void controlsOf(const QWidget *window, const std::function<QRect(const QWidget *)> &at)
    {
        for (const QWidget *c : window->findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || !c->isVisibleTo(window))
                continue;
            if (auto *g = qobject_cast<const QGroupBox *>(c)) {
                const QRect r = at(g);
                if (!g->title().isEmpty())
                    control(g->objectName(),
                            QRect(r.x(), r.y(), g->fontMetrics().horizontalAdvance(g->title()) + 16, g->fontMetrics().height()));
                continue;
            }
            if (auto *l = qobject_cast<const QLabel *>(c))
                control(l->objectName(), at(l), l->text());
            else if (auto *e = qobject_cast<const QLineEdit *>(c))
                control(e->objectName(), at(e), e->text());
            else if (qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QComboBox *>(c)
                     || qobject_cast<const ListBox *>(c))
                control(c->objectName(), at(c));
        }
    }

    // A callout whose line runs from its box to the part `target` of the
    // picture, ending just outside it: the dot hides nothing of the part.
    void callout(const QString &text, const QRect &box, const QRect &target)
    {
        QString name;
        QList<QRect> obstacles = m_obstacles;
        obstacles.removeOne(box);
        for (const auto &[n, r] : m_controls) {
            if (r == target && name.isEmpty())
                name = n;
            else
                obstacles.append(r);
        }
        const std::vector<QPoint> path = route(box, target, obstacles);
        if (path.empty())
            fail(QStringLiteral("no way for the line of \"%1\" in %2").arg(text, m_file));
        m_painter.setPen(QPen(QColor(150, 30, 30), 1.5));
        m_painter.setBrush(Qt::NoBrush);
        for (size_t i = 1; i < path.size(); ++i) {
            m_painter.drawLine(path[i - 1], path[i]);
            m_log << QStringLiteral("line %1 %2 %3 %4 %5")
                         .arg(path[i - 1].x()).arg(path[i - 1].y()).arg(path[i].x()).arg(path[i].y()).arg(name);
        }
        const QPoint end = path.back();
        m_painter.setBrush(QColor(150, 30, 30));
        m_painter.drawEllipse(QPointF(end), 3, 3);
        m_painter.setPen(QPen(QColor(90, 70, 20), 1));
        m_painter.setBrush(QColor(255, 250, 200));
        m_painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        m_painter.setPen(QColor(30, 30, 30));
        m_painter.setFont(m_calloutFont);
        m_painter.drawText(box.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        m_log << QStringLiteral("callout %1 %2 %3 %4 %5 %6 %7")
                     .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height()).arg(end.x()).arg(end.y()).arg(name);
    }

    void save()
    {
        for (const help::Callout &c : help::callouts)
            if (QLatin1String(c.picture) == m_file && !m_said.contains(QLatin1String(c.part)))
                fail(QStringLiteral("%1 does not show its %2 callout").arg(m_file, QLatin1String(c.part)));
        m_painter.end();
        const QImage rgb = m_image.convertToFormat(QImage::Format_RGB888); // 24-bit colour
        if (!rgb.save(outDir + u'/' + m_file))
            fail(QStringLiteral("cannot write ") + m_file);
        QFile log(outDir + u'/' + m_file + QStringLiteral(".callouts"));
        if (!log.open(QIODevice::WriteOnly | QIODevice::Text))
            fail(QStringLiteral("cannot write the callouts of ") + m_file);
        QTextStream(&log) << m_log.join(u'\n') << '\n';
    }

private:
    // Whether the segment from a to b misses every rectangle (with a pixel
    // to spare for the line's width) and stays within the bounds.
    bool clear(QPointF a, QPointF b, const QList<QRect> &obstacles) const
    {
        if (!m_bounds.contains(a.toPoint()) || !m_bounds.contains(b.toPoint()))
            return false;
        for (const QRect &o : obstacles) {
            const QRectF r = QRectF(o).adjusted(-1.5, -1.5, 1.5, 1.5);
            // Liang-Barsky: what is left of the segment inside r.
            double t0 = 0, t1 = 1;
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            const double p[4] = {-dx, dx, -dy, dy};
            const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
            bool inside = true;
            for (int i = 0; i < 4 && inside; ++i) {
                if (p[i] == 0) {
                    inside = q[i] >= 0;
                } else {
                    const double t = q[i] / p[i];
                    if (p[i] < 0)
                        t0 = std::max(t0, t);
                    else
                        t1 = std::min(t1, t);
                    inside = t0 <= t1;
                }
            }
            if (inside)
                return false;
        }
        return true;
    }

    // The shortest way from the box to just outside the target: straight,
    // else with one bend. Empty when there is none.
    std::vector<QPoint> route(const QRect &box, const QRect &t, const QList<QRect> &obstacles) const
    {
        // From the box's side that faces the target.
        std::vector<QPoint> starts, ends;
        const bool level = t.bottom() >= box.top() && t.top() <= box.bottom();
        for (int y = box.top() + 6; y <= box.bottom() - 6; y += 2)
            starts.emplace_back(t.center().x() < box.center().x() ? box.left() : box.right(), y);
        for (int x = box.left() + 10; x <= box.right() - 10 && !level; x += 6)
            starts.emplace_back(x, t.center().y() < box.center().y() ? box.top() : box.bottom());
        ends = {{t.left() - 3, t.center().y()}, {t.right() + 3, t.center().y()}, {t.center().x(), t.top() - 3},
                {t.center().x(), t.bottom() + 3}};
        const auto length = [](QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); };
        std::vector<QPoint> best;
        double shortest = 1e9;
        for (QPoint e : ends)
            for (QPoint s : starts)
                if (length(s, e) < shortest && clear(s, e, obstacles)) {
                    shortest = length(s, e);
                    best = {s, e};
                }
        if (!best.empty())
            return best;
        for (int y = m_bounds.top() + 4; y < m_bounds.bottom() - 4; y += 5)
            for (int x = m_bounds.left() + 4; x < m_bounds.right() - 4; x += 5) {
                const QPoint bend(x, y);
                for (QPoint e : ends) {
                    if (length(bend, e) >= shortest || !clear(bend, e, obstacles))
                        continue;
                    for (QPoint s : starts)
                        if (length(s, bend) + length(bend, e) < shortest && clear(s, bend, obstacles)) {
                            shortest = length(s, bend) + length(bend, e);
                            best = {s, bend, e};
                        }
                }
            }
        return best;
    }

    int boxHeight(const QString &text, int width) const
    {
        const QRect r = QFontMetrics(m_calloutFont).boundingRect(QRect(0, 0, width - 12, 1000),
                                                                 Qt::TextWordWrap, text);
        return r.height() + 10;
    }

    QString m_file;
    QImage m_image;
    QPainter m_painter;
    QFont m_calloutFont;
    QStringList m_log;
    QSet<QString> m_said;
    QRect m_bounds;
    QList<QRect> m_obstacles; // the title, the page's label, the callouts' boxes
    QList<std::pair<QString, QRect>> m_controls;
    QList<QRect> m_covers;
};

// Where a control lands in a picture, with its main window's image drawn at
// `origin` (frame and title bar included).
QRect at(const MainWindow &main, const QWidget *c, QPoint origin)
{
    return QRect(origin + QPoint(1, 23) + c->mapTo(&main, QPoint(0, 0)), c->size());
}

QRect atItem(const MainWindow &main, QPoint origin, const char *menu)
{
    const QAction *a = main.findChild<QAction *>(QString::fromLatin1(menu));
    const QRect r = main.menuBar()->actionGeometry(const_cast<QAction *>(a));
    return r.translated(origin + QPoint(1, 23) + main.menuBar()->mapTo(&main, QPoint(0, 0)));
}

// The controls of the main window's menu bar and of its child windows shown,
// with the main window's image drawn at `origin`.
void mainControls(Picture &pic, const MainWindow &main, QPoint origin)
{
    for (QAction *a : main.menuBar()->actions())
        if (a->isVisible())
            pic.control(a->objectName(), atItem(main, origin, qPrintable(a->objectName())));
    for (QMdiSubWindow *sub : qobject_cast<QMdiArea *>(main.centralWidget())->subWindowList())
        if (sub->isVisible())
            pic.controlsOf(sub->widget(), [&](const QWidget *c) { return at(main, c, origin); });
}

void mainPic()
{
    Program p;
    p.type(p.roller<QLineEdit>("txtDiceNum"), QStringLiteral("3"));
    p.type(p.roller<QLineEdit>("txtBonus"), QStringLiteral("+2"));
    p.roll(6, {4, 2, 5});
    const QImage win = framed(&p.main, p.main.windowTitle(), appIcon());
    Picture pic("mainpic.png", {880, 606});
    pic.title(pic.say("title"), {14, 10});
    const QPoint o(291, 120);
    pic.image(win, o);
    const MainWindow &m = p.main;
    mainControls(pic, m, o);
    pic.column(12, 268, 70, 590,
               {{pic.say("mnuAction"),
                 atItem(m, o, "mnuAction")},
                {pic.say("opt4"), at(m, p.roller("opt4"), o)},
                {pic.say("optOther"),
                 at(m, p.roller("optOther"), o)},
                {pic.say("txtDiceNum"), at(m, p.roller("txtDiceNum"), o)},
                {pic.say("chkSixes"),
                 at(m, p.roller("chkSixes"), o)},
                {pic.say("chkSuccess"),
                 at(m, p.roller("chkSuccess"), o)},
                {pic.say("cmdRoll"), at(m, p.roller("cmdRoll"), o)},
                {pic.say("cmdClrRes"),
                 at(m, p.roller("cmdClrRes"), o)}});
    pic.column(600, 268, 70, 590,
               {{pic.say("lstResults"), at(m, p.roller("lstResults"), o)},
                {pic.say("txtBonus"),
                 at(m, p.roller("txtBonus"), o)},
                {pic.say("txtTotal"),
                 at(m, p.roller("txtTotal"), o)},
                {pic.say("cmdClear"),
                 at(m, p.roller("cmdClear"), o)},
                {pic.say("cmdExit"), at(m, p.roller("cmdExit"), o)}});
    pic.save();
}

void mainMult()
{
    Program p;
    p.trigger("mnuMultiples");
    p.roller<QCheckBox>("chkDieSide_4")->setChecked(true);
    p.type(p.roller<QLineEdit>("txtDiceNum_4"), QStringLiteral("2"));
    p.roller<QCheckBox>("chkDieSide_20")->setChecked(true);
    p.type(p.roller<QLineEdit>("txtDiceNum_20"), QStringLiteral("1"));
    p.type(p.roller<QLineEdit>("txtBonus"), QStringLiteral("+1"));
    p.fakes.random.queueFaces(4, {3, 1});
    p.roll(20, {17});
    p.main.rollerWindow()->setFocus();
    settle();
    const QImage win = framed(&p.main, p.main.windowTitle(), appIcon());
    Picture pic("mainmult.png", {1024, 768});
    pic.title(pic.say("title"), {14, 10});
    const QPoint o(330, 100);
    pic.image(win, o);
    const MainWindow &m = p.main;
    mainControls(pic, m, o);
    pic.column(14, 300, 100, 660,
               {{pic.say("chkDieSide_4"),
                 at(m, p.roller("chkDieSide_4"), o)},
                {pic.say("txtOtherSide"),
                 at(m, p.roller("txtOtherSide"), o)},
                {pic.say("chkSixes"),
                 at(m, p.roller("chkSixes"), o)},
                {pic.say("txtBonus"), at(m, p.roller("txtBonus"), o)},
                {pic.say("cmdRoll"),
                 at(m, p.roller("cmdRoll"), o)},
                {pic.say("cmdClrRes"),
                 at(m, p.roller("cmdClrRes"), o)}});
    pic.column(o.x() + win.width() + 16, 1024 - 14 - (o.x() + win.width() + 16) - 70, 100, 660,
               {{pic.say("lstResults"),
                 at(m, p.roller("lstResults"), o)},
                {pic.say("txtTotal"),
                 at(m, p.roller("txtTotal"), o)},
                {pic.say("cmdClear"),
                 at(m, p.roller("cmdClear"), o)},
                {pic.say("cmdExit"), at(m, p.roller("cmdExit"), o)}});
    pic.save();
}

void successPic()
{
    Program p;
    p.roller<QCheckBox>("chkSuccess")->setChecked(true);
    settle();
    SuccessWindow *s = p.main.successWindow();
    p.type(p.in<QLineEdit>(s, "txtTargetNum"), QStringLiteral("4"));
    p.type(p.roller<QLineEdit>("txtDiceNum"), QStringLiteral("6"));
    p.roll(6, {1, 3, 4, 5, 6, 2});
    p.main.rollerWindow()->setFocus();
    settle();
    const QImage win = s->subWindow()->grab().toImage();
    Picture pic("successpic.png", {1024, 768});
    pic.title(pic.say("title"), {14, 10});
    const QPoint o(250, 100);
    pic.image(win, o);
    const auto there = [&](const char *name) {
        QWidget *c = p.in(s, name);
        return QRect(o + c->mapTo(s->subWindow(), QPoint(0, 0)), c->size());
    };
    pic.controlsOf(s, [&](const QWidget *c) { return QRect(o + c->mapTo(s->subWindow(), QPoint(0, 0)), c->size()); });
    pic.column(12, 226, 100, 515,
               {{pic.say("txtTargetNum"),
                 there("txtTargetNum")},
                {pic.say("optGreat"),
                 there("optGreat")},
                {pic.say("lstSuccess"), there("lstSuccess")}});
    pic.column(o.x() + win.width() + 14, 226, 100, 515,
               {{pic.say("lstFailure"), there("lstFailure")},
                {pic.say("txtSuccess"),
                 there("txtSuccess")}});
    pic.save();
}

// The menu of that name opened from the menu bar, grabbed; `offset` is
// where it stands against the main window's client area.
QImage openMenu(Program &p, const char *name, QPoint &offset)
{
    auto *menu = p.main.findChild<QMenu *>(QString::fromLatin1(name));
    p.main.menuBar()->setActiveAction(menu->menuAction());
    settle();
    if (!menu->isVisible())
        fail(QStringLiteral("the menu %1 did not open").arg(QLatin1String(name)));
    offset = menu->pos() - p.main.mapToGlobal(QPoint(0, 0));
    return menu->grab().toImage();
}

QRect atMenuItem(const QMenu *menu, const char *item, QPoint menuOrigin)
{
    const QAction *a = menu->findChild<QAction *>(QString::fromLatin1(item));
    return menu->actionGeometry(const_cast<QAction *>(a)).translated(menuOrigin);
}

// An open menu drawn at `menuOrigin` over the main window drawn at `origin`:
// its items, and the controls of the main window it leaves in sight.
void menuControls(Picture &pic, const MainWindow &main, QPoint origin, const QMenu *menu, const QImage &image,
                  QPoint menuOrigin)
{
    for (QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            pic.control(a->objectName(), menu->actionGeometry(a).translated(menuOrigin));
    pic.cover(QRect(menuOrigin, image.size()));
    mainControls(pic, main, origin);
}

void actionMenu()
{
    Program p;
    QPoint offset;
    const QImage menu = openMenu(p, "mnuAction", offset);
    const QImage win = framed(&p.main, p.main.windowTitle(), appIcon());
    const auto *m = p.main.findChild<QMenu *>(QStringLiteral("mnuAction"));
    Picture pic("actionmenu.png", {1024, 768}, Qt::white);
    pic.title(pic.say("title"), {14, 10});
    // The callouts left of the window, beside the open menu: their lines
    // cross nothing of the window on their way.
    const QPoint o(498 - win.width(), 92);
    pic.image(win, o);
    const QPoint mo = o + QPoint(1, 23) + offset;
    pic.image(menu, mo);
    menuControls(pic, p.main, o, m, menu, mo);
    pic.column(12, o.x() - 12 - 24, 92, 490,
               {{pic.say("mnuRoll"), atMenuItem(m, "mnuRoll", mo)},
                {pic.say("mnuClear"), atMenuItem(m, "mnuClear", mo)},
                {pic.say("mnuReset"), atMenuItem(m, "mnuReset", mo)},
                {pic.say("mnuExit"), atMenuItem(m, "mnuExit", mo)}});
    pic.save();
}

void optionMenu()
{
    QImage small;
    {
        Program q;
        q.roller<QCheckBox>("chkSuccess")->setChecked(true);
        q.trigger("mnuClock");
        q.trigger("mnuSnap");
        q.fakes.timers.fire(QStringLiteral("Timer1")); // the clock shows the time
        q.main.rollerWindow()->setFocus();
        settle();
        small = framed(&q.main, q.main.windowTitle(), appIcon());
    }
    Program p;
    QPoint offset;
    const QImage menu = openMenu(p, "mnuOptions", offset);
    const QImage win = framed(&p.main, p.main.windowTitle(), appIcon());
    const auto *m = p.main.findChild<QMenu *>(QStringLiteral("mnuOptions"));
    Picture pic("optionmenu.png", {1024, 768});
    pic.title(pic.say("title"), {14, 10});
    const QPoint o(14, 80); // under the page's label
    pic.image(win, o);
    const QPoint mo = o + QPoint(1, 23) + offset;
    pic.image(menu, mo);
    menuControls(pic, p.main, o, m, menu, mo);
    // The snapped windows at a size that reads, beside the menu and above
    // the part of the page a laptop's screen leaves out.
    const qreal scale = 0.8;
    const QSize shown = (QSizeF(small.size()) * scale).toSize();
    const QPoint so(852 - shown.width(), 612 - shown.height());
    pic.image(small, so, scale);
    const int x = std::max(mo.x() + menu.width() + 30, o.x() + win.width() + 14);
    pic.column(x, 852 - x, 60, so.y() - 12,
               {{pic.say("mnuSingle"),
                 atMenuItem(m, "mnuSingle", mo)},
                {pic.say("mnuMultiples"),
                 atMenuItem(m, "mnuMultiples", mo)},
                {pic.say("mnuSnap"),
                 atMenuItem(m, "mnuSnap", mo)},
                {pic.say("mnuClock"),
                 atMenuItem(m, "mnuClock", mo)}});
    pic.column(o.x(), so.x() - 30 - o.x(), o.y() + win.height() + 24, 612,
               {{pic.say("snapped"),
                 QRect(so, shown)}});
    pic.save();
}

void clockPic()
{
    Program p;
    p.trigger("mnuClock");
    p.fakes.timers.fire(QStringLiteral("Timer1")); // the caption shows the time
    p.trigger("mnuAlarm");
    AlarmDialog *d = p.main.alarmDialog();
    auto *message = p.in<QLineEdit>(d, "txtMessage");
    //: A sample alarm message, shown typed into Alarm Set in the clock's help picture: it must fit the box.
    message->setText(QCoreApplication::translate("helppictures", "Dinner is ready"));
    const QMargins m = message->textMargins();
    if (message->fontMetrics().horizontalAdvance(message->text())
        > message->contentsRect().width() - m.left() - m.right() - 4)
        fail(QStringLiteral("the sample message \"%1\" does not fit its box").arg(message->text()));
    if (QWidget *focused = d->focusWidget()) // no text cursor in the picture
        focused->clearFocus();
    settle();
    p.main.rollerWindow()->setFocus();
    settle();
    const QImage win = framed(&p.main, p.main.windowTitle(), appIcon());
    const QImage dialog = framed(d, d->windowTitle(), QIcon());
    Picture pic("clock.png", {1024, 768});
    pic.title(pic.say("title"), {14, 10});
    const QPoint o(12, 92);
    pic.image(win, o);
    ClockWindow *c = p.main.clockWindow();
    // The dialog stands over the roller, as it does over the main window;
    // the clock under the roller and the Alarm menu stay in sight.
    const QPoint dOrigin(170, 196);
    pic.image(dialog, dOrigin);
    const auto there = [&](const char *name) {
        QWidget *w = p.in(d, name);
        return QRect(dOrigin + QPoint(1, 23) + w->mapTo(d, QPoint(0, 0)), w->size());
    };
    pic.controlsOf(d, [&](const QWidget *w) { return QRect(dOrigin + QPoint(1, 23) + w->mapTo(d, QPoint(0, 0)), w->size()); });
    pic.cover(QRect(dOrigin, dialog.size()));
    mainControls(pic, p.main, o);
    const int x = dOrigin.x() + dialog.width() + 16;
    pic.column(x, 704 - x, 92, 650,
               {{pic.say("mnuAlarm"),
                 atItem(p.main, o, "mnuAlarm")},
                {pic.say("cboMins"), there("cboMins")},
                {pic.say("lblTime"), there("lblTime")},
                {pic.say("txtMessage"),
                 there("txtMessage")},
                {pic.say("cmdOk"), there("cmdOk")},
                {pic.say("cmdCancel"), there("cmdCancel")},
                {pic.say("clock"), at(p.main, p.in(c, "lblTime"), o)}});
    pic.save();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: helppictures OUTDIR [LANGUAGE]\n");
        return 2;
    }
    QApplication app(argc, argv);
    // The same look on every machine: the style's own palette, no theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    if (argc == 3 && QLatin1String(argv[2]) != QLatin1String("en")) {
        const QLocale locale(QString::fromLatin1(argv[2]));
        installTranslations(locale);
        // The weekday and the designators of the clock, as a player of that
        // language sees them.
        QLocale::setDefault(locale);
        // The pages look for the pictures where the translation says.
        if (help::pictureLanguage() != QLatin1String(argv[2]))
            fail(QStringLiteral("no translation into %1").arg(QLatin1String(argv[2])));
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    mainPic();
    mainMult();
    successPic();
    actionMenu();
    optionMenu();
    clockPic();
    return 0;
}
