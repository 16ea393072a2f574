#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QSize>
#include <QString>

class CZyrReportTemplate;

// The font of a style as the report measures it: the cell height (ascent + descent) in 0.01 mm,
// the weight and the face.
struct SZyrLogFont
{
    int nHeight = 0;
    int nWeight = 400;
    QString face = QStringLiteral("Times New Roman");
};

// The text metrics of a font in 0.01 mm, each rounded to whole units: the cell height, its
// internal and external leading, the ascent and the weighted average width of the small letters.
struct SZyrTextMetrics
{
    int nHeight = 0;
    int nAscent = 0;
    int nInternalLeading = 0;
    int nExternalLeading = 0;
    int nAveCharWidth = 0;
};

// How a report item looks (font, pen, background, alignment, decoration flags) and how large a
// text will be. Fonts are measured by their design metrics, unhinted and without kerning, so a
// measurement holds for the printer and the screen alike and needs no device.
class CZyrStyle
{
public:
    static constexpr int kAlignNone = -1;
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignRight = 2;
    static constexpr int kAlignCenter = 6;

    CZyrStyle();
    virtual ~CZyrStyle() = default;

    void SetFontSize(int size, bool inUnits = false);
    void SetFaceName(const QString& face) { m_logFont.face = face; }
    void SetWeight(int weight) { m_logFont.nWeight = weight; }
    void SetBackColor(QColor color) { m_backColor = color; }
    void SetPenColor(QColor color) { m_penColor = color; }
    void SetDecoration(bool raised, bool shadow, bool face);
    void SetFill(bool on) { m_bFill = on; }
    void SetFrame(bool on) { m_bFrame = on; }
    void SetCenterVertically(bool on) { m_bCenterVertically = on; }
    void SetFrameInset(bool on) { m_bFrameInset = on; }
    void SetEllipsis(bool on) { m_bEllipsis = on; }
    void SetOverhang(bool on) { m_bOverhang = on; }
    void SetHideOnLastPage(bool on) { m_bHideOnLastPage = on; }
    void SetBaseline(bool on) { m_bBaseline = on; }
    void SetAlignment(int alignment) { m_nAlignment = alignment; }
    void SetAlignRight() { m_nAlignment = kAlignRight; }
    void SetAlignCenter() { m_nAlignment = kAlignCenter; }
    void SetTemplate(CZyrReportTemplate* pTemplate) { m_pTemplate = pTemplate; }

    bool HasFace() const { return m_bFace; }
    bool HasShadow() const { return m_bShadow; }
    bool IsRaised() const { return m_bRaised; }
    bool HasEllipsis() const { return m_bEllipsis; }
    bool HasBaseline() const { return m_bBaseline; }
    bool CentersVertically() const { return m_bCenterVertically; }
    bool HasFill() const { return m_bFill; }
    bool HasFrame() const { return m_bFrame; }
    bool IsGdiReady() const { return m_bGdiReady; }
    bool IsHiddenOnLastPage() const { return m_bHideOnLastPage; }
    bool HasFrameInset() const { return m_bFrameInset; }
    bool HasOverhang() const { return m_bOverhang; }
    int GetAlignment() const { return m_nAlignment; }
    const SZyrLogFont& GetLogFont() const { return m_logFont; }
    int GetFontSize() const { return m_nFontSize; }
    QColor GetBackColor() const { return m_backColor; }
    CZyrReportTemplate* GetTemplate() const { return m_pTemplate; }

    const QFont& GetFont() const { return m_font; }
    QPen GetPen() const;
    QColor GetBrush() const { return m_backColor; }
    int GetPageWidth() const;
    QSize GetRuleSize() const { return QSize(GetPageWidth() * 95 / 100, 0); }

    void PrepareFontHeight();
    bool CreateGdiObjects();

    virtual QSize GetPageNoPos() const { return QSize(GetPageWidth() - 2100, 500); }
    virtual QSize GetDatePos() const { return QSize(100, 500); }
    virtual QSize GetWiderPairEnd(QSize a, QSize b, QSize c, QSize d) const;
    virtual QSize GetTitlePosById(int nStringId);
    virtual QSize GetTitlePos(const QString& text);
    virtual QSize GetDefaultPos() const { return QSize(0, 0); }
    virtual QSize MeasureChars(int n);
    virtual QSize MeasureText(const QString& text);
    QSize MeasureTextById(int nStringId);

    // The font of the description at the cell height, ready for drawing in 0.01 mm units.
    static QFont MakeFont(const SZyrLogFont& logFont);
    static SZyrTextMetrics Metrics(const SZyrLogFont& logFont);
    // The advance of the text in the font, in whole units.
    static int TextWidth(const QFont& font, const QString& text);

private:
    bool m_bFace = false;
    bool m_bShadow = true;
    bool m_bRaised = false;
    bool m_bEllipsis = true;
    bool m_bBaseline = false;
    CZyrReportTemplate* m_pTemplate = nullptr;
    bool m_bCenterVertically = false;
    bool m_bFill = false;
    bool m_bFrame = false;
    bool m_bGdiReady = false;
    bool m_bHideOnLastPage = false;
    bool m_bFrameInset = false;
    int m_nAlignment = kAlignNone;
    SZyrLogFont m_logFont;
    QFont m_font;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    int m_nPenWidth = 27;
    QColor m_penColor = Qt::black;
    // The button face of the system palette, as the reports always printed it.
    QColor m_backColor = QColor(240, 240, 240);
    int m_nFontSize = 466;
    bool m_bOverhang = false;
};

// Sans-serif 9 points on white, without decoration.
class CZyrStyleItemNormal : public CZyrStyle
{
public:
    CZyrStyleItemNormal();
    QSize GetDefaultPos() const override { return QSize(100, 10); }
};

class CZyrStyleItemBold : public CZyrStyleItemNormal
{
public:
    CZyrStyleItemBold();
};

// Column titles: bold on a grey raised fill, 100 higher than the text.
class CZyrStyleHeader : public CZyrStyleItemBold
{
public:
    CZyrStyleHeader();
    QSize GetDefaultPos() const override { return QSize(100, 2000); }
    QSize MeasureText(const QString& text) override;
};

// Report titles: 24-point serif bold, centred on the page.
class CZyrStyleTitle : public CZyrStyleItemBold
{
public:
    CZyrStyleTitle();
    QSize GetTitlePosById(int nStringId) override;
    QSize GetTitlePos(const QString& text) override;
};

class CZyrStyleLabel : public CZyrStyleItemNormal
{
public:
    CZyrStyleLabel();
};

class CZyrStyleLabelNormal : public CZyrStyleLabel
{
public:
    CZyrStyleLabelNormal();
};

class CZyrStyleFrame : public CZyrStyleLabel
{
public:
    CZyrStyleFrame();
};

class CZyrStyleFrameShadow : public CZyrStyleFrame
{
public:
    CZyrStyleFrameShadow();
};

class CZyrStyleField : public CZyrStyleItemNormal
{
public:
    CZyrStyleField();
};
