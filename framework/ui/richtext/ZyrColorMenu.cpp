/*
 * Fills a popup with one command per text colour, each with a painted sample as its icon.
 * ColorOfItem turns a command id into its colour both for the sample and for the format bar, so
 * the text gets the colour the menu showed.
 */
#include "framework/ui/richtext/ZyrColorMenu.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The system's stock default palette: its sixteen standard colours and four further entries.
const QRgb kDefaultPalette[20] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),   qRgb(0, 0, 128),
    qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192), qRgb(192, 220, 192), qRgb(166, 202, 240),
    qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
};

// The palette entry of each named colour, in the order of the commands.
const int kPaletteEntry[16] = {0, 1, 2, 3, 4, 5, 6, 12, 7, 13, 14, 15, 16, 17, 18, 19};

// The pen adds one pixel to each dimension, so the 39 by 11 rectangle covers 40 by 12 and just
// fits below the two transparent rows at the top.
QIcon Sample(const QColor& color)
{
    QPixmap pixmap(40, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.setBrush(color);
    painter.drawRect(0, 2, 39, 11);
    return QIcon(pixmap);
}

} // namespace

CZyrColorMenu::CZyrColorMenu(QObject* receiver, QWidget* parent) : QMenu(parent)
{
    for (int nId = kCmdColorFirst; nId <= kCmdColorAuto; ++nId) {
        QAction* action = ZyrCommandAction(this, nId, ZyrUiString(nId), receiver);
        action->setIcon(Sample(ColorOfItem(nId)));
        addAction(action);
    }
}

QColor CZyrColorMenu::ColorOfItem(int nId)
{
    // Index 7 leads to entry 12, the darker grey (128, 128, 128), and index 8 to entry 7, the
    // lighter one. Entries 8 to 11 belong to no command.
    const int index = nId - kCmdColorFirst;
    if (index >= 0 && index < 16)
        return QColor(kDefaultPalette[kPaletteEntry[index]]);
    // Each id outside the sixteen ends here, and the palette is asked at every call rather than
    // remembered.
    return QApplication::palette().color(QPalette::WindowText);
}
