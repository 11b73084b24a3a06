// Writes an image out as PNG through Qt's own readers: the menus' 32 px icon
// comes from the very XPM the program's windows show.
//   xpm2png <in.xpm> <out.png>

#include <QImage>
#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QImage image(QString::fromLocal8Bit(argv[1]));
    return !image.isNull() && image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
