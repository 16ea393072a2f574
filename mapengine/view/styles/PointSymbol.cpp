/*
 * Draws a layer's point symbol and supplies the list of map scales. SymbolShape turns a code and
 * size into a few polygons, lines and ellipses in window pixels, and DrawPointSymbol sends them to
 * the painter in that order, with the icon on top. The map path and the plain path share the codes
 * but differ in some coordinates, in smoothing and in whose pen and brush they use.
 */
#include "mapengine/view/styles/PointSymbol.h"

#include "mapengine/view/styles/MapStyle.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace {

// One symbol as its pieces: filled polygons, unfilled lines and filled ellipses, in drawing
// order; fixed sizes, since a map draws a symbol per point.
struct SSymbolShape
{
    // Polygons and lines use points and nPoints, ellipses only the box.
    struct SPiece
    {
        enum EKind
        {
            kPolygon,
            kLine,
            kEllipse
        } eKind = kPolygon;
        // Twelve is the longest outline in use, that of the crosses of codes 4 and 10. The copy in
        // Polygon checks no bound, so a longer outline needs a larger array.
        std::array<QPoint, 12> points;
        int nPoints = 0;
        QRectF box;
    };
    // Code 0 and the cuboids fill all three places; a symbol with a fourth piece needs more room
    // here, as nPieces is not checked either.
    std::array<SPiece, 3> pieces;
    int nPieces = 0;

    void Polygon(std::initializer_list<QPoint> points)
    {
        SPiece& piece = pieces[size_t(nPieces++)];
        piece.eKind = SPiece::kPolygon;
        piece.nPoints = int(points.size());
        std::copy(points.begin(), points.end(), piece.points.begin());
    }
    void Line(QPoint a, QPoint b)
    {
        SPiece& piece = pieces[size_t(nPieces++)];
        piece.eKind = SPiece::kLine;
        piece.points[0] = a;
        piece.points[1] = b;
        piece.nPoints = 2;
    }
    // The plain path's ellipse box, right and bottom exclusive.
    void EllipseBox(int l, int t, int r, int b)
    {
        // The one pixel taken off makes up for the outline, which adds a pixel at the right and
        // bottom when drawn without smoothing: l = 0 and r = 9 give a box 8 wide that covers 9
        // pixels.
        SPiece& piece = pieces[size_t(nPieces++)];
        piece.eKind = SPiece::kEllipse;
        piece.box = QRectF(l, t, r - l - 1, b - t - 1);
    }
    // The map path's circle with its top-left corner and size.
    void Circle(int l, int t, int n)
    {
        SPiece& piece = pieces[size_t(nPieces++)];
        piece.eKind = SPiece::kEllipse;
        piece.box = QRectF(l, t, n, n);
    }
};

// An arch open at the bottom: it rises from yb by h, with a notch 2 * m wide and m high between
// its legs.
void Bridge(SSymbolShape& shape, int x, int h, int m, int yb)
{
    shape.Polygon({{x - h, yb},
                   {x - m, yb},
                   {x - m, yb - m},
                   {x + m, yb - m},
                   {x + m, yb},
                   {x + h, yb},
                   {x + h, yb - h},
                   {x - h, yb - h}});
}

// The arch upside down: a trough open at the top that reaches from yt down by h.
void Tank(SSymbolShape& shape, int x, int h, int m, int yt)
{
    shape.Polygon({{x - h, yt},
                   {x - m, yt},
                   {x - m, yt + m},
                   {x + m, yt + m},
                   {x + m, yt},
                   {x + h, yt},
                   {x + h, yt + h},
                   {x - h, yt + h}});
}

// The three faces of a box: front face L–R, T–B, receding by depth.
void Cuboid(SSymbolShape& shape, int l, int r, int t, int b, int depth)
{
    // Top face, right face, then the front, whose outline therefore lies over the edges it shares
    // with the other two. The depth goes up and to the right.
    shape.Polygon({{l, t}, {l + depth, t - depth}, {r + depth, t - depth}, {r, t}});
    shape.Polygon({{r, t}, {r + depth, t - depth}, {r + depth, b - depth}, {r, b}});
    shape.Polygon({{l, b}, {r, b}, {r, t}, {l, t}});
}

