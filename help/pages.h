#pragma once
// The help picture pages, one row each: the page's place and size as laid
// out (twips), the picture it shows and the label over it. No widgets: the
// page window, the picture maker and the tests read the same rows.

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <array>

namespace help {

// Where players write to; an address of the reserved example.org domain.
inline const QString contactAddress = QStringLiteral("cubeteer@example.org");

struct PageRow {
    const char *name;   // the page's window, frmMainPic say
    const char *button; // the help window's button that opens it
    int left, top, width, height; // twips, as laid out
    QSize picture;                // pixels
    const char *file;             // the picture's file name
    const char *label;            // the label's name
    const char *text;
    int labelLeft, labelTop, labelWidth, labelHeight; // twips
    const char *labelFont;        // null: the window's own
    bool labelCentred;
    bool labelSizesToText;
    bool whiteBackground;         // the page around the picture
};

inline constexpr const char *clickText = QT_TRANSLATE_NOOP("help", "Click anywhere on the picture to return to the help menu.");

inline constexpr std::array<PageRow, 6> pages{{
    {"frmMainPic", "cmdMainPic", 270, 780, 13185, 8955, {880, 606}, "mainpic.png", "Label1",
     QT_TRANSLATE_NOOP("help", "Click anywhere on the picture to return to the help menu"), 4200, 720, 4050, 210, "Arial,8.25", false, true,
     false},
    {"frmMainMult", "cmdMainMult", 75, 945, 14445, 10095, {1024, 768}, "mainmult.png", "Label1", clickText, 5400,
     1200, 4005, 195, nullptr, false, true, false},
    {"frmSuccessPic", "cmdSuccess", 15, 1920, 10800, 7845, {1024, 768}, "successpic.png", "lblClick", clickText, 3240,
     840, 4095, 255, nullptr, false, false, false},
    {"frmActionMenu", "cmdAction", 510, 1125, 7695, 7500, {1024, 768}, "actionmenu.png", "lbl1", clickText, 1680, 960,
     4005, 195, nullptr, false, true, true},
    {"frmOptionMenu", "cmdOptions", 795, 75, 13020, 11295, {1024, 768}, "optionmenu.png", "lblClick", clickText, 4200,
     840, 4095, 255, nullptr, false, false, false},
    {"frmClock", "cmdClock", 855, 1305, 10725, 9870, {1024, 768}, "clock.png", "lblReturn", clickText, 3120, 960,
     4125, 195, nullptr, true, true, false},
}};

// The language of the help pictures for the texts in use: the folder under
// :/help that holds the pictures made in it. The designed pictures, "en",
// lie right in :/help.
inline QString pictureLanguage()
{
    return QCoreApplication::translate("help", "en", "the language of the help pictures: de for German");
}

// The row of the page of that name; null when there is none.
const PageRow *page(const QString &name);

} // namespace help
