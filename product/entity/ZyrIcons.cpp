/*
 * Paints the icons of commands, pictures and tree items in code, with no image files. Each public
 * function picks a painter by number and passes it to Draw, which runs it once for each pixel
 * density. The helpers draw in a 16 x 16 grid, whatever the icon's size. ZyrCommandIcon and
 * ZyrPictureIcon call each other for shared pictures and for the fallback. Nothing is cached, so
 * each call paints afresh, and QPixmap needs the GUI application to exist first.
 */
#include "product/entity/ZyrIcons.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Painter = std::function<void(QPainter&, qreal)>;

// One picture in a 16 x 16 grid at 1x and 2x, so that it stays sharp on high-density screens.
QIcon Draw(int size, const Painter& paint)
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        // Size 16 gives pixmaps of 16 and 32 pixels; QIcon later takes the one that suits the
        // screen.
        QPixmap pixmap(qRound(size * ratio), qRound(size * ratio));
        // The ratio must be set before the painter is opened. From then on the painter counts in
        // logical units, so the scale below holds only size / 16 and must not include the ratio
        // again.
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap holds undefined pixels, so it is cleared to keep the ground around the
        // picture transparent.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        paint(painter, size / 16.0);
        icon.addPixmap(pixmap);
    }
    return icon;
}

void Badge(QPainter& p, const QColor& colour, const QString& text)
{
    // The square runs from 1.5 to 14.5, which leaves room for the outline: half of 0.8 on each
    // side reaches 1.1 and 14.9, still inside the grid.
    p.setPen(QPen(colour.darker(140), 0.8));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    if (text.isEmpty())
        return;
    QFont font = p.font();
    // The font size is in grid units too, as the painter is scaled: "M" gets 10, while "M+" gets 7
    // so that both characters fit into the 13 units.
    font.setPixelSize(text.size() > 1 ? 7 : 10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, text);
}

void Arrow(QPainter& p, qreal angle, bool toEdge)
{
    p.save();
    // Moving the origin to the centre of the grid before turning makes the arrow turn about that
    // centre. Its tip (5, 0) lands on (13, 8) at 0 degrees, (8, 13) at 90, (3, 8) at 180 and (8,
    // 3) at 270: right, down, left and up, since y grows downwards.
    p.translate(8, 8);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    QPainterPath path;
    path.moveTo(5, 0);
    path.lineTo(-3, -5);
    path.lineTo(-3, 5);
    path.closeSubpath();
    p.drawPath(path);
    // The bar stands at the tip and turns with the arrow, so at 180 degrees it lies at the left
    // edge, from 1.4 to 3.
    if (toEdge)
        p.drawRect(QRectF(5, -5, 1.6, 10));
    p.restore();
}

void Folder(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour.darker(150), 0.8));
    p.setBrush(colour);
    QPainterPath path;
    path.moveTo(1.5, 4);
    // The top edge steps down from 4 to 5.5 between x 6 and 7.5, which forms the tab; the outline
    // takes a darker shade of the given colour.
    path.lineTo(6, 4);
    path.lineTo(7.5, 5.5);
    path.lineTo(14.5, 5.5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
}

void Page(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    // The colour goes to the three text lines alone; paper and border look the same on every page.
    // The pen and the white brush stay set afterwards, so a caller that draws on has to choose its
    // own.
    p.setPen(QPen(colour, 1.2));
    for (qreal y : {5.0, 7.5, 10.0})
        p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
}

void Node(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour.darker(150), 0.8));
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.setPen(QPen(Qt::white, 1.1));
    p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
    p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
    p.drawEllipse(QRectF(5, 2.5, 6, 11));
}

