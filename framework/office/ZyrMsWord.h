#pragma once

#include "framework/document/ZyrDocModel.h"
#include "framework/document/ZyrDocTables.h"

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The failure of a call into the office program's object model: its failure code.
class CZyrComError : public std::runtime_error
{
public:
    CZyrComError(long code, const QString& text);
    long Error() const { return m_nCode; }

private:
    long m_nCode;
};

inline constexpr long kZyrErrorPointer = 0x80004003L;
inline constexpr long kZyrErrorFail = 0x80004005L;

// Whether a move extends the selection; a type of its own so that (extend, count) cannot be swapped.
enum class EZyrExtend
{
    Move,
    Extend,
};

// Font attributes as the object model reads them: off, on, mixed over the selection.
inline constexpr int kZyrFontOff = 0;
inline constexpr int kZyrFontOn = -1;
inline constexpr int kZyrFontMixed = 9999999;

// A document open in the office program.
struct CZyrWordDocument
{
    CZyrDocModel model;
    // The file the document belongs to: the one it was opened from or last saved as.
    QString strPath;
    // The name the document was created under, which a copy handed over unsaved bears.
    QString strName;
    bool bOpenedFromFile = false;
    bool bReadOnly = false;
    // Changed since it was opened, created or saved.
    bool bModified = false;
    bool bSaved = false;
    bool bHtml = false;
    // 0 main text, 9 page header, 10 page footer.
    int nSeekView = 0;
    // 1 normal, 3 print layout.
    int nViewType = 1;
    // Where the selection was in the main text while a header or footer is edited.
    CZyrDocPosition mainCaret;
};

// The program's office program: it creates documents from the program's template or opens them,
// saves them as OOXML or HTML, sets up pages, headers, footers, fields and bookmarks, inserts
// RTF and office files and pictures, and hands every document a command leaves open to the
// desktop's office program. It keeps its documents in memory; nothing outside runs.
class CZyrMsWord
{
public:
    // Shows a finished document to the user; false when it could not.
    using COpener = std::function<bool(const QString& path)>;
    using CLog = std::function<void(const QString& text)>;

    CZyrMsWord();
    CZyrMsWord(const CZyrMsWord&) = delete;
    CZyrMsWord& operator=(const CZyrMsWord&) = delete;
    virtual ~CZyrMsWord();

    // ---- Life.
    virtual void GetDefaultFont(QString& name, int& size) const;
    // Closes every document without showing it.
    virtual void Quit();
    // Always succeeds; nothing is shown.
    virtual bool Start(bool show);
    bool IsStarted() const { return m_bStarted; }
    void ActivateWordWindow() {}
    void GetFont(QString& name, int& size);
    QString Version() const { return QStringLiteral("16.0"); }
    static double CentimetersToPoints(double cm) { return cm * 72.0 / 2.54; }
    static double PointsToCentimeters(double points) { return points * 2.54 / 72.0; }

    // ---- The objects (raise CZyrComError when there is none).
    CZyrMsWord& GetApplicationPtr() { return *this; }
    CZyrWordDocument& GetActiveDocument();
    std::vector<std::unique_ptr<CZyrWordDocument>>& GetDocuments() { return m_documents; }
    // The active document's model for a change: it counts as modified.
    CZyrDocModel& EditDocument();

    // ---- Template.
    void SetTemplate(const QString& folder, const QString& name);
    void SetTemplateFile(const QString& path);
    QString GetTemplatePath() const { return m_strTemplateFolder + m_strTemplateName; }

    // ---- Documents.
    bool NewDocument(const QString& folder, const QString& fileName, bool create, bool save, bool readOnly);
    bool OpenHtmlDocument(const QString& folder, const QString& fileName);
    bool CanSaveAsHtml() const;
    bool ChangeFileOpenDirectory(const QString& folder);
    bool SaveAsHtml(const QString& folder, const QString& fileName);
    // Writes the active document to its file; raises CZyrComError when it has none or the
    // writing fails.
    void SaveDocument();
    void CloseDocument();

    // The names the document operations use: the office program's rule with ".docx" for new
    // documents, the ".doc" rule first for opening, and the ".htm" rule.
    static QString DocumentTarget(const QString& target);
    static QString OpenTarget(const QString& target);
    static QString HtmlTarget(const QString& target);

    // ---- Page set-up of the section at the selection, in centimetres.
    void SetTopMargin(double cm);
    void SetLeftMargin(double cm);
    void SetRightMargin(double cm);
    void SetBottomMargin(double cm);
    double GetTopMargin();
    double GetLeftMargin();
    double GetRightMargin();
    double GetBottomMargin();
    void SaveMargins();
    void RestoreMargins();
    bool IsLandscape();
    bool IsPortrait();
    void SetLandscape();
    void SetPortrait();

