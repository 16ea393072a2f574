/*
 * Paints the map window's cursors and tool bar icons at run time instead of loading image files. A
 * cursor or command id selects a drawing routine, Picture runs it on a transparent pixmap, and the
 * result is wrapped as a cursor with a hot spot or as an icon. The magnifier, pointer, question
 * mark and insert figures take a position or size, so one drawing serves both the 32 pixel cursors
 * and the small buttons. QPixmap needs a running QGuiApplication, so neither lookup may be called
 * before it exists.
 */
#include "mapengine/view/mapwindow/MapToolImages.h"

#include "mapengine/view/mapwindow/ZyrMapViewIds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Painter = std::function<void(QPainter&)>;

const QColor kInk(30, 30, 30);
const QColor kBlue(40, 90, 170);
const QColor kGreen(46, 139, 87);
const QColor kArea(120, 170, 220);
// Where an insert cursor shows the point it inserts.
constexpr QPoint kInsertTip(8, 20);

QPixmap Picture(QSize size, const Painter& paint)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content; without the fill, garbage would show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The routine runs before Picture returns, so callers may pass lambdas that capture their own
    // parameters by reference.
    paint(painter);
    return pixmap;
}

// A lens at the centre with the radius, its handle to the lower right, and the mark inside.
void Magnifier(QPainter& p, QPointF centre, qreal radius, const std::function<void(QPainter&)>& mark)
{
    p.setPen(QPen(kInk, radius / 3, Qt::SolidLine, Qt::RoundCap));
    // 0.7 is about the cosine of 45 degrees, which starts the handle on the rim. The lens is
    // painted after it and covers the inner end.
    const QPointF handle = centre + QPointF(radius * 0.7, radius * 0.7);
    p.drawLine(handle, handle + QPointF(radius * 0.9, radius * 0.9));
    p.setPen(QPen(kInk, radius / 5));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(centre, radius, radius);
    p.save();
    p.translate(centre);
    // Marks are drawn for a lens of radius 5 around the origin. At radius 8 the factor is 1.6, so
    // an arm of 3 units becomes 4.8 pixels; at radius 5 it stays 3.
    p.scale(radius / 5, radius / 5);
    mark(p);
    p.restore();
}

// Works around the origin, as Minus and Frame do, and so depends on the translation and scale that
// Magnifier sets up.
void Plus(QPainter& p)
{
    p.setPen(QPen(kBlue, 1.6));
    p.drawLine(QPointF(-3, 0), QPointF(3, 0));
    p.drawLine(QPointF(0, -3), QPointF(0, 3));
}

void Minus(QPainter& p)
{
    p.setPen(QPen(kBlue, 1.6));
    p.drawLine(QPointF(-3, 0), QPointF(3, 0));
}

void Frame(QPainter& p)
{
    p.setPen(QPen(kBlue, 1.0, Qt::DashLine));
    // The lens brush is still set at this point and would fill the rectangle a second time.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-3, -2.5, 6, 5));
}

