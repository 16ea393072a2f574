/*
 * Loads a shapefile layer, paints the records that meet the view's extent and finds the record
 * under a point. DrawShapes puts the layer's pen and brush into a canvas and paints either on
 * several threads through DrawVisibleInBands or on the calling thread through DrawVisible. Both
 * ways end in PaintShape, which is const and draws through the canvas it is given, so each thread
 * brings its own canvas and record reader. Marking labels and noting drawn records change the
 * layer itself, so they stay outside the threads' work.
 */
#include "mapengine/view/layers/MapShp.h"

#include "framework/platform/values/Cp1250.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/shapefiles/ShapeJobs.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/layers/MapPictureBands.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The 4 × 4 cells of the textured fills, top row first, 1 black.
QImage PatternCell(const char* const rows[4])
{
    // The format has no transparency, so the white cells cover what lies beneath.
    QImage cell(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            cell.setPixel(x, y, rows[y][x] == '1' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return cell;
}

QBrush PatternBrush(int fillKind)
{
    // Kind 5 blackens 2 of the 16 cells and kind 10 blackens 8; kind 9 falls to the last pattern
    // with 6.
    static const char* const kSparse[4] = {"1000", "0000", "0010", "0000"};
    static const char* const kDense[4] = {"1001", "0110", "0110", "1001"};
    static const char* const kDark[4] = {"1010", "0100", "1010", "0001"};
    return QBrush(PatternCell(fillKind == 5 ? kSparse : fillKind == 10 ? kDense : kDark));
}

bool Touches(const MapRect& box, const MapRect& extent)
{
    // Edges count: a box that ends at x 10 touches an extent that starts there.
    return box.XMin <= extent.XMax && box.XMax >= extent.XMin && box.YMin <= extent.YMax && box.YMax >= extent.YMin;
}

// A copy of its own; the pens and brushes drawn here are of one colour, a hatch or a texture.
QBrush OwnBrush(const QBrush& brush)
{
    // Copying a QBrush only shares its data under a reference count; building a new one, with a
    // deep copy of the texture, gives the canvas data no other thread uses.
    QBrush own = brush.style() == Qt::TexturePattern ? QBrush(brush.textureImage().copy())
                                                     : QBrush(brush.color(), brush.style());
    // A newly built brush starts without a transform, so it is carried over separately.
    own.setTransform(brush.transform());
    return own;
}

} // namespace

SMapShapeCanvas::SMapShapeCanvas() : noPen(Qt::black), noBrush(Qt::black), white(Qt::white)
{
    // Qt::NoPen and Qt::NoBrush as such are one pen and one brush for the whole program.
    noPen.setStyle(Qt::NoPen);
    noBrush.setStyle(Qt::NoBrush);
}

void SMapShapeCanvas::TakeCopies(const std::optional<QPen>& from, const std::optional<QBrush>& with)
{
    // The assignment still shares the pen's data; setting the brush on it detaches the copy.
    pen = from;
    if (pen)
        pen->setBrush(OwnBrush(from->brush()));
    brush = with ? std::optional<QBrush>(OwnBrush(*with)) : std::nullopt;
}

QColor ToQColor(const SMapRgb& rgb, int alpha)
{
    return QColor(rgb.red, rgb.green, rgb.blue, alpha);
}

CMapShp::CMapShp(const QString& fileName, CMapShpData* shared) : CMapObject(fileName), m_file(fileName, shared)
{
    // The layer can be neither copied nor moved, so this pointer holds as long as the style does.
    m_style.m_pOwner = this;
}

CMapShp::~CMapShp()
{
    CMapShp::Close();
}

const CZyrMapView* CMapShp::GetView() const
{
    // Null until the layer is attached to an entry. DrawShapes and HitTest test for it; ToPixel
    // and the painting methods below rely on that test.
    return GetEntry() ? GetEntry()->GetView() : nullptr;
}

void CMapShp::UpdateLabelOffset()
{
    // Negative, so that the label moves up by the symbol's radius. Lines and areas keep the offset
    // they have.
    if (ShpType::IsPoint(GetShapeType()) || ShpType::IsMultiPoint(GetShapeType()))
        m_nLabelOffset = -m_style.GetSymbolRadius();
}

void CMapShp::Open()
{
    // Load throws on failure, so the layer is marked open only after its shapes are loaded.
    Load();
    CMapObject::Open();
}

void CMapShp::Load()
{
    try {
        m_file.OpenFiles();
    } catch (const CMapException&) {
        // A file that is missing or does not open keeps the view from drawing the layer.
        if (GetEntry())
            GetEntry()->m_nVisible = 0;
        throw;
    }
    m_file.ReadTables();
    // The type is tested before the style takes its defaults from it and before the shapes are
    // loaded, so an unsupported file is refused early.
    if (!ShpType::IsSupported(GetShapeType()))
        throw CMapException(QStringLiteral("Soubor '") + GetFileName() +
                            QStringLiteral("' obsahuje nepodporovaný typ SHP souboru !"));
    m_style.SetDefaults(GetShapeType());
    m_file.LoadShapeData();
}

void CMapShp::Close()
{
    m_file.Close();
    SetPen(std::nullopt);
    SetBrush(std::nullopt);
    CMapObject::Close();
}

void CMapShp::ReadShape(CMapLabel& label, int i)
{
    m_file.ReadShape(label, i);
}

void CMapShp::BuildLabels(const QByteArray& attribute, bool allRecords)
{
    UpdateLabelOffset();
    // Straight into the layer's labels: a million points are not held twice.
    m_file.BuildLabels(attribute, allRecords, m_labels);
}

void CMapShp::DescribeObject(int index, QString& field, QString& text)
{
    // With a label attribute the report is that field's name and the label text, empty for an
    // index outside the labels.
    field = QString::fromLatin1(GetLabelAttribute());
    if (!field.isEmpty()) {
        text = GetLabel(index).text.isEmpty() ? QString() : Cp1250::Decode(GetLabel(index).text);
        return;
    }
    // Without a label attribute the field name stays empty and every column is listed, one per
    // line, as in NAME: 'abc'.
    text = u"\n\n"_s;
    CDbf& dbf = GetDbf();
    for (int i = 0; i < dbf.GetFieldCount(); ++i) {
        QByteArray name;
        dbf.GetFieldInfo(i, &name);
        text += QString::fromLatin1(name) + u": '"_s + Cp1250::Decode(dbf.GetFieldText(index, i)) + u"'\n"_s;
    }
    text += u'\n';
}

std::pair<double, double> CMapShp::GetSymbolHalfSize() const
{
    // Without a view or a scale there is no size in map units, and a zero pair stands for that.
    const CZyrMapView* view = GetView();
    if (!view || view->GetUnitsPerPixelX() == 0.0 || view->GetUnitsPerPixelY() == 0.0)
        return {0.0, 0.0};
    // Half the size rounded, plus a pixel to spare: size 8 gives 5 pixels, which at 0.5 units a
    // pixel is 2.5 map units.
    const int n = int(std::trunc(m_style.GetSymbolSize() * 0.5 + 0.5)) + 1;
    return {n * view->GetUnitsPerPixelX(), n * view->GetUnitsPerPixelY()};
}

MapRect CMapShp::GetDrawExtent() const
{
    // Widened by half a symbol, so that a point just outside the view still shows the part of its
    // symbol that reaches in. The arguments go in as minimum and maximum of x, then of y.
    MapRect extent = m_file.GetExtentRect();
    const auto [hx, hy] = GetSymbolHalfSize();
    if (hx != 0.0 && hy != 0.0)
        extent.Set(extent.XMin - hx, extent.XMax + hx, extent.YMin - hy, extent.YMax + hy);
    return extent;
}

QPoint CMapShp::ToPixel(const MapPoint& point) const
{
    return GetView()->MapToDevice(point);
}

QPolygon CMapShp::ToPixels(const std::vector<MapPoint>& points) const
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const MapPoint& point : points)
        polygon << ToPixel(point);
    return polygon;
}

