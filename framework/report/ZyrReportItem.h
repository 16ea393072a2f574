#pragma once

#include "framework/ui/lists/ZyrListFields.h"

#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>

class CZyrReportBar;
class CZyrReportDrawInfo;
class CZyrReportVariable;
class CZyrStyle;
class QPainter;

// One printable piece of a report. The band that holds it gives it its place and its data (the
// band's recordset); it draws at the draw info's origin in its style, y downwards in 0.01 mm.
class CZyrReportItem
{
public:
    CZyrReportItem() = default;
    CZyrReportItem(QSize size, CZyrStyle* pStyle) : m_style(pStyle), m_size(size) {}
    virtual ~CZyrReportItem() = default;

    virtual bool IsVisible(const CZyrReportDrawInfo& info) const;
    virtual void Draw(CZyrReportDrawInfo& info);

    void SetSize(QSize size) { m_size = size; }
    QSize GetSize() const { return m_size; }
    void SetStyle(CZyrStyle* pStyle) { m_style = pStyle; }
    CZyrStyle* GetStyle() const { return m_style; }
    void SetBand(CZyrReportBar* pBand) { m_pBand = pBand; }
    CZyrReportBar* GetBand() const { return m_pBand; }
    void SetMayBeCut(bool on) { m_bMayBeCut = on; }
    bool MayBeCut() const { return m_bMayBeCut; }
    void SetBorder(QMargins border) { m_border = border; }
    QMargins GetBorder() const { return m_border; }
    void SetVisible(bool on) { m_bVisible = on; }

private:
    QMargins m_border;
    bool m_bVisible = true;
    CZyrStyle* m_style = nullptr;
    QSize m_size;
    CZyrReportBar* m_pBand = nullptr;
    bool m_bMayBeCut = false;
};

// A straight line from the origin to origin + size; it may be cut by a page break.
class CZyrRILine : public CZyrReportItem
{
public:
    CZyrRILine(int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
};

// A filled box, raised or with a shadow as its style says.
class CZyrRIBox : public CZyrRILine
{
public:
    CZyrRIBox(int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
};

class CZyrRIText : public CZyrReportItem
{
public:
    CZyrRIText() = default;
    CZyrRIText(const QString& text, int cx, int cy, CZyrStyle* pStyle);
    CZyrRIText(int nStringId, int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;

    void SetText(const QString& text) { m_strText = text; }
    const QString& GetText() const { return m_strText; }

    // The text cut to its first characters and "..." so that it fits the width less the margin.
    static QString TruncateWithEllipsis(const QFont& font, const QString& text, int width, int margin);

    // The lines a text is drawn in to stay inside its cell, how much narrower than its font and how much lower.
    struct SFittedText
    {
        QStringList lines;
        double scale = 1;
        double height = 1;
    };
    // A text wider than its cell goes onto as many lines as the cell's height holds in a font no lower than 60 % of
    // its own, broken evenly at its blanks, and is drawn narrower as far as its widest line needs: of the ways, the one
    // whose letters stay widest. Its own line breaks stand where the lines are enough; a text that would be narrower
    // than 55 % of its font is cut with an ellipsis where the style cuts, unless it is a number, a date, a telephone or
    // an identifier.
    static SFittedText FitText(const QFont& font, const QString& text, int width, int height, int lineHeight,
                               bool ellipsis);

protected:
    // Narrower than this, a text that may be cut is cut with an ellipsis instead.
    static constexpr double kLeastScale = 0.55;
    // The lowest font, of the style's own, that a text takes more lines in.
    static constexpr double kLeastHeight = 0.6;

    // Draws the text as it stands, in the colour given (black when invalid).
    void DrawText(CZyrReportDrawInfo& info, bool redIfNegative);

    bool m_bRight = false;
    QString m_strText;
};

class CZyrRITextRight : public CZyrRIText
{
public:
    CZyrRITextRight(const QString& text, int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
};

// "Str. n" of the printed page; nothing on the screen.
class CZyrRIPageNo : public CZyrRIText
{
public:
    explicit CZyrRIPageNo(CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
};

// The prefix and today's date of the report's clock; nothing on the screen.
class CZyrRIDate : public CZyrRIText
{
public:
    CZyrRIDate(int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
    void SetPrefix(const QString& prefix) { m_strPrefix = prefix; }

private:
    QString m_strPrefix;
};

// The value text of a report variable; nothing without a variable.
class CZyrRIVarText : public CZyrRIText
{
public:
    CZyrRIVarText(CZyrReportVariable* pVariable, int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
    virtual void FormatValue() {}
    CZyrReportVariable* GetVariable() const { return m_pVariable; }

private:
    CZyrReportVariable* m_pVariable;
};

// The value as a number of the user's locale, right-aligned unless the style aligns it.
class CZyrRIVarNum : public CZyrRIVarText
{
public:
    using CZyrRIVarText::CZyrRIVarText;
    void Draw(CZyrReportDrawInfo& info) override;
    void FormatValue() override;
};

class CZyrRIVarCurrency : public CZyrRIVarNum
{
public:
    using CZyrRIVarNum::CZyrRIVarNum;
    void FormatValue() override;
};

// A field of the band recordset's current row, formatted for display.
class CZyrRIField : public CZyrRIText
{
public:
    CZyrRIField(const QString& field, int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
    void SetPrefix(const QString& prefix) { m_strPrefix = prefix; }
    const QString& GetFieldName() const { return m_strFieldName; }

protected:
    bool m_bNumeric = false;

private:
    QString m_strFieldName;
    QString m_strPrefix;
};

class CZyrRIFieldNum : public CZyrRIField
{
public:
    using CZyrRIField::CZyrRIField;
    void Draw(CZyrReportDrawInfo& info) override;
};

// Several fields of the current row joined by their separators.
class CZyrRIFieldMulti : public CZyrRIText
{
public:
    CZyrRIFieldMulti(const CZyrListFieldsMf& fields, int cx, int cy, CZyrStyle* pStyle);
    void Draw(CZyrReportDrawInfo& info) override;
    const CZyrListFieldsMf& GetFields() const { return m_fields; }

private:
    CZyrListFieldsMf m_fields;
};

// Ends a printed page at its line; draws nothing and has no size.
class CZyrRIPageBreak : public CZyrReportItem
{
};