    // ---- Headers, footers and fields.
    void ShowPageHeader();
    // View.NextHeaderFooter, View.PreviousHeaderFooter: the same kind of story, header or footer, of
    // the next or the previous section.
    void ShowNextHeaderFooter();
    void ShowPreviousHeaderFooter();
    void ShowMainDocument();
    // View.SeekView: 0 main text, 9 page header, 10 page footer.
    void SetSeekView(int view);
    // View.Type: 1 normal, 3 print layout.
    void SetViewType(int type);
    void SetLinkToPrevious(bool link);
    void InsertPageNumberField();
    void InsertPageCountField();

    // ---- Inserted content.
    bool AddBookmark(const QString& name);
    bool InsertRtfFile(const QString& path, bool removeLastParagraph);
    bool InsertPicture(const QString& path, int scalePercent, bool border);
    // The contents of the document's headings at the selection: one entry per heading, its outline
    // number, a blank and its text, each a link to a mark on the heading ("#_Toc...").
    void AddTableOfContents();

    // ---- Typing at the selection: a selection collapses to its end first; "\t" types a tab,
    // "\n" a line break, "\r\n" a new paragraph.
    void TypeText(const QString& text);
    void TypeNormalText(const QString& text);
    void TypeBoldText(const QString& text);
    void TypeItalicText(const QString& text);
    void TypeBoldItalicText(const QString& text);
    void TypeUnderlinedText(const QString& text);
    void TypeNonBreakingSpace();
    // At the end of a heading the new paragraph takes the normal style.
    void TypeParagraph();
    void TypeBackspace();
    void InsertSectionBreak();
    void InsertPageBreak();
    void EndOfDocument();

    // ---- Character format of the selection. The attributes read kZyrFontOff, kZyrFontOn or
    // kZyrFontMixed; a font set on a collapsed selection is what typing there takes.
    int GetBold();
    int GetItalic();
    int GetStrikeThrough();
    int GetUnderline();
    void ToggleBold();
    void ToggleItalic();
    void ToggleStrikeThrough();
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetStrikeThrough(bool on);
    void SetUnderline(bool on);
    void SetFont(const QString& name, int size);
    void SetColorIndex(int index);
    // The colour index of an RGB value (red in the lowest byte) by exact value, 0 automatic.
    void SetColor(unsigned long rgb);
    static int ColorIndexOfRgb(unsigned long rgb);

    // ---- Moving the selection: without extend a selection collapses first (left to its start,
    // right to its end); a line is a paragraph.
    void MoveLeftChars(EZyrExtend extend, int count);
    void MoveRightChars(EZyrExtend extend, int count);
    void MoveLeftWords(EZyrExtend extend, int count);
    void MoveRightWords(EZyrExtend extend, int count);
    void MoveUpLines(EZyrExtend extend, int count);
    // Moves once more when a single line down did not reach a higher line number.
    void MoveDownLines(EZyrExtend extend, int count);
    void MoveDownParagraph();
    void HomeKey(EZyrExtend extend);
    void EndKey(EZyrExtend extend);
    void SelectWholeStory();
    // Deletes a selection, or count characters after a collapsed one.
    void DeleteSelection(int count);
    // The last n typed characters (0: back to the line's start) become a link and stay selected.
    void MakeHyperlink(const QString& address, int n);
    // Highlights the text just typed; the caret ends after it.
    void HighlightLastText(const QString& text, int colorIndex);
    // Cut of a block of cells empties them, the caret at the first; else the selected text of
    // one paragraph is taken out. Paste of cells fills the cells from the caret's cell rightwards
    // and selects them; text goes in at the caret.
    void Cut();
    void Paste();

    // ---- Tables, at the selection (widths and heights in centimetres). A cell move selects the
    // cell's text; right from the last cell appends a row.
    void MoveLeftCells(EZyrExtend extend, int count);
    void MoveRightCells(EZyrExtend extend, int count);
    // One cell of the given width: a paragraph with text is split at the caret; an empty paragraph
    // right after a table gets the cell as a new row of that table.
    void InsertTable(double cellWidth, double leftIndent);
    // A row of equal cells across the text width, under the rules of InsertTable; the caret ends
    // in its first cell.
    void AddTable(int columns);
    // A copy of the selected row above it (below the last row from the paragraph after a table).
    void InsertTableRow();
    // A copy of the selected column left of it (at the end of a row: at the right end).
    void InsertTableColumn(double width);
    void InsertTableColumnPlain();
    void SetRowHeight(double height);
    void SetRowsAllowBreak(bool allow);
    void SelectRow();
    void SplitCells(int rows, int columns);
    void MergeCells();
    void CenterCellsVertically();
    void TopAlignCellsVertically();
    // The next cell takes up the difference.
    void SetCellWidth(double width);
    double GetCellWidth();
    void SetCellBorders075();
    void SetCellBorders150();
    void SetCellBorders225();
    void SetCellBorders300();
    void ClearCellBorders();
    void ClearLeftBorder();
    void ClearRightBorder();
    void ClearBottomBorder();
    void SetLeftBorder075();
    void SetLeftBorder225();
    void SetRightBorder050();
    void SetRightBorder100();
    void SetRightBorder150();
    void SetTopBorder050();
    void SetTopBorder075();
    void SetTopBorder100();
    void SetTopBorder150();
    void SetTopBorder225();
    void SetTopBorder300();
    void SetBottomBorder225();
    void SetInsideHorizontalBorder075();
    void SetInsideHorizontalBorder150();
    void SetInsideVerticalBorder075();
    // Double 0.75 pt left, right, top and bottom edges on the selected cells.
    void SetDoubleBoxBorder();
    // Shading of the selected cells.
    void SetShading10();
    void ClearShading();
    // The background colour index of the selected cells (8 white, 0 none).
    void SetCellsShadingColor(int colorIndex);
    // The selected paragraphs without indents and spacing, single-spaced and left-aligned.
    void ResetParagraphFormat();
    // The same, then one cell to the right (which appends a row from a table's last cell).
    void ResetParagraphSpacing();

