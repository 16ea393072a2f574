#include "framework/document/ZyrDocSelection.h"
#include "framework/document/ZyrDocStyles.h"
#include "framework/office/WordFaultInjection.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/util/NumberText.h"

#include <algorithm>
#include <array>
#include <functional>

// Typing, character and paragraph formats at the selection.

namespace {

using CFormatRead = std::function<int(const CZyrDocCharFormat& resolved)>;
using CFormatChange = std::function<void(CZyrDocCharFormat& format)>;

// The attribute over the selection: one value, or kZyrFontMixed where the text differs.
int ReadFont(CZyrDocModel& model, const CFormatRead& read)
{
    auto resolved = [&](const CZyrDocParagraph& paragraph, const CZyrDocCharFormat& format) {
        return read(format.Over(model.ResolvedCharFormat(paragraph.strStyle)));
    };
    std::optional<int> value;
    if (model.m_anchor != model.m_active) {
        for (const CZyrDocRange& range : ZyrDocSelectedRanges(model)) {
            int start = 0;
            for (const CZyrDocInline& item : range.pParagraph->inlines) {
                const int end = start + item.Length();
                if (item.eKind == CZyrDocInline::EKind::Text && end > range.nFrom && start < range.nTo) {
                    const int v = resolved(*range.pParagraph, item.format);
                    if (value && *value != v)
                        return kZyrFontMixed;
                    value = v;
                }
                start = end;
            }
        }
    }
    return value.value_or(resolved(model.ParagraphAt(model.m_active), model.TypingFormat()));
}

// Changes the selected text, or for a collapsed selection what typing there takes.
void ChangeFont(CZyrDocModel& model, const CFormatChange& change)
{
    if (model.m_anchor == model.m_active) {
        CZyrDocCharFormat format = model.TypingFormat();
        change(format);
        model.m_caretFormat = format;
        model.m_caretFormatAt = model.m_active;
        return;
    }
    model.m_caretFormat.reset();
    // Cells take the font on their paragraph marks as well.
    const bool cells = ZyrDocIsCellBlock(model);
    for (const CZyrDocRange& range : ZyrDocSelectedRanges(model)) {
        CZyrDocParagraph& paragraph = *range.pParagraph;
        if (cells)
            change(paragraph.markFormat);
        const int first = paragraph.SplitAt(range.nFrom);
        const int last = paragraph.SplitAt(range.nTo);
        for (int i = first; i < last; ++i)
            if (paragraph.inlines[i].eKind == CZyrDocInline::EKind::Text)
                change(paragraph.inlines[i].format);
    }
}

int OnOff(const std::optional<bool>& value)
{
    return value.value_or(false) ? kZyrFontOn : kZyrFontOff;
}

void ChangeParagraphs(CZyrDocModel& model, const std::function<void(CZyrDocParagraph&)>& change)
{
    for (const CZyrDocRange& range : ZyrDocSelectedRanges(model))
        change(*range.pParagraph);
}

struct SColorIndex
{
    unsigned long nRgb;
    int nIndex;
};

constexpr std::array<SColorIndex, 14> kColorIndexes{{
    {.nRgb = 0x000000, .nIndex = 1},
    {.nRgb = 0x000080, .nIndex = 13},
    {.nRgb = 0x0000FF, .nIndex = 6},
    {.nRgb = 0x008000, .nIndex = 11},
    {.nRgb = 0x008080, .nIndex = 14},
    {.nRgb = 0x00FF00, .nIndex = 4},
    {.nRgb = 0x00FFFF, .nIndex = 7},
    {.nRgb = 0x800000, .nIndex = 9},
    {.nRgb = 0x800080, .nIndex = 12},
    {.nRgb = 0x808000, .nIndex = 10},
    {.nRgb = 0xFF0000, .nIndex = 2},
    {.nRgb = 0xFF00FF, .nIndex = 5},
    {.nRgb = 0xFFFF00, .nIndex = 3},
    {.nRgb = 0xFFFFFF, .nIndex = 8},
}};

} // namespace

void CZyrMsWord::TypeText(const QString& text)
{
    CWordFaultInjection::OnType(text);
    CZyrDocModel& model = EditDocument();
    ZyrDocCollapse(model, true);
    QString typed = text;
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    typed.replace(u'\n', u'\v');
    const CZyrDocCharFormat format = model.TypingFormat();
    model.InsertText(typed, format);
    model.m_caretFormat = format;
    model.m_caretFormatAt = model.m_active;
}

void CZyrMsWord::TypeNormalText(const QString& text)
{
    if (GetBold() != kZyrFontOff)
        ToggleBold();
    if (GetItalic() != kZyrFontOff)
        ToggleItalic();
    TypeText(text);
}

void CZyrMsWord::TypeBoldText(const QString& text)
{
    if (GetBold() == kZyrFontOff)
        ToggleBold();
    TypeText(text);
    ToggleBold();
}