// A page with a red band across its foot: a document in the portable format.
void PdfPage(QPainter& p)
{
    Page(p, QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    // Painted after the page and wider than it: 2 to 14 against 3.5 to 12.5, so the band juts out
    // by 1.5 on both sides.
    p.drawRect(QRectF(2, 10, 12, 4));
}

// A framed landscape with an arrow into it or out of it: pictures imported or exported.
void Pictures(QPainter& p, bool in)
{
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(QColor(220, 235, 250));
    p.drawRect(QRectF(1.5, 4.5, 10, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 70));
    p.drawPolygon(QPolygonF({{2, 13}, {5.5, 8}, {8, 11}, {9.5, 9.5}, {11, 13}}));
    p.setPen(QPen(QColor(40, 90, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft is the same both ways and only the head differs: at x 10 it points towards the
    // picture, at x 15 away from it.
    p.drawLine(QPointF(10, 3), QPointF(15, 3));
    if (in)
        p.drawPolyline(QPolygonF({{12, 1}, {10, 3}, {12, 5}}));
    else
        p.drawPolyline(QPolygonF({{13, 1}, {15, 3}, {13, 5}}));
}

// An arrow going round: what is counted again.
void Round(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The arc starts
    // at 60 degrees and runs 280 to 340, which leaves 80 degrees open; the head below sits at the
    // starting end, near (10.5, 3.7).
    p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
    p.drawPolyline(QPolygonF({{9.5, 1.5}, {11.5, 3.8}, {9, 5.5}}));
}

// Three sliders: the settings of what is shown.
void Sliders(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    for (qreal y : {4.0, 8.0, 12.0})
        p.drawLine(QPointF(2, y), QPointF(14, y));
    p.setPen(QPen(QColor(40, 90, 170).darker(130), 0.8));
    p.setBrush(QColor(40, 90, 170));
    // Each knob is centred on its point: (5, 4) covers 3.5 to 6.5 across and 2 to 6 down. The y
    // values have to match those of the lines above, or a knob would float off its slider.
    for (const QPointF& knob : {QPointF(5, 4), QPointF(10, 8), QPointF(7, 12)})
        p.drawRect(QRectF(knob.x() - 1.5, knob.y() - 2, 3, 4));
}

// Bars of three heights: the state of what is kept.
void Bars(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    p.setBrush(QColor(46, 139, 87));
    // The three bars share one foot: 8 + 6, 4 + 10 and 2 + 12 all give 14, just above the base
    // line. To change a height, change y and the height together.
    p.drawRect(QRectF(2.5, 8, 3, 6));
    p.setBrush(QColor(220, 160, 30));
    p.drawRect(QRectF(6.5, 4, 3, 10));
    p.setBrush(QColor(40, 120, 200));
    p.drawRect(QRectF(10.5, 2, 3, 12));
}

// A table of rows, the rows of one kind marked or all of them plain.
void Rows(QPainter& p, const QColor& marked)
{
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setBrush(marked);
    // The heading strip covers the top of the white table, so it has to come after it. The column
    // line starts at 5, where the strip ends, and so does not cross it.
    p.drawRect(QRectF(1.5, 2.5, 13, 2.5));
    for (qreal y : {7.5, 10.5})
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
    p.drawLine(QPointF(6, 5), QPointF(6, 13.5));
}

// A funnel: only the rows of one kind.
void Funnel(QPainter& p)
{
    p.setPen(QPen(QColor(120, 80, 20), 0.8));
    p.setBrush(QColor(230, 180, 60));
    p.drawPolygon(QPolygonF({{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14}, {6.5, 12.5}, {6.5, 8.5}}));
}

// An envelope: a notice sent.
void Envelope(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(QColor(250, 245, 225));
    // The envelope leaves the upper right corner free, which kPictureResend uses for its round
    // arrow.
    p.drawRect(QRectF(1.5, 5.5, 11, 8));
    p.drawPolyline(QPolygonF({{1.5, 5.5}, {7, 10}, {12.5, 5.5}}));
}

// A page with an arrow out of it: the chosen rows written to a file to send.
void SentPage(QPainter& p)
{
    Page(p, QColor(90, 90, 90));
    p.setPen(QPen(QColor(46, 139, 87), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow starts on the paper at x 7 and ends at 15, past the paper's edge at 12.5, so it
    // reads as leaving the page; it must be drawn after the page to lie on top.
    p.drawLine(QPointF(7, 9), QPointF(15, 9));
    p.drawPolyline(QPolygonF({{12.5, 6.5}, {15, 9}, {12.5, 11.5}}));
}

// The map of a place: what is shown on the map.
void Map(QPainter& p)
{
    p.setPen(QPen(QColor(60, 110, 60), 0.8));
    p.setBrush(QColor(170, 210, 150));
    p.drawPolygon(
        QPolygonF({{1.5, 3}, {5.5, 1.5}, {10.5, 3}, {14.5, 1.5}, {14.5, 13}, {10.5, 14.5}, {5.5, 13}, {1.5, 14.5}}));
    // The folds join corners of the polygon, (5.5, 1.5) to (5.5, 13) and (10.5, 3) to (10.5,
    // 14.5); if a corner moves, its fold has to move with it.
    p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 13));
    p.drawLine(QPointF(10.5, 3), QPointF(10.5, 14.5));
}

} // namespace

QIcon ZyrCommandIcon(int nCommandId)
{
    // Commands with the same meaning share a picture. Left and right arrows stand for the previous
    // and next record and for tree levels, while up and down arrows move an item within the tree.
    switch (nCommandId) {
    case kCmdNew:
    case kCmdNewTask:
    case kCmdNewProcedure:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(46, 139, 87), QStringLiteral("+")); });
    case kCmdDelete:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(190, 50, 50), QStringLiteral("×")); });
    case kCmdSave:
    case kCmdDetailSave:
    case kCmdPickConfirm:
    case kCmdDetailUse:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(40, 120, 200), QStringLiteral("✓")); });
    case kCmdCancelEdit:
    case kCmdPickCancel:
    case kCmdDetailDiscard:
    case kCmdDetailRestore:
    case kCmdDetailDiscardOther:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(150, 150, 150), QStringLiteral("↺")); });
    case kCmdDetail:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(40, 90, 170)); });
    case kCmdRecordFirst:
        return Draw(16, [](QPainter& p, qreal) { Arrow(p, 180, true); });
    case kCmdRecordPrev:
    case kCmdTreeLevelUp:
        return Draw(16, [](QPainter& p, qreal) { Arrow(p, 180, false); });
    case kCmdRecordNext:
    case kCmdTreeLevelDown:
        return Draw(16, [](QPainter& p, qreal) { Arrow(p, 0, false); });
    case kCmdRecordLast:
        return Draw(16, [](QPainter& p, qreal) { Arrow(p, 0, true); });
    case kCmdTreeMoveUp:
        return Draw(16, [](QPainter& p, qreal) { Arrow(p, 270, false); });
    case kCmdTreeMoveDown:
        return Draw(16, [](QPainter& p, qreal) { Arrow(p, 90, false); });
    case kCmdStoreRecord:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(120, 80, 160), QStringLiteral("M")); });
    case kCmdAddFromStored:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(120, 80, 160), QStringLiteral("M+")); });
    case kCmdSearch:
        return Draw(16, [](QPainter& p, qreal) {
            p.setPen(QPen(QColor(60, 60, 60), 1.8));
            p.setBrush(QColor(210, 230, 250));
            p.drawEllipse(QRectF(2, 2, 8, 8));
            // The handle begins where the lens ends: the circle has its centre at (6, 6) and
            // radius 4, so its rim crosses the diagonal near 8.8.
            p.drawLine(QPointF(9, 9), QPointF(14, 14));
        });
    case kCmdTransfer:
        // Two opposite arrows: data going out and coming in.
        return Draw(16, [](QPainter& p, qreal) {
            p.setPen(QPen(QColor(40, 90, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Each arrow has a barb on its outer side only, which keeps the two apart in the small
            // grid.
            p.drawPolyline(QPolygonF({{2, 5}, {13, 5}, {10, 2}}));
            p.setPen(QPen(QColor(46, 139, 87), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({{14, 11}, {3, 11}, {6, 14}}));
        });
    case kCmdSendSelected:
        return ZyrPictureIcon(kPictureSend);
    case kCmdInsertPlanDocument:
    case kCmdWordDocument:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(30, 100, 200)); });
    case kCmdInsertEvent:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(220, 120, 20), QStringLiteral("!")); });
    case kCmdInsertSituationReport:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(220, 120, 20)); });
    case kCmdShowDataInMap:
    case kCmdShowInMap:
    // A template id can stand among the commands because it is also the command that opens the
    // template.
    case kTplQelZyrMapView:
        return Draw(16, [](QPainter& p, qreal) { Map(p); });
    case kCmdShowPdf:
        return ZyrPictureIcon(kPicturePdf);
    default:
        // A command without a picture shows the last two digits of its number: 1207 gives "07".
        // Numbers that differ by a multiple of 100, such as 1207 and 1307, therefore look alike.
        return Draw(16, [nCommandId](QPainter& p, qreal) {
            Badge(p, QColor(90, 110, 140), QString::number(nCommandId % 100).rightJustified(2, u'0'));
        });
    }
}