// Builds the pieces around (x, y) for size a. A code without a case, such as 9, gives no pieces,
// so at most an icon is drawn for it.
SSymbolShape SymbolShape(unsigned code, int x, int y, int a, bool map, bool iconDrawn)
{
    // All these are whole-number divisions, so odd sizes lose a pixel: size 9 gives h = 4. Size 16
    // gives h = 8, q = 4, t = 5, s = 2, e = 2, d = 1, f = 3, bigS = 6 and bigU = 3.
    const int h = a / 2;
    const int q = a / 4;
    const int t = a / 3;
    const int s = a / 6;
    const int e = a / 8;
    const int d = a / 10;
    const int f = a / 5;
    const int bigS = (a - f) / 2;
    const int bigU = (a - f) / 4;
    // Leaves walls (t + 1) / 2 thick in the arch and trough: for size 16, m is 5 and the walls are
    // 3.
    const int m = h - (t + 1) / 2;
    const int w = a < 16 ? q : q - 1;
    SSymbolShape shape;
    switch (code) {
    case 0:
        // The plain path scales the frame, diamond and dot with the size.
        if (!map) {
            shape.Polygon({{x - h, y + h}, {x + h, y + h}, {x + h, y - h}, {x - h, y - h}});
            shape.Polygon({{x - h, y}, {x, y + h}, {x + h, y}, {x, y - h}});
            shape.EllipseBox(x - 1, y - 1, x + 2, y + 2);
        } else if (!iconDrawn) {
            // The frame is 32 pixels wide whatever the size. With an icon drawn the shape stays
            // empty and the icon stands alone.
            shape.Polygon({{x - 16, y + 16}, {x + 16, y + 16}, {x + 16, y - 16}, {x - 16, y - 16}});
            shape.Polygon({{x - 16, y}, {x, y + 16}, {x + 16, y}, {x, y - 16}});
            shape.Circle(x - 1, y - 1, 2);
        }
        break;
    case 1:
        shape.Polygon({{x - h, y + h}, {x + h, y + h}, {x + h, y - h}, {x - h, y - h}});
        break;
    case 2:
        if (map)
            shape.Circle(x - h, y - h, a);
        else
            shape.EllipseBox(x - h, y - h, x + h + 1, y + h + 1);
        break;
    case 3:
        shape.Polygon({{x - h, y}, {x, y + h}, {x + h, y}, {x, y - h}});
        break;
    case 4:
        // Up to size 5, s is 0 and the arms of the polygon would have no width, so two crossing
        // lines stand in.
        if (a > 5) {
            shape.Polygon({{x - s, y - s},
                           {x - s, y - h},
                           {x + s, y - h},
                           {x + s, y - s},
                           {x + h, y - s},
                           {x + h, y + s},
                           {x + s, y + s},
                           {x + s, y + h},
                           {x - s, y + h},
                           {x - s, y + s},
                           {x - h, y + s},
                           {x - h, y - s}});
        } else {
            shape.Line({x, y - h - 1}, {x, y + h + 1});
            shape.Line({x - h - 1, y}, {x + h + 1, y});
        }
        break;
    case 5:
        if (map)
            shape.Polygon({{x, y - h}, {x - h - 1, y + h}, {x + h + 1, y + h}});
        else
            shape.Polygon({{x, y - h}, {x - h, y + h}, {x + h, y + h}});
        break;
    case 6:
        if (map)
            shape.Polygon({{x, y + h}, {x + h + 1, y - h}, {x - h - 1, y - h}});
        else
            shape.Polygon({{x, y + h}, {x + h, y - h}, {x - h, y - h}});
        break;
    case 7:
        // Points left; code 8 is its mirror image and points right.
        shape.Polygon({{x - h, y}, {x + h, y + h}, {x + h, y - h}});
        break;
    case 8:
        shape.Polygon({{x + h, y}, {x - h, y - h}, {x - h, y + h}});
        break;
    case 10:
        if (a > 5) {
            const int b = a - 2;
            const int k = b / 2;
            // The second term thins the arms of larger crosses: size 14 has b = 12 and c = 2 - 1 =
            // 1, where b / 6 alone would give 2.
            const int c = b > 11 ? b / 6 - b / 9 : b / 6;
            const int r = c + 1;
            shape.Polygon({{x - r, y},
                           {x - k - c, y + k - c},
                           {x + c - k, y + k + c},
                           {x, y + r},
                           {x + k - c, y + k + c},
                           {x + k + c, y + k - c},
                           {x + r, y},
                           {x + k + c, y - k + c},
                           {x + k - c, y - k - c},
                           {x, y - r},
                           {x + c - k, y - k - c},
                           {x - k - c, y - k + c}});
        } else if (map) {
            shape.Line({x + h + 1, y - h - 1}, {x - h - 1, y + h + 1});
            shape.Line({x - h - 1, y - h - 1}, {x + h + 1, y + h + 1});
        } else {
            shape.Line({x + h, y - h}, {x - h - 1, y + h + 1});
            shape.Line({x - h, y - h}, {x + h + 1, y + h + 1});
        }
        break;
    case 11:
        // A star with tips on the axes; code 12 has its tips in the corners.
        shape.Polygon({{x - h, y},
                       {x - s, y + s},
                       {x, y + h},
                       {x + s, y + s},
                       {x + h, y},
                       {x + s, y - s},
                       {x, y - h},
                       {x - s, y - s}});
        break;
    case 12: {
        // The added 1 keeps the inner points off the centre at sizes below 6, where s is 0.
        const int s1 = s + 1;
        shape.Polygon({{x - h, y + h},
                       {x, y + s1},
                       {x + h, y + h},
                       {x + s1, y},
                       {x + h, y - h},
                       {x, y - s1},
                       {x - h, y - h},
                       {x - s1, y}});
        break;
    }
    case 13:
        // The map path hangs the bar from a fixed 3 pixels below the point, the plain path centres
        // it: at size 16 the rows are y - 5 to y + 3 against y - 4 to y + 4.
        if (map)
            shape.Polygon({{x - h, y + 3}, {x + h, y + 3}, {x + h, y + 3 - h}, {x - h, y + 3 - h}});
        else
            shape.Polygon({{x - h, y + q}, {x + h, y + q}, {x + h, y - q}, {x - h, y - q}});
        break;
    case 14:
        shape.Polygon({{x - q, y + h}, {x + q, y + h}, {x + q, y - h}, {x - q, y - h}});
        break;
    case 15: {
        // The shift by e balances the depth q. At size 16 the front spans x - 8 to x + 4 and the
        // depth adds 4, so the whole box spans x - 8 to x + 8.
        const int n = (a - q) / 2;
        Cuboid(shape, x - e - n, x - e + n, y + e - n, y + e + n, q);
        break;
    }
    case 16:
        if (map) {
            // The lower edge sits just below the point. At size 16 the front spans y - 4 to y + 2
            // here, and y - 2 to y + 4 on the plain path.
            const int bottom = y + d + 1;
            Cuboid(shape, x - d - bigS, x - d + bigS, bottom - bigS, bottom, f);
        } else {
            Cuboid(shape, x - d - bigS, x - d + bigS, y + d - bigU, y + d + bigU, f);
        }
        break;
    case 17:
        Cuboid(shape, x - d - bigU, x - d + bigU, y + d - bigS, y + d + bigS, f);
        break;
    case 18:
        Bridge(shape, x, h, m, map ? y + 3 : y + q);
        break;
    case 19:
        Tank(shape, x, h, m, map ? y - h : y - q);
        break;
    case 20:
        // The trough and the arch overlap around the point and together close into a frame: at
        // size 16 the rows run from y - 6 to y + 6.
        Tank(shape, x, h, m, y - e);
        Bridge(shape, x, h, m, y + e);
        break;
    case 21: {
        const int g = (a - t) / 2;
        // The line where roof and walls meet. At size 16 it is y - 3, with the roof's tip at y - 8
        // and the floor at y + 7.
        const int yr = y + s - g;
        shape.Polygon({{x - g, yr}, {x, yr - t}, {x + g, yr}});
        shape.Polygon({{x - g, y + s + g}, {x + g, y + s + g}, {x + g, yr}, {x - g, yr}});
        break;
    }
    case 22:
        // An upright bar under a round head; code 23 turns it upside down. At size 16 the bar
        // starts at y - 2, below a map circle that ends at y - 3.
        shape.Polygon({{x - w, y + h}, {x + w, y + h}, {x + w, y + t - h + 1}, {x - w, y + t - h + 1}});
        if (map)
            shape.Circle(x - t / 2, y - h, t);
        else
            shape.EllipseBox(x - w, y - h, x + w + 1, y - h + t + 1);
        break;
    case 23:
        shape.Polygon({{x - w, y + h - t - 1}, {x + w, y + h - t - 1}, {x + w, y - h}, {x - w, y - h}});
        if (map)
            shape.Circle(x - t / 2, y + h - t, t);
        else
            shape.EllipseBox(x - w, y + h - t, x + w + 1, y + h + 1);
        break;
    default:
        break;
    }
    return shape;
}

} // namespace