void CZyrMsWord::TypeItalicText(const QString& text)
{
    if (GetItalic() == kZyrFontOff)
        ToggleItalic();
    TypeText(text);
    ToggleItalic();
}

void CZyrMsWord::TypeBoldItalicText(const QString& text)
{
    if (GetBold() == kZyrFontOff)
        ToggleBold();
    if (GetItalic() == kZyrFontOff)
        ToggleItalic();
    TypeText(text);
    ToggleBold();
    ToggleItalic();
}

void CZyrMsWord::TypeUnderlinedText(const QString& text)
{
    CZyrDocModel& model = EditDocument();
    if (GetUnderline() == 0)
        ChangeFont(model, [](CZyrDocCharFormat& format) { format.nUnderline = 1; });
    TypeText(text);
    ChangeFont(model, [](CZyrDocCharFormat& format) { format.nUnderline = 0; });
}

void CZyrMsWord::TypeNonBreakingSpace()
{
    TypeNormalText(QString(QChar(0xA0)));
}

void CZyrMsWord::TypeParagraph()
{
    CZyrDocModel& model = EditDocument();
    ZyrDocCollapse(model, true);
    const CZyrDocCharFormat format = model.TypingFormat();
    const CZyrDocParagraph& here = model.ParagraphAt(model.m_active);
    const bool endOfHeading =
        here.strStyle.startsWith(QLatin1String(kZyrStyleHeadingPrefix)) && model.m_active.nOffset == here.Length();
    model.InsertParagraph();
    if (endOfHeading) {
        CZyrDocParagraph& next = model.ParagraphAt(model.m_active);
        next.strStyle = QString::fromUtf8(kZyrStyleNormal);
        next.format = CZyrDocParaFormat{};
        return;
    }
    model.m_caretFormat = format;
    model.m_caretFormatAt = model.m_active;
}

void CZyrMsWord::InsertPageBreak()
{
    TypeText(QStringLiteral("\f"));
}

int CZyrMsWord::GetBold()
{
    return ReadFont(GetActiveDocument().model, [](const CZyrDocCharFormat& f) { return OnOff(f.bBold); });
}

int CZyrMsWord::GetItalic()
{
    return ReadFont(GetActiveDocument().model, [](const CZyrDocCharFormat& f) { return OnOff(f.bItalic); });
}

int CZyrMsWord::GetStrikeThrough()
{
    return ReadFont(GetActiveDocument().model, [](const CZyrDocCharFormat& f) { return OnOff(f.bStrike); });
}

int CZyrMsWord::GetUnderline()
{
    return ReadFont(GetActiveDocument().model, [](const CZyrDocCharFormat& f) { return f.nUnderline.value_or(0); });
}

void CZyrMsWord::ToggleBold()
{
    const bool on = GetBold() != kZyrFontOn;
    ChangeFont(EditDocument(), [on](CZyrDocCharFormat& format) { format.bBold = on; });
}

void CZyrMsWord::ToggleItalic()
{
    const bool on = GetItalic() != kZyrFontOn;
    ChangeFont(EditDocument(), [on](CZyrDocCharFormat& format) { format.bItalic = on; });
}

void CZyrMsWord::ToggleStrikeThrough()
{
    const bool on = GetStrikeThrough() != kZyrFontOn;
    ChangeFont(EditDocument(), [on](CZyrDocCharFormat& format) { format.bStrike = on; });
}

void CZyrMsWord::SetBold(bool on)
{
    if (on == (GetBold() == kZyrFontOff))
        ToggleBold();
}

void CZyrMsWord::SetItalic(bool on)
{
    if (on == (GetItalic() == kZyrFontOff))
        ToggleItalic();
}

void CZyrMsWord::SetStrikeThrough(bool on)
{
    if (on == (GetStrikeThrough() == kZyrFontOff))
        ToggleStrikeThrough();
}

void CZyrMsWord::SetUnderline(bool on)
{
    const int underline = GetUnderline();
    if (on && underline == 0)
        ChangeFont(EditDocument(), [](CZyrDocCharFormat& format) { format.nUnderline = 1; });
    else if (!on && underline != 0)
        ChangeFont(EditDocument(), [](CZyrDocCharFormat& format) { format.nUnderline = 0; });
}

void CZyrMsWord::SetFont(const QString& name, int size)
{
    // The old central-European font names are the same fonts.
    QString font = name;
    if (font.endsWith(QLatin1String(" CE")))
        font.chop(3);
    ChangeFont(EditDocument(), [&](CZyrDocCharFormat& format) {
        format.strFont = font;
        format.dSize = size;
    });
}

void CZyrMsWord::SetColorIndex(int index)
{
    ChangeFont(EditDocument(), [index](CZyrDocCharFormat& format) { format.nColorIndex = index; });
}