    // ---- Information: 10 line number, 12 inside a table, 13 row, 16 column.
    int GetInformation(int type);
    // The paragraph's ordinal in reading order.
    int GetLineNumber();
    bool IsInTable();
    int GetRowNumber();
    int GetColumnNumber();
    // Moves down a line; true when the line number stayed.
    bool IsAtDocumentEnd();

    // ---- Styles and paragraph format of the selected paragraphs.
    // Raises CZyrComError for a style the document does not have.
    void SetStyle(const QString& name);
    void SetNormalStyle();
    // "Nadpis " and the level, at most 10.
    void SetHeadingStyle(int level);
    void AlignLeft();
    void AlignCenter();
    void AlignRight();
    void SetSpaceBefore(double points);
    void SetSpaceAfter(double points);
    void SetLeftIndent(double cm);
    void SetFirstLineIndent(double cm);
    void SetLineSpacingSingle();
    void SetLineSpacingOneAndHalf();
    // The paragraphs' lines exactly this high, whatever their font.
    void SetLineSpacingExact(double points);
    // Empties the header or footer the selection is in.
    void ClearStory();

    // ---- Showing the result.
    // Hands every open document to the opener and closes it: an opened unchanged file as itself
    // (without write permission when opened read-only), a saved unchanged document as its file,
    // anything else as a new copy "Zyr??????.docx" in the temporary folder. A command-line run
    // only logs them.
    void HandOver();
    void SetOpener(COpener opener) { m_opener = std::move(opener); }
    void SetLog(CLog log) { m_log = std::move(log); }

    // Bookmark names as the office program allows them: a letter first, then letters, digits
    // and "_", at most 40 characters.
    static bool IsValidBookmarkName(const QString& name);

private:
    // The selected cells; raises outside a table.
    std::vector<CZyrDocCellRef> SelectedCells(CZyrDocModel& model);
    // Sets the edge of every selected cell (line width in eighths of a point, 0 none).
    void SetCellBorder(EZyrBorder edge, int eighths);
    void SetCellBorders(int eighths);
    // Shading of whole cells is cell shading, else the paragraphs'.
    void SetShading(int percent);
    void SetCellWidths(CZyrDocModel& model, double points, bool nextAbsorbs);
    // A one-cell table at the caret, raising in a table cell; the text width.
    double InsertTableAtCaret(CZyrDocModel& model);
    void Log(const QString& text) const;
    CZyrDocPageSetup& PageAtSelection();
    // The header or footer view moved by the number of sections, to the story of its kind.
    void StepHeaderFooter(int sections);
    // The template's document: the program's file, a converted Word 97 one, or the built-in one.
    CZyrDocModel TemplateDocument();
    // Reads a document file by its content; false, logged, when it cannot be read.
    bool ReadDocumentFile(const QString& path, CZyrDocModel& document);
    // The blocks of a file inserted by content; false, logged, when it cannot be used.
    bool ReadInsertedFile(const QString& path, CZyrDocStory& blocks, CZyrDocModel& source);
    void ConvertLinkMarkers();
    void ConvertLinkMarker(const QString& marker);
    void Activate(std::unique_ptr<CZyrWordDocument> document);

    bool m_bStarted = false;
    QString m_strTemplateName;
    QString m_strTemplateFolder;
    QString m_strCurrentFolder;
    double m_dSavedBottom = -1.0;
    double m_dSavedTop = -1.0;
    double m_dSavedLeft = -1.0;
    double m_dSavedRight = -1.0;
    QString m_strDefaultFont = QStringLiteral("Times New Roman");
    int m_nDefaultFontSize = 12;
    std::vector<std::unique_ptr<CZyrWordDocument>> m_documents;
    COpener m_opener;
    CLog m_log;
    // What Cut took: the cells of a block, else text of one paragraph.
    std::vector<CZyrDocCell> m_clipboardCells;
    std::vector<CZyrDocInline> m_clipboardText;
};

// The program's one office object.
CZyrMsWord& GetWord();

// A document or workbook ("Dokument", "Sešit") that the desktop did not open: the user is told where it lies, in a
// warning that the log holds once.
void ZyrReportNotOpened(const QString& what, const QString& path);