void DrawPointSymbol(QPainter& painter, const SMapSymbolPoint& point, const QPen* pen, const QBrush* brush,
                     const CMapStyle* style, unsigned code, int size, bool mapPath)
{
    // Pixels and pictures are placed by their corners: half a pixel back on the map path.
    const double corner = mapPath ? -0.5 : 0.0;
    // A symbol this small is one pixel in the point's own colour, and the method ends before any
    // icon. Smoothing is switched off for it, as it could spread the pixel over its neighbours,
    // and then put back as it was.
    if (size <= 1) {
        const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(point.x + corner, point.y + corner, 1, 1),
                         QColor(point.colour.red, point.colour.green, point.colour.blue));
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        return;
    }
    const MapIconImage* icon = style && mapPath ? style->GetIconImage() : nullptr;
    // An icon that did not decode counts as none, so code 0 keeps its frame.
    if (icon && !icon->IsOk())
        icon = nullptr;
    const SSymbolShape shape = SymbolShape(code, point.x, point.y, size, mapPath, icon != nullptr);
    // The plain path draws with the painter's pen and brush as they are; the map path leaves its
    // own set on the painter, which the layer's drawing restores when it ends.
    if (mapPath) {
        // Most symbols of a layer share the pen and brush: they are set only when they change.
        if (!painter.testRenderHint(QPainter::Antialiasing))
            painter.setRenderHint(QPainter::Antialiasing, true);
        // A null pen or brush means no outline or no fill on this path, not whatever the painter
        // held before.
        const QPen wanted = pen ? *pen : QPen(Qt::NoPen);
        if (painter.pen() != wanted)
            painter.setPen(wanted);
        const QBrush fill = brush ? *brush : QBrush(Qt::NoBrush);
        if (painter.brush() != fill)
            painter.setBrush(fill);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // Kept because an ellipse may be drawn without a pen; the loop puts this one back after each
    // ellipse, so that later pieces get their outline.
    const QPen outline = painter.pen();
    // An ellipse of a style whose main and point colours agree is filled only.
    const bool outlineEllipse = !mapPath || !style || !(style->m_main == style->m_point);
    for (int k = 0; k < shape.nPieces; ++k) {
        const SSymbolShape::SPiece& piece = shape.pieces[size_t(k)];
        switch (piece.eKind) {
        case SSymbolShape::SPiece::kPolygon:
            painter.drawPolygon(piece.points.data(), piece.nPoints);
            break;
        case SSymbolShape::SPiece::kLine:
            painter.drawLine(piece.points[0], piece.points[1]);
            break;
        case SSymbolShape::SPiece::kEllipse:
            if (!outlineEllipse)
                painter.setPen(Qt::NoPen);
            painter.drawEllipse(piece.box);
            painter.setPen(outline);
            break;
        }
    }
    // Drawn over the symbol with its hot spot on the point: with BodX 8 and a point at x = 100 the
    // picture starts at 92, less the half pixel.
    if (icon)
        painter.drawImage(QPointF(point.x - icon->GetBodX() + corner, point.y - icon->GetBodY() + corner),
                          icon->GetImage());
}

// The scales are in ascending order without repeats, and each call returns a new vector that the
// caller may change.
std::vector<int> MapScaleList()
{
    return {1,      2,      5,      10,     20,     50,      75,      100,     200,     500,     750,     1000,
            2000,   5000,   7500,   10000,  15000,  20000,   25000,   30000,   50000,   75000,   100000,  150000,
            200000, 250000, 300000, 500000, 750000, 1000000, 1500000, 2000000, 2500000, 3000000, 5000000, 7500000};
}