int CZyrMsWord::ColorIndexOfRgb(unsigned long rgb)
{
    // The table is written blue-green-red as the value reads in hexadecimal.
    for (const SColorIndex& color : kColorIndexes)
        if (color.nRgb == rgb)
            return color.nIndex;
    return 0;
}

void CZyrMsWord::SetColor(unsigned long rgb)
{
    SetColorIndex(ColorIndexOfRgb(rgb));
}

void CZyrMsWord::SetStyle(const QString& name)
{
    CZyrDocModel& model = EditDocument();
    if (!model.FindStyle(name))
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Dokument nemá styl „%1“.").arg(name));
    ChangeParagraphs(model, [&](CZyrDocParagraph& paragraph) {
        paragraph.strStyle = name;
        paragraph.format = CZyrDocParaFormat{};
    });
    // As in the office program, a style given to an empty paragraph at the caret drops the font typed before, so
    // that a heading after plain text is typed in the heading's own font.
    if (model.m_anchor == model.m_active) {
        const CZyrDocParagraph& paragraph = model.ParagraphAt(model.m_active);
        if (std::none_of(paragraph.inlines.begin(), paragraph.inlines.end(),
                         [](const CZyrDocInline& item) { return item.eKind == CZyrDocInline::EKind::Text; })) {
            model.m_caretFormat = CZyrDocCharFormat{};
            model.m_caretFormatAt = model.m_active;
        }
    }
}

void CZyrMsWord::SetNormalStyle()
{
    SetStyle(QString::fromUtf8(kZyrStyleNormal));
}

void CZyrMsWord::SetHeadingStyle(int level)
{
    QString number;
    FormatIntInto(number, std::min(level, kZyrHeadingLevels));
    SetStyle(QString::fromUtf8(kZyrStyleHeadingPrefix) + number);
}

void CZyrMsWord::AlignLeft()
{
    ChangeParagraphs(EditDocument(), [](CZyrDocParagraph& paragraph) { paragraph.format.nAlignment = 0; });
}

void CZyrMsWord::AlignCenter()
{
    ChangeParagraphs(EditDocument(), [](CZyrDocParagraph& paragraph) { paragraph.format.nAlignment = 1; });
}

void CZyrMsWord::AlignRight()
{
    ChangeParagraphs(EditDocument(), [](CZyrDocParagraph& paragraph) { paragraph.format.nAlignment = 2; });
}

void CZyrMsWord::SetSpaceBefore(double points)
{
    ChangeParagraphs(EditDocument(), [points](CZyrDocParagraph& paragraph) { paragraph.format.dSpaceBefore = points; });
}

void CZyrMsWord::SetSpaceAfter(double points)
{
    ChangeParagraphs(EditDocument(), [points](CZyrDocParagraph& paragraph) { paragraph.format.dSpaceAfter = points; });
}

void CZyrMsWord::SetLeftIndent(double cm)
{
    const double points = CentimetersToPoints(cm);
    ChangeParagraphs(EditDocument(), [points](CZyrDocParagraph& paragraph) { paragraph.format.dLeftIndent = points; });
}

void CZyrMsWord::SetFirstLineIndent(double cm)
{
    const double points = CentimetersToPoints(cm);
    ChangeParagraphs(EditDocument(),
                     [points](CZyrDocParagraph& paragraph) { paragraph.format.dFirstLineIndent = points; });
}

void CZyrMsWord::SetLineSpacingSingle()
{
    ChangeParagraphs(EditDocument(), [](CZyrDocParagraph& paragraph) { paragraph.format.nLineSpacingRule = 0; });
}

void CZyrMsWord::SetLineSpacingOneAndHalf()
{
    ChangeParagraphs(EditDocument(), [](CZyrDocParagraph& paragraph) { paragraph.format.nLineSpacingRule = 1; });
}

void CZyrMsWord::SetLineSpacingExact(double points)
{
    ChangeParagraphs(EditDocument(), [points](CZyrDocParagraph& paragraph) {
        paragraph.format.nLineSpacingRule = 2;
        paragraph.format.dLineSpacing = points;
    });
}

void CZyrMsWord::MakeHyperlink(const QString& address, int n)
{
    if (n != 0)
        MoveLeftChars(EZyrExtend::Extend, n);
    else
        HomeKey(EZyrExtend::Extend);
    CZyrDocModel& model = EditDocument();
    if (!model.SelectionInOneParagraph())
        throw CZyrComError(kZyrErrorFail, QStringLiteral("Odkaz musí ležet v jednom odstavci."));
    model.SetHyperlink(address);
}

void CZyrMsWord::HighlightLastText(const QString& text, int colorIndex)
{
    MoveLeftChars(EZyrExtend::Extend, static_cast<int>(text.size()));
    ChangeFont(EditDocument(), [colorIndex](CZyrDocCharFormat& format) { format.nHighlight = colorIndex; });
    MoveRightChars(EZyrExtend::Move, 1);
}