void Question(QPainter& p, QRectF box)
{
    p.setPen(QPen(kBlue.darker(120), 0.8));
    p.setBrush(kBlue);
    p.drawEllipse(box);
    QFont font = p.font();
    // The digit height follows the circle: a box of 12 gives 9 pixels and a box of 13 gives 10, as
    // the fraction is cut off.
    font.setPixelSize(int(box.height() * 0.8));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

void Pointer(QPainter& p, QPointF tip, qreal size)
{
    QPainterPath path;
    // The tip is the first vertex, so a cursor can use the same point as its hot spot. The outline
    // runs down the left edge, round the tail and back along the right side.
    path.moveTo(tip);
    path.lineTo(tip + QPointF(0, size));
    path.lineTo(tip + QPointF(size * 0.28, size * 0.75));
    path.lineTo(tip + QPointF(size * 0.5, size * 1.05));
    path.lineTo(tip + QPointF(size * 0.62, size * 0.98));
    path.lineTo(tip + QPointF(size * 0.42, size * 0.68));
    path.lineTo(tip + QPointF(size * 0.75, size * 0.68));
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void Hand(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    // The fingers start 3.6 apart, at 8.5, 12.1, 15.7 and 19.3. The outer two begin 3 pixels lower
    // than the middle ones.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(8.5 + i * 3.6, 4 + (i == 0 || i == 3 ? 3 : 0), 3.4, 13), 1.7, 1.7);
    p.drawRoundedRect(QRectF(2.5, 13, 9, 3.6), 1.8, 1.8);
    p.setPen(Qt::NoPen);
    // This borderless white block wipes out the lower finger outlines, so that fingers and palm
    // look like one shape. The palm's path is left open at the top for the same reason.
    p.drawRect(QRectF(9, 14, 13.5, 4));
    p.setPen(QPen(Qt::black, 1.2));
    QPainterPath palm;
    palm.moveTo(8.5, 14);
    palm.lineTo(8.5, 21);
    palm.quadTo(10, 26, 15, 26);
    palm.quadTo(22.9, 26, 22.9, 19);
    palm.lineTo(22.9, 14);
    p.drawPath(palm);
}

// The figures of the insert tools, in a box of the size at the origin.
void Figure(QPainter& p, int mode, qreal size)
{
    // The figures use a grid of 16 units: a button passes 16 and gets factor 1, a cursor passes 14
    // and gets 0.875.
    const qreal k = size / 16;
    p.save();
    p.scale(k, k);
    switch (mode) {
    case 5:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(8, 7.5), 3.5, 3.5);
        break;
    case 6: {
        const QPointF points[] = {{1.5, 12.5}, {5.5, 4.5}, {10, 10}, {14.5, 2.5}};
        p.setPen(QPen(kBlue, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(points, 4);
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(Qt::white);
        for (const QPointF& point : points)
            p.drawRect(QRectF(point - QPointF(1.2, 1.2), QSizeF(2.4, 2.4)));
        break;
    }
    case 7: {
        const QPointF points[] = {{1.5, 9}, {5, 2}, {14, 3.5}, {12, 13}, {6, 11}};
        p.setPen(QPen(kBlue.darker(130), 1.1));
        p.setBrush(kArea);
        p.drawPolygon(points, 5);
        break;
    }
    case 8:
        p.setPen(QPen(kBlue.darker(130), 1.1));
        p.setBrush(kArea);
        p.drawEllipse(QRectF(1.5, 3, 13, 9));
        break;
    default:
        break;
    }
    p.restore();
}

// A triangle pointing at the angle (0 right, 90 down), and a second one behind it for a page.
void Arrow(QPainter& p, qreal angle, bool page)
{
    p.save();
    p.translate(8, 7.5);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    for (int i = 0; i < (page ? 2 : 1); ++i) {
        // For a page the triangles have their tips at 5 and 0 and their bases at -1 and -6; a
        // single one reaches from -2 to 4. Rotation then turns them about the button's centre.
        const qreal shift = page ? 3.0 - i * 5.0 : 2.0;
        QPainterPath path;
        path.moveTo(shift + 2, 0);
        path.lineTo(shift - 4, -5);
        path.lineTo(shift - 4, 5);
        path.closeSubpath();
        p.drawPath(path);
    }
    p.restore();
}

void Globe(QPainter& p)
{
    p.setPen(QPen(kBlue.darker(130), 1));
    p.setBrush(QColor(200, 225, 245));
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 1, 6, 13));
    p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
}

QIcon Button(const Painter& paint)
{
    // The size equals the icon size set on the map tool bars, so the picture is shown unscaled.
    return QIcon(Picture(QSize(16, 15), paint));
}

// An insert cursor: the cross lies where the point goes, 6 pixels left of and 11 below the hot
// spot, so the offset that the view adds to the mouse puts the point under it.
QCursor InsertCursor(int mode)
{
    const QPixmap pixmap = Picture(QSize(32, 32), [mode](QPainter& p) {
        // Picture has switched antialiasing on, which would blur the thin straight lines of the
        // cross. It is switched on again for the figure.
        p.setRenderHint(QPainter::Antialiasing, false);
        // White goes first, 3 pixels wide, then black, 1 pixel wide, so the cross stands out on
        // dark and light maps alike. The gap around the centre leaves the target itself visible.
        for (const QColor& colour : {QColor(Qt::white), QColor(Qt::black)}) {
            const int w = colour == Qt::white ? 3 : 1;
            p.setPen(QPen(colour, w));
            p.drawLine(kInsertTip - QPoint(7, 0), kInsertTip - QPoint(2, 0));
            p.drawLine(kInsertTip + QPoint(2, 0), kInsertTip + QPoint(7, 0));
            p.drawLine(kInsertTip - QPoint(0, 7), kInsertTip - QPoint(0, 2));
            p.drawLine(kInsertTip + QPoint(0, 2), kInsertTip + QPoint(0, 7));
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(15, 2);
        Figure(p, mode, 14);
    });
    // With the tip at (8, 20) the hot spot is (14, 9).
    return QCursor(pixmap, kInsertTip.x() + 6, kInsertTip.y() - 11);
}

} // namespace

QCursor MapCursor(int cursorId)
{
    const auto lens = [](const std::function<void(QPainter&)>& mark) {
        // The hot spot is the centre of the lens, so the zoom refers to what is seen inside it.
        return QCursor(Picture(QSize(32, 32), [&mark](QPainter& p) { Magnifier(p, QPointF(11, 11), 8, mark); }), 11,
                       11);
    };
    switch (cursorId) {
    case kCurMapZoomIn:
        return lens(Plus);
    case kCurMapZoomOut:
        return lens(Minus);
    case kCurMapZoomRect:
        return lens(Frame);
    case kCurMapPan:
        return QCursor(Picture(QSize(32, 32), Hand), 15, 15);
    case kCurMapQuery:
        return QCursor(Picture(QSize(32, 32),
                               [](QPainter& p) {
                                   Pointer(p, QPointF(1, 1), 17);
                                   Question(p, QRectF(13, 12, 12, 12));
                               }),
                       1, 1);
    case kCurMapInsertPoint:
        return InsertCursor(5);
    case kCurMapInsertSegment:
        return InsertCursor(6);
    case kCurMapInsertArea:
        return InsertCursor(7);
    case kCurMapInsertEllipse:
        return InsertCursor(8);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

QIcon MapCommandIcon(int commandId)
{
    if (IsMapPanCommand(commandId)) {
        // Relies on the pan ids being consecutive: left, right, up, down for the steps, then the
        // same for the pages. Offset 6 gives 6 % 4 = 2, so 270 degrees, which is up, and a double
        // triangle because 6 >= 4.
        static constexpr qreal angles[] = {180, 0, 270, 90};
        const int offset = commandId - kCmdMapStepLeft;
        return Button([offset](QPainter& p) { Arrow(p, angles[offset % 4], offset >= 4); });
    }
    const auto lens = [](const std::function<void(QPainter&)>& mark) {
        return Button([&mark](QPainter& p) { Magnifier(p, QPointF(6.5, 6.5), 5, mark); });
    };
    switch (commandId) {
    case kCmdMapBasic:
        return Button([](QPainter& p) { Pointer(p, QPointF(4, 1), 12); });
    case kCmdMapZoomRect:
        return lens(Frame);
    case kCmdMapZoomIn:
        return lens(Plus);
    case kCmdMapZoomOut:
        return lens(Minus);
    case kCmdMapQuery:
        return Button([](QPainter& p) { Question(p, QRectF(1.5, 1, 13, 13)); });
    case kCmdMapFullExtent:
        return Button(Globe);
    case kCmdMapInsertPoint:
        return Button([](QPainter& p) { Figure(p, 5, 16); });
    case kCmdMapInsertSegment:
        return Button([](QPainter& p) { Figure(p, 6, 16); });
    case kCmdMapInsertArea:
        return Button([](QPainter& p) { Figure(p, 7, 16); });
    case kCmdMapInsertEllipse:
        return Button([](QPainter& p) { Figure(p, 8, 16); });
    default:
        return QIcon();
    }
}