QIcon ZyrPictureIcon(int nPicture)
{
    switch (nPicture) {
    case kPicturePdf:
        return Draw(16, [](QPainter& p, qreal) { PdfPage(p); });
    case kPicturePicturesIn:
        return Draw(16, [](QPainter& p, qreal) { Pictures(p, true); });
    case kPicturePicturesOut:
        return Draw(16, [](QPainter& p, qreal) { Pictures(p, false); });
    case kPictureRecount:
        return Draw(16, [](QPainter& p, qreal) { Round(p, QColor(40, 90, 170)); });
    case kPictureProperties:
        return Draw(16, [](QPainter& p, qreal) { Sliders(p); });
    case kPictureState:
        return Draw(16, [](QPainter& p, qreal) { Bars(p); });
    case kPictureDocument:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(40, 90, 170)); });
    case kPictureSolution:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(46, 139, 87)); });
    case kPictureRecords:
        return Draw(16, [](QPainter& p, qreal) { Rows(p, QColor(120, 80, 160)); });
    case kPictureAllRows:
        return Draw(16, [](QPainter& p, qreal) { Rows(p, QColor(200, 200, 200)); });
    case kPictureSomeRows:
        return Draw(16, [](QPainter& p, qreal) { Funnel(p); });
    case kPictureResend:
        return Draw(16, [](QPainter& p, qreal) {
            Envelope(p);
            // The scale comes first, so the shift by 10 counts in reduced units and moves the
            // arrow by 6. Its circle, 3 to 13 in the grid, lands on 7.8 to 13.8 across and 1.8 to
            // 7.8 down. No restore is needed, as nothing is drawn after it and Draw opens a new
            // painter for each pixmap.
            p.scale(0.6, 0.6);
            p.translate(10, 0);
            Round(p, QColor(46, 139, 87));
        });
    case kPictureActivate:
        return Draw(16, [](QPainter& p, qreal) {
            p.setPen(QPen(QColor(30, 110, 60), 0.8));
            p.setBrush(QColor(46, 160, 87));
            p.drawPolygon(QPolygonF({{4, 2}, {14, 8}, {4, 14}}));
        });
    case kPictureSend:
        return Draw(16, [](QPainter& p, qreal) { SentPage(p); });
    case kPictureMoveToPlan:
        return Draw(16, [](QPainter& p, qreal) {
            // The page is shifted right to make room for the arrow, and its left edge comes to
            // 7.5. The restore undoes the shift, so that the arrow runs from 1 to 9 in the plain
            // grid and its tip lies on the paper.
            p.save();
            p.translate(4, 0);
            Page(p, QColor(220, 120, 20));
            p.restore();
            p.setPen(QPen(QColor(40, 90, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(1, 8), QPointF(9, 8));
            p.drawPolyline(QPolygonF({{6.5, 5.5}, {9, 8}, {6.5, 10.5}}));
        });
    case kPictureOtherDocument:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(220, 120, 20)); });
    default:
        // An unknown picture falls back to the numbered badge of command 0, "00", provided that no
        // command with a picture has that number.
        return ZyrCommandIcon(0);
    }
}

