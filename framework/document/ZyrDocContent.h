#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The content of a document as the office program keeps it: stories of paragraphs and tables,
// paragraphs of inline items. Lengths are points unless a name says otherwise; pictures measure
// in EMU (12700 a point), as the file does.

inline constexpr double kZyrPointsPerCm = 72.0 / 2.54;
inline constexpr long long kZyrEmuPerPoint = 12700;

// Character format; what is unset (an empty font name, a size of 0) takes the style's.
struct CZyrDocCharFormat
{
    std::optional<bool> bBold{};
    std::optional<bool> bItalic{};
    std::optional<bool> bStrike{};
    // 0 none, 1 single, other values the office program's other kinds (3 double, ...).
    std::optional<int> nUnderline{};
    QString strFont{};
    double dSize = 0;
    int nColorIndex = 0;
    int nHighlight = 0;

    bool operator==(const CZyrDocCharFormat&) const = default;
    // What this format sets laid over the base.
    CZyrDocCharFormat Over(const CZyrDocCharFormat& base) const;
};

// A picture kept inside the document: its bytes, its file extension ("jpeg", "png", "bmp"), its
// natural size and its present size.
struct CZyrDocPicture
{
    QByteArray data{};
    QString strExtension{};
    long long nNaturalCx = 0;
    long long nNaturalCy = 0;
    long long nCx = 0;
    long long nCy = 0;
    // Width of the frame line in eighths of a point; 0 without a frame.
    int nBorderEighths = 0;
};

// One inline item. Text runs hold tabs as '\t', line breaks as '\v' and page breaks as '\f'; a
// field counts as one character, a picture as one, bookmark marks as none.
struct CZyrDocInline
{
    enum class EKind
    {
        Text,
        Field,
        Picture,
        BookmarkStart,
        BookmarkEnd,
    };
    EKind eKind = EKind::Text;
    // Text of a run, cached result of a field, name of a bookmark.
    QString strText{};
    CZyrDocCharFormat format{};
    // Not empty: the item belongs to a hyperlink to this address.
    QString strHyperlink{};
    // Field instruction ("PAGE", "NUMPAGES", "TOC \o ...").
    QString strFieldCode{};
    std::shared_ptr<CZyrDocPicture> pPicture{};

    int Length() const;
};

// Paragraph format; unset members take the style's.
struct CZyrDocParaFormat
{
    // 0 left, 1 centre, 2 right, 3 justified.
    std::optional<int> nAlignment{};
    std::optional<double> dLeftIndent{};
    std::optional<double> dFirstLineIndent{};
    std::optional<double> dSpaceBefore{};
    std::optional<double> dSpaceAfter{};
    // 0 single, 1 one and a half, 2 exactly dLineSpacing points.
    std::optional<int> nLineSpacingRule{};
    std::optional<double> dLineSpacing{};
    // Shading in percent (10 for the light grey the writers use), 0 none.
    std::optional<int> nShading{};

    bool operator==(const CZyrDocParaFormat&) const = default;
};

struct CZyrDocParagraph
{
    // The style's name as the program knows it ("Normální", "Nadpis 1", ...).
    QString strStyle{};
    CZyrDocParaFormat format{};
    std::vector<CZyrDocInline> inlines{};
    // The format of the paragraph mark: what typing in the empty paragraph takes.
    CZyrDocCharFormat markFormat{};

    // The text with one character for each field and picture.
    QString Text() const;
    int Length() const;
    // Splits the item at the text offset so that an item begins there; the index of that item
    // (the item count at the end).
    int SplitAt(int offset);
    // Inserts the item at the offset; the offset after it.
    int Insert(int offset, CZyrDocInline item);
};

// Line width of one cell border in eighths of a point: nullopt takes the table's, 0 no line; a
// double edge is drawn as two lines.
struct CZyrDocBorders
{
    std::optional<int> nLeft{};
    std::optional<int> nRight{};
    std::optional<int> nTop{};
    std::optional<int> nBottom{};
    bool bDoubleLeft = false;
    bool bDoubleRight = false;
    bool bDoubleTop = false;
    bool bDoubleBottom = false;
};

// How a cell takes part in a merge of cells of one column over rows.
enum class EZyrVerticalMerge
{
    None,
    // The top cell: it holds the text of the merged cells.
    First,
    // A cell merged into the one above it.
    Continued,
};

struct CZyrDocCell
{
    double dWidth = 0;
    CZyrDocBorders borders{};
    // 0 top, 1 centre.
    int nVerticalAlign = 0;
    // Shading in percent (10 for the light grey the writers use), 0 none.
    int nShading = 0;
    // Background colour index of the office program's colour table, 0 none.
    int nBackgroundColorIndex = 0;
    EZyrVerticalMerge eVerticalMerge = EZyrVerticalMerge::None;
    std::vector<CZyrDocParagraph> paragraphs{CZyrDocParagraph{}};
};

struct CZyrDocRow
{
    std::vector<CZyrDocCell> cells{};
    // Height "at least", 0 automatic.
    double dHeight = 0;
    bool bAllowBreak = true;
    // A heading row, repeated at the top of every page the table goes on to.
    bool bHeading = false;
};

struct CZyrDocTable
{
    std::vector<CZyrDocRow> rows{};
    double dLeftIndent = 0;
    // Inside borders of the whole table in eighths of a point, 0 none.
    int nInsideHorizontal = 0;
    int nInsideVertical = 0;
};

using CZyrDocBlock = std::variant<CZyrDocParagraph, CZyrDocTable>;

// A story: the body of a section, a header or a footer. It is never empty and always ends with
// a paragraph, as a table is always followed by one.
using CZyrDocStory = std::vector<CZyrDocBlock>;

// Restores the rule that a story ends with a paragraph and that no story is empty.
void ZyrDocEnsureFinalParagraph(CZyrDocStory& story);
// Every paragraph of the story, cells included, in document order.
std::vector<const CZyrDocParagraph*> ZyrDocParagraphs(const CZyrDocStory& story);
std::vector<CZyrDocParagraph*> ZyrDocParagraphs(CZyrDocStory& story);
// The story's text: paragraphs ended by '\r', as the office program reads a range.
QString ZyrDocStoryText(const CZyrDocStory& story);