void CMapShp::SetPen(std::optional<QPen> pen)
{
    // GetDrawingReach counts on these round ends: a mitred corner could stick out further than
    // half the width.
    if (pen) {
        pen->setCapStyle(Qt::RoundCap);
        pen->setJoinStyle(Qt::RoundJoin);
    }
    m_canvas.pen = std::move(pen);
}

void CMapShp::SetBrush(std::optional<QBrush> brush)
{
    m_canvas.brush = std::move(brush);
}

void CMapShp::CreateLinePen()
{
    const CMapStyle& s = m_style;
    // A width below 1 becomes 0, which Qt draws one pixel wide.
    const int width = int(std::trunc(s.m_fLineWidth));
    SMapRgb colour = s.m_outline;
    // A line with two colours shows the outline colour only as a casing, under the conditions of
    // IsCased. Width 2 is drawn in the main colour alone; a solid line of width 5 starts with the
    // outline colour.
    if (ShpType::IsLine(GetShapeType()) && !(s.m_outline == s.m_main) && (width < 3 || s.m_nDashKind != 0))
        colour = s.m_main;
    QPen pen(ToQColor(colour), width);
    static constexpr Qt::PenStyle kDashes[] = {Qt::SolidLine, Qt::DotLine, Qt::DashLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
    // Dash kinds outside 1 to 4 are drawn solid; for 5 and 6 DrawLine repeats the line instead.
    pen.setStyle(s.m_nDashKind >= 1 && s.m_nDashKind <= 4 ? kDashes[s.m_nDashKind] : Qt::SolidLine);
    SetPen(pen);
}

void CMapShp::CreateFillBrush()
{
    const QColor main = ToQColor(m_style.m_main);
    switch (m_style.m_nFillKind) {
    case 1:
        SetBrush(QBrush(main, Qt::VerPattern));
        break;
    case 2:
        SetBrush(QBrush(main, Qt::HorPattern));
        break;
    case 3:
        SetBrush(QBrush(main, Qt::FDiagPattern));
        break;
    case 4:
        SetBrush(QBrush(main, Qt::BDiagPattern));
        break;
    case 5:
    case 9:
    case 10:
        SetBrush(PatternBrush(m_style.m_nFillKind));
        break;
    case CMapStyle::kFillTranslucent:
        // No brush is kept for this kind, as DrawPolygon makes the translucent one itself.
        SetBrush(std::nullopt);
        break;
    case 8:
        SetBrush(QBrush(main, Qt::CrossPattern));
        break;
    case 11:
        SetBrush(QBrush(main, Qt::DiagCrossPattern));
        break;
    default:
        SetBrush(QBrush(main));
        break;
    }
}

bool CMapShp::IsCased() const
{
    // Must agree with the colour choice in CreateLinePen, or the first pass would not be in the
    // casing colour. A width above 2 leaves the inner line at least 1 pixel.
    const CMapStyle& s = m_style;
    return ShpType::IsLine(GetShapeType()) && s.OutlineApplies() && !(s.m_outline == s.m_main) &&
           int(std::trunc(s.m_fLineWidth)) > 2 && s.m_nDashKind == 0;
}

void CMapShp::DrawShapes(QPainter& painter, const QRect&)
{
    const CZyrMapView* view = GetView();
    // Nothing is read or reset for a layer wholly outside the view.
    if (!view || !Touches(GetDrawExtent(), view->GetExtent()))
        return;
    // A layer not held in memory has its index read and its main file rewound before any record is
    // selected.
    if (!m_nInMemory) {
        m_file.ReadIndex();
        m_file.RewindMain();
    }
    // Clears the marks of an earlier drawing, but only while no names are counted.
    if (m_nOneLabelPerName)
        ResetLabels();
    // Borrowed for this call only and set back to null at the end.
    m_canvas.pPainter = &painter;
    SetPen(std::nullopt);
    SetBrush(std::nullopt);
    const CMapStyle& s = m_style;
    const int type = GetShapeType();
    const bool hidden = IsHiddenPhase();
    if (ShpType::IsPoint(type) || ShpType::IsMultiPoint(type)) {
        // While IsHiddenPhase holds, the symbol's outline takes the main colour and its fill the
        // blink colour.
        SetPen(QPen(ToQColor(hidden ? s.m_main : s.m_point), int(std::trunc(s.m_fLineWidth))));
        if (s.Has(CMapStyle::kFill))
            SetBrush(QBrush(ToQColor(hidden ? s.m_blink : s.m_main)));
    } else if (ShpType::IsLine(type)) {
        if (s.OutlineApplies())
            CreateLinePen();
    } else if (ShpType::IsArea(type)) {
        if (s.Has(CMapStyle::kFill))
            CreateFillBrush();
        if (s.OutlineApplies())
            CreateLinePen();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Integer pixel points stand on pixel centres.
    painter.translate(0.5, 0.5);
    // The symbol picture is dropped at each drawing, since the style, pen or brush may have
    // changed since the last.
    m_canvas.sprite.Reset();
    // Asked only after the smoothing and the half-pixel shift are set, so that it judges the
    // painter in the state used for drawing.
    m_canvas.bSprites = CMapPointSprite::Fits(painter);
    // The call paints as well as answers: true means that nothing is left to draw, false that
    // nothing has been drawn.
    if (DrawVisibleInBands(painter)) {
        // Painted by the band threads.
    } else if (IsCased()) {
        // The casing first, then the inner line over exactly the same records.
        m_nFirstPass = 1;
        DrawVisible();
        m_nFirstPass = 0;
        // The pen exists, since IsCased requires the outline for which it was created. Two pixels
        // less leave one pixel of casing on each side: width 5 has an inner line of 3.
        m_canvas.pen->setWidth(int(std::trunc(s.m_fLineWidth)) - 2);
        m_canvas.pen->setColor(ToQColor(s.m_main));
        m_nSecondPass = 1;
        DrawVisible();
        m_nSecondPass = 0;
    } else {
        DrawVisible();
    }
    painter.restore();
    SetPen(std::nullopt);
    SetBrush(std::nullopt);
    m_canvas.pPainter = nullptr;
}

int CMapShp::GetDrawingReach()
{
    // A line's round caps and joins reach half its width, the smoothing a pixel more.
    int reach = int(std::trunc(m_style.m_fLineWidth)) / 2 + 2;
    // The symbol is prepared here so that its real bounds are known. A line of width 5 reaches 4
    // pixels; a symbol whose top lies at −7 raises that to 7, and the result is 8.
    if (m_style.Has(CMapStyle::kPoints)) {
        const QPen* pen = m_canvas.pen ? &*m_canvas.pen : nullptr;
        const QBrush* brush = m_canvas.brush ? &*m_canvas.brush : nullptr;
        m_canvas.sprite.Prepare(pen, brush, m_style, m_style.m_point, unsigned(m_style.m_nSymbol),
                                int(std::trunc(m_style.m_fPointSize)));
        const QRect symbol = m_canvas.sprite.GetBounds();
        reach = std::max({reach, -symbol.top(), symbol.bottom()});
    }
    // A pixel for rounding the points to pixels.
    return reach + 1;
}

bool CMapShp::DrawVisibleInBands(QPainter& painter)
{
    // The threads paint only from shared data of a layer not held in memory, and only with symbol
    // pictures; otherwise the caller draws on its own thread.
    if (m_nInMemory || !m_file.GetShared() || !m_canvas.bSprites)
        return false;
    const CMapPictureBands bands(painter, GetShapeJobProcessors());
    if (bands.IsEmpty())
        return false;
    // True although nothing is painted: the style draws no shapes, so the caller need not try the
    // other way.
    if (!m_style.Has(CMapStyle::kDraw))
        return true;
    // Each band lists the records whose drawing may reach into it; device row r lies at map y
    // top − (r − offset) × units. All of them are listed too for what the drawn records mark.
    const bool cased = IsCased();
    const CZyrMapView& view = *GetView();
    const double unitsY = view.GetUnitsPerPixelY();
    // With the extent's top at 1000, an offset of 0.5 and 2 units a pixel, the strips start at
    // 1001 and are 64 units high. The reach puts a record into the neighbouring strips its line or
    // symbol may touch, without which it would be cut off at the band's edge.
    const SMapStrips strips{.dTop = view.GetExtent().YMax + bands.GetOffsetY() * unitsY,
                            .dHeight = CMapPictureBands::kRows * unitsY,
                            .dReach = GetDrawingReach() * unitsY,
                            .nCount = bands.GetCount(),
                            .bListAll = cased || m_nOneLabelPerName};
    const SMapVisibleRecords visible =
        m_file.SelectVisible(view.GetExtent(), view.GetUnitsPerPixelX(), unitsY, m_style.m_fPointSize, strips);
    struct SBandJob
    {
        int nFirst = 0;
        int nLast = 0;
        QString strPath;
        QString strError;
    };
    // One job for each thread, not for each band.
    std::vector<SBandJob> jobs(size_t(bands.GetThreads()));
    for (SBandJob& job : jobs)
        job.strPath = GetFileName();
    // The threads find the areas, which are not held, in the main file mapped into memory: a read
    // of each would cost a seek and a call.
    QFile main(GetFileName());
    // Only area layers are mapped. A file that does not open or map leaves the byte view empty.
    // The file object must live until the threads are done, as closing it ends the mapping.
    const uchar* mapped =
        ShpType::IsArea(GetShapeType()) && main.open(QIODevice::ReadOnly) ? main.map(0, main.size()) : nullptr;
    const QByteArrayView bytes = mapped ? QByteArrayView(mapped, main.size()) : QByteArrayView();
    // Each thread takes the next number until the bands run out, so every band is painted once and
    // a thread with light bands takes more of them.
    std::atomic<int> next{0};
    RunShapeJob(
        jobs,
        [&](SBandJob&) {
            // Painter, canvas and reader belong to one thread and are reused for all the bands it
            // takes.
            CMapBandPainter band(painter);
            // A symbol picture of its own, drawn alike.
            SMapShapeCanvas canvas;
            canvas.pPainter = &band.Get();
            canvas.bSprites = m_canvas.bSprites;
            CShpRecordReader reader(m_file, bytes);
            for (int k = next++; k < bands.GetCount(); k = next++) {
                band.SetBand(bands.GetBand(k));
                // Taken anew for each band, because the casing code below leaves the pen narrowed
                // and in the main colour.
                canvas.TakeCopies(m_canvas.pen, m_canvas.brush);
                // A point layer's strips hold its points, which its records would draw alike.
                if (m_style.Has(CMapStyle::kPoints))
                    for (const auto& part : visible.pointParts)
                        for (const MapPoint& point : part[size_t(k)])
                            DrawPoint(canvas, point.x, point.y);
                const std::vector<int>& records = visible.strips[size_t(k)];
                // Records are painted in the order of the strip's list; where shapes overlap, the
                // later one lies on top.
                for (const int i : records)
                    PaintShape(canvas, reader.Read(i));
                if (!cased)
                    continue;
                // Within the band every casing is down before the first inner line, so crossing
                // lines join as they do in two passes over the whole picture.
                canvas.pen->setWidth(int(std::trunc(m_style.m_fLineWidth)) - 2);
                canvas.pen->setColor(ToQColor(m_style.m_main));
                for (const int i : records)
                    PaintShape(canvas, reader.Read(i));
            }
        },
        u"Nepodařilo se spustit thread pro vytvoření viditelných shapes!"_s, [](SBandJob&) {});
    // Every visible record is of the layer's type and so counts as drawn, in each pass.
    if (cased)
        m_drawnRecords = visible.all;
    // A cased layer marks its labels twice, as two passes of DrawShape would, and this decides
    // which label is drawn. Three records of one name get ordinals 1 to 3, then 4 to 6 with a
    // count of 6; DrawLabels looks for 6 / 2 + 1 = 4, the first record. Marked once, it would be
    // ordinal 2, the second record.
    for (int pass = cased ? 2 : 1; pass > 0 && m_nOneLabelPerName; --pass)
        for (const int i : visible.all)
            MarkLabel(i);
    return true;
}

void CMapShp::DrawVisible()
{
    if (!m_style.Has(CMapStyle::kDraw))
        return;
    if (m_nSecondPass) {
        // The inner lines go over exactly the records whose casing was painted, without a new
        // selection.
        for (const int i : m_drawnRecords)
            DrawShape(i);
        return;
    }
    const CZyrMapView& view = *GetView();
    const std::vector<int> visible =
        m_file.SelectVisible(view.GetExtent(), view.GetUnitsPerPixelX(), view.GetUnitsPerPixelY(), m_style.m_fPointSize)
            .all;
    // Emptied before the first pass, so that records of an earlier drawing do not return in the
    // second.
    if (m_nFirstPass)
        m_drawnRecords.clear();
    for (const int i : visible)
        DrawShape(i);
}

void CMapShp::DrawShape(int i)
{
    // A record that was not painted gets no label mark and is not repeated in the second pass.
    if (!PaintShape(m_canvas, m_file.ReadRecord(i)))
        return;
    if (m_nOneLabelPerName)
        MarkLabel(i);
    if (m_nFirstPass)
        m_drawnRecords.push_back(i);
}

bool CMapShp::PaintShape(SMapShapeCanvas& canvas, QByteArrayView record) const
{
    const CShpRecordView view(record);
    const int type = GetShapeType();
    // A shapefile may hold null shapes among its records; their type differs from the layer's and
    // they are left out.
    if (view.GetType() != type || !m_style.Has(CMapStyle::kDraw))
        return false;
    if (ShpType::IsPoint(type)) {
        if (m_style.Has(CMapStyle::kPoints)) {
            const MapPoint p = view.GetPoint(0);
            DrawPoint(canvas, p.x, p.y);
        }
    } else if (ShpType::IsMultiPoint(type)) {
        DrawMultiPoint(canvas, view);
    } else if (ShpType::IsLine(type)) {
        // Only a line can report that it missed the view; points and areas count as drawn even
        // when their own test skips them.
        return DrawLine(canvas, view);
    } else if (ShpType::IsArea(type)) {
        DrawPolygon(canvas, view);
    }
    return true;
}

void CMapShp::DrawPoint(SMapShapeCanvas& canvas, double x, double y) const
{
    const auto [hx, hy] = GetSymbolHalfSize();
    const MapRect& e = GetView()->GetExtent();
    // Tested with the symbol's half size, so a symbol is dropped only when none of it can show.
    if (x - hx > e.XMax || x + hx < e.XMin || y - hy > e.YMax || y + hy < e.YMin)
        return;
    const QPoint pixel = ToPixel({x, y});
    const QPen* pen = canvas.pen ? &*canvas.pen : nullptr;
    const QBrush* brush = canvas.brush ? &*canvas.brush : nullptr;
    const auto code = unsigned(m_style.m_nSymbol);
    const int size = int(std::trunc(m_style.m_fPointSize));
    // The prepared picture is stamped at the pixel; without it the symbol is drawn from its shapes
    // each time.
    if (canvas.bSprites) {
        canvas.sprite.Prepare(pen, brush, m_style, m_style.m_point, code, size);
        canvas.sprite.Draw(*canvas.pPainter, pixel);
        return;
    }
    DrawPointSymbol(*canvas.pPainter, {.x = pixel.x(), .y = pixel.y(), .colour = m_style.m_point}, pen, brush, &m_style,
                    code, size, true);
}

void CMapShp::DrawMultiPoint(SMapShapeCanvas& canvas, const CShpRecordView& view) const
{
    if (!m_style.Has(CMapStyle::kPoints))
        return;
    const auto [hx, hy] = GetSymbolHalfSize();
    const MapRect box = view.GetBox();
    // The whole record is rejected by its box first, widened like a single point, before its
    // points are read one by one.
    if (!Touches({box.XMin - hx, box.XMax + hx, box.YMin - hy, box.YMax + hy}, GetView()->GetExtent()))
        return;
    for (int k = 0; k < view.GetPointCount(); ++k) {
        const MapPoint p = view.GetPoint(k);
        DrawPoint(canvas, p.x, p.y);
    }
}

void CMapShp::DrawPolyline(SMapShapeCanvas& canvas, const QPolygon& polygon, bool closed) const
{
    // Without a pen there is no outline to draw, as for a style whose outline does not apply.
    if (!canvas.pen)
        return;
    canvas.pPainter->setPen(*canvas.pen);
    // drawPolygon would otherwise fill with the brush left on the painter.
    canvas.pPainter->setBrush(canvas.noBrush);
    if (closed)
        canvas.pPainter->drawPolygon(polygon);
    else
        canvas.pPainter->drawPolyline(polygon);
}

void CMapShp::FillPolygon(SMapShapeCanvas& canvas, const QPolygon& polygon, const QBrush& brush) const
{
    QPainter& painter = *canvas.pPainter;
    // The fill alone is drawn here; the outline follows in DrawPolyline.
    painter.setPen(canvas.noPen);
    // Hatch brushes leave gaps between their lines, so white is laid down first. Solid and
    // textured brushes lie outside this range of styles and cover by themselves.
    if (brush.style() >= Qt::HorPattern && brush.style() <= Qt::DiagCrossPattern) {
        painter.setBrush(canvas.white);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    painter.setBrush(brush);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
}

bool CMapShp::DrawLine(SMapShapeCanvas& canvas, const CShpRecordView& view) const
{
    const CZyrMapView& v = *GetView();
    const MapRect& e = v.GetExtent();
    // A margin of 50 pixels round the view, 100 map units at 2 units a pixel, keeps lines whose
    // width or symbols reach in from outside.
    const double mx = 50 * v.GetUnitsPerPixelX();
    const double my = 50 * v.GetUnitsPerPixelY();
    if (!Touches(view.GetBox(), {e.XMin - mx, e.XMax + mx, e.YMin - my, e.YMax + my}))
        return false;
    if (m_style.OutlineApplies()) {
        std::vector<std::pair<int, int>> chains = view.GetParts();
        // A record without parts is drawn as one chain through all its points.
        if (view.GetPartCount() == 0)
            chains = {{0, view.GetPointCount()}};
        // Repeating the line strengthens its smoothed edges: a pixel half covered once is covered
        // to 75% after two passes.
        const int passes = m_style.m_nDashKind == 5 ? 2 : m_style.m_nDashKind == 6 ? 3 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            for (const auto& [begin, end] : chains) {
                QPolygon polygon;
                for (int k = begin; k < end; ++k)
                    polygon << ToPixel(view.GetPoint(k));
                DrawPolyline(canvas, polygon, false);
            }
        }
    }
    // The vertex symbols come after all the chains, so they lie on top of the line.
    if (m_style.Has(CMapStyle::kPoints))
        for (int k = 0; k < view.GetPointCount(); ++k)
            DrawPoint(canvas, view.GetPoint(k).x, view.GetPoint(k).y);
    return true;
}

void CMapShp::DrawPolygon(SMapShapeCanvas& canvas, const CShpRecordView& view) const
{
    if (!Touches(view.GetBox(), GetView()->GetExtent()))
        return;
    const CMapStyle& s = m_style;
    if (s.Has(CMapStyle::kFill) || s.OutlineApplies()) {
        for (const auto& [begin, end] : view.GetParts()) {
            QPolygon polygon;
            for (int k = begin; k < end; ++k)
                polygon << ToPixel(view.GetPoint(k));
            // An ordinary fill uses the canvas brush and a closed outline. The other branch takes
            // the translucent kind, and styles without the fill flag, with the main colour at
            // alpha 85 of 255, a third.
            if (s.Has(CMapStyle::kFill) && s.m_nFillKind != CMapStyle::kFillTranslucent) {
                if (canvas.brush)
                    FillPolygon(canvas, polygon, *canvas.brush);
                DrawPolyline(canvas, polygon, true);
            } else {
                FillPolygon(canvas, polygon, QBrush(ToQColor(s.m_main, 85)));
                // A shapefile ring repeats its first point at the end, so the open polyline still
                // closes. The translucent kind has no outline when both colours are equal.
                if (!(s.m_nFillKind == CMapStyle::kFillTranslucent && s.m_outline == s.m_main))
                    DrawPolyline(canvas, polygon, false);
            }
        }
    }
    if (s.Has(CMapStyle::kPoints))
        for (int k = 0; k < view.GetPointCount(); ++k)
            DrawPoint(canvas, view.GetPoint(k).x, view.GetPoint(k).y);
}

CMapHitResult CMapShp::HitTest(double x, double y)
{
    // Emptied first, so that a miss or a layer that is not queryable does not leave the previous
    // hit.
    m_hit = CMapHitResult();
    const CZyrMapView* view = GetView();
    if (!m_nQueryable || !view)
        return m_hit;
    const int type = GetShapeType();
    double hx = 0.0;
    double hy = 0.0;
    if (ShpType::IsPoint(type) || ShpType::IsMultiPoint(type)) {
        // A point is hit anywhere within the half size its symbol is drawn with; areas keep a
        // tolerance of zero.
        std::tie(hx, hy) = GetSymbolHalfSize();
    } else if (ShpType::IsLine(type)) {
        // Thin lines are widened to 3 pixels so that they can be hit: at 2 units a pixel that is 3
        // map units on either side.
        const int w = std::max(3, int(std::trunc(m_style.m_fLineWidth)));
        hx = w * view->GetUnitsPerPixelX() * 0.5;
        hy = w * view->GetUnitsPerPixelY() * 0.5;
    }
    // The last argument is the diagonal of the two tolerances, 5 for 3 and 4. A negative result
    // means that no record was hit.
    const int hit = m_file.HitTestRecords(x, y, hx, hy, std::hypot(hx, hy));
    if (hit >= 0)
        m_hit = {.nIndex = hit, .nSecond = -1, .pLayer = this};
    return m_hit;
}
