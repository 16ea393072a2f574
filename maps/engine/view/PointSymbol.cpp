/*
 * Draws the symbol of a map point in one of 19 styles. CPointSymbolPainter turns its transparency
 * into the colour's alpha and calls DrawPointSymbol, which gets an outline from SymbolPath and
 * strokes it with a pen scaled to the size. The shapes are computed from the centre and the size,
 * in painter coordinates whose y grows downwards. The brush stays the caller's, so that decides
 * the filling.
 */
#include "maps/engine/view/PointSymbol.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <algorithm>

namespace {

// The position is the style number that callers pass, from kKruh = 0 to kVykricnik = 18, so
// inserting or reordering entries changes the symbols of existing numbers.
enum EPointStyle : long
{
    kKruh,
    kCtverec,
    kTrojuhelnik,
    kKriz,
    kKrizOtoceny,
    kKosoctverec,
    kHvezda,
    kHvezdaOtocena,
    kObdelnikSirka,
    kObdelnikVyska,
    kKrychle,
    kKvadrSirka,
    kKvadrVyska,
    kMost,
    kNadrz,
    kTunel,
    kDum,
    kOsoba,
    kVykricnik,
};

// A five-pointed star in a circle of radius r, its first point up (or down when turned).
QPainterPath Star(const QPointF& c, double r, bool turned)
{
    QPolygonF points;
    const double start = turned ? 90.0 : -90.0;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between tip and notch: for r = 10 the radii run
        // 10, 4, 10, 4.
        const double radius = i % 2 ? r * 0.4 : r;
        const double angle = qDegreesToRadians(start + i * 36.0);
        points << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// A box seen from the front, above and right: its front face w x h and a receding depth d.
QPainterPath Box(const QPointF& c, double w, double h, double d)
{
    // Shifted left and down by d / 2 so that the whole box, not its front face, is centred. With w
    // = h = 7 and d = 3 the face spans -5 to 2 across and -2 to 5 down, and the receding edges
    // reach 5 and -5.
    const QRectF front(c.x() - (w + d) / 2, c.y() - (h - d) / 2, w, h);
    QPainterPath path;
    path.addRect(front);
    path.addPolygon(QPolygonF{front.topLeft(), front.topLeft() + QPointF(d, -d), front.topRight() + QPointF(d, -d),
                              front.topRight()});
    path.addPolygon(QPolygonF{front.topRight(), front.topRight() + QPointF(d, -d), front.bottomRight() + QPointF(d, -d),
                              front.bottomRight()});
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath SymbolPath(long style, const QPointF& c, double s)
{
    const double r = s / 2;
    // At least one unit, so that small symbols keep their strokes: size 3 would otherwise give
    // 0.6.
    const double bar = std::max(1.0, s / 5);
    QPainterPath path;
    // With the default odd-even rule, overlapping parts such as the crossing of the two bars would
    // become holes.
    path.setFillRule(Qt::WindingFill);
    switch (style) {
    case kKruh:
        path.addEllipse(c, r, r);
        break;
    case kCtverec:
        path.addRect(QRectF(c.x() - r, c.y() - r, s, s));
        break;
    case kTrojuhelnik:
        path = Polygon({{c.x(), c.y() - r}, {c.x() + r, c.y() + r}, {c.x() - r, c.y() + r}});
        break;
    case kKriz:
        path.addRect(QRectF(c.x() - bar / 2, c.y() - r, bar, s));
        path.addRect(QRectF(c.x() - r, c.y() - bar / 2, s, bar));
        break;
    case kKrizOtoceny: {
        QPainterPath plus;
        // This path replaces the outer one, so it needs the winding rule itself.
        plus.setFillRule(Qt::WindingFill);
        plus.addRect(QRectF(-bar / 2, -r, bar, s));
        plus.addRect(QRectF(-r, -bar / 2, s, bar));
        QTransform turn;
        // The calls act on the points in reverse order: scale, rotate, then move. The cross is
        // built around the origin so that it turns about its own centre.
        turn.translate(c.x(), c.y());
        turn.rotate(45);
        turn.scale(0.9, 0.9);
        path = turn.map(plus);
        break;
    }
    case kKosoctverec:
        path = Polygon({{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}});
        break;
    case kHvezda:
    case kHvezdaOtocena:
        path = Star(c, r, style == kHvezdaOtocena);
        break;
    case kObdelnikSirka:
        path.addRect(QRectF(c.x() - r, c.y() - r / 2, s, r));
        break;
    case kObdelnikVyska:
        path.addRect(QRectF(c.x() - r / 2, c.y() - r, r, s));
        break;
    case kKrychle:
        path = Box(c, s * 0.7, s * 0.7, s * 0.3);
        break;
    case kKvadrSirka:
        path = Box(c, s * 0.75, s * 0.45, s * 0.25);
        break;
    case kKvadrVyska:
        path = Box(c, s * 0.45, s * 0.75, s * 0.25);
        break;
    case kMost: {
        // A deck on two piers with an arch between them.
        path.addRect(QRectF(c.x() - r, c.y() - r / 2, s, bar));
        QPainterPath arch;
        arch.moveTo(c.x() - r, c.y() + r);
        arch.lineTo(c.x() - r, c.y() - r / 2);
        arch.lineTo(c.x() + r, c.y() - r / 2);
        arch.lineTo(c.x() + r, c.y() + r);
        arch.lineTo(c.x() + r * 0.6, c.y() + r);
        // The ellipse is centred on the base line, so the arc starts exactly where the last line
        // ended and runs over the top to the left pier.
        arch.arcTo(QRectF(c.x() - r * 0.6, c.y() - r * 0.1, r * 1.2, r * 2.2), 0, 180);
        arch.closeSubpath();
        path.addPath(arch);
        break;
    }
    case kNadrz: {
        // A standing cylinder.
        const QRectF body(c.x() - r * 0.8, c.y() - r * 0.6, r * 1.6, r * 1.2);
        path.addRect(body);
        // Each ellipse is centred on an edge of the body, forming the rounded lid and base.
        path.addEllipse(QRectF(body.left(), body.top() - r * 0.3, body.width(), r * 0.6));
        path.addEllipse(QRectF(body.left(), body.bottom() - r * 0.3, body.width(), r * 0.6));
        break;
    }
    case kTunel: {
        // A portal with the dark mouth of the tube.
        path.addRect(QRectF(c.x() - r, c.y() - r * 0.6, s, r * 1.6));
        path.addRect(QRectF(c.x() - r, c.y() - r, s, r * 0.4));
        QPainterPath mouth;
        mouth.moveTo(c.x() + r * 0.55, c.y() + r);
        mouth.arcTo(QRectF(c.x() - r * 0.55, c.y() - r * 0.4, r * 1.1, r * 1.1), 0, 180);
        mouth.lineTo(c.x() - r * 0.55, c.y() + r);
        mouth.closeSubpath();
        // Cutting the mouth out leaves an opening that no brush fills.
        path = path.subtracted(mouth);
        break;
    }
    case kDum:
        path.addRect(QRectF(c.x() - r * 0.7, c.y(), r * 1.4, r));
        // The roof is wider than the walls, r against 0.7 r to each side, which gives the eaves.
        path.addPath(Polygon({{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x() - r, c.y()}}));
        break;
    case kOsoba:
        path.addEllipse(QPointF(c.x(), c.y() - r * 0.65), r * 0.33, r * 0.33);
        path.addRoundedRect(QRectF(c.x() - r * 0.55, c.y() - r * 0.25, r * 1.1, r * 1.25), r * 0.3, r * 0.3);
        break;
    case kVykricnik:
        path = Polygon({{c.x() - bar * 0.8, c.y() - r},
                        {c.x() + bar * 0.8, c.y() - r},
                        {c.x() + bar / 3, c.y() + r * 0.4},
                        {c.x() - bar / 3, c.y() + r * 0.4}});
        path.addEllipse(QPointF(c.x(), c.y() + r - bar * 0.6), bar * 0.6, bar * 0.6);
        break;
    default:
        // An unknown style leaves the path empty, and DrawPointSymbol then draws nothing.
        break;
    }
    return path;
}

} // namespace

void DrawPointSymbol(QPainter& painter, const QPointF& centre, double size, long style, const QColor& colour)
{
    const QPainterPath path = SymbolPath(style, centre, size);
    if (path.isEmpty())
        return;
    // Keeps the pen and the antialiasing hint from leaking into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The line grows with the symbol but never falls below 1: size 48 gives 3, size 10 gives 1.
    painter.setPen(QPen(colour, std::max(1.0, size / 16)));
    painter.drawPath(path);
    painter.restore();
}

void CPointSymbolPainter::Draw(QPainter& painter, long style, double size) const
{
    QColor colour = m_colour;
    // Transparency is a percentage: 0 gives alpha 255, 40 gives 153 and 100 gives 0. The clamp
    // keeps values outside that range within what alpha allows.
    colour.setAlpha(std::clamp(255 - m_nTransparency * 255 / 100, 0, 255));
    DrawPointSymbol(painter, m_centre, size, style, colour);
}