QIcon ZyrTreeKindIcon(int nKind)
{
    // The numbers are the values of EQelTreeKind, written out here without its header, so a change
    // there has to be repeated by hand. Kinds without a case, such as kTreeChapter (11) and
    // kTreeChapterItem (12), get the grey folder.
    switch (nKind) {
    case 0:
        return Draw(16, [](QPainter& p, qreal) {
            p.setPen(QPen(QColor(70, 70, 90), 0.8));
            p.setBrush(QColor(200, 205, 225));
            p.drawEllipse(QRectF(2.5, 1.5, 11, 4));
            p.drawRect(QRectF(2.5, 3.5, 11, 9));
            p.drawEllipse(QRectF(2.5, 10.5, 11, 4));
        });
    case 1:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(70, 130, 180), QStringLiteral("Z")); });
    case 2:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(30, 100, 200)); });
    case 3:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(90, 90, 90)); });
    case 4:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(240, 200, 90)); });
    case 5:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(220, 120, 20), QStringLiteral("»")); });
    case 6:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(120, 170, 220)); });
    case 8:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(230, 180, 70)); });
    case 9:
        return Draw(16, [](QPainter& p, qreal) { Node(p, QColor(46, 139, 87)); });
    case 13:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(160, 190, 230)); });
    case 14:
        return Draw(16, [](QPainter& p, qreal) { Node(p, QColor(130, 130, 130)); });
    case 16:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(40, 120, 200), QStringLiteral("KP")); });
    case 17:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(180, 80, 60), QStringLiteral("Ř")); });
    case 18:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(200, 160, 40), QStringLiteral("S")); });
    case 19:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(200, 60, 40), QStringLiteral("!")); });
    case 20:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(180, 80, 60), QStringLiteral("KS")); });
    case 21:
        return Draw(16, [](QPainter& p, qreal) { Page(p, QColor(46, 139, 87)); });
    default:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(200, 200, 200)); });
    }
}

QIcon ZyrProjectTreeKindIcon(int nKind)
{
    // These kinds have a numbering of their own, apart from that of ZyrTreeKindIcon: 3 is a badge
    // here and a page there, 8 a badge here and a folder there. A kind of one tree must not be
    // passed to the other's function.
    switch (nKind) {
    case 3:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(40, 120, 200), QStringLiteral("O")); });
    case 5:
        return Draw(16, [](QPainter& p, qreal) { Node(p, QColor(170, 200, 170)); });
    case 7:
        return Draw(16, [](QPainter& p, qreal) { Node(p, QColor(46, 139, 87)); });
    case 8:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(200, 60, 40), QStringLiteral("S")); });
    case 9:
        return Draw(16, [](QPainter& p, qreal) { Badge(p, QColor(200, 160, 40), QStringLiteral("P")); });
    case 16:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(120, 170, 220)); });
    case 17:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(220, 220, 220)); });
    default:
        return Draw(16, [](QPainter& p, qreal) { Folder(p, QColor(240, 200, 90)); });
    }
}
