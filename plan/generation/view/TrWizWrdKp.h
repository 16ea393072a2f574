#pragma once

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrTransaction.h"
#include "framework/platform/LongBinary.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CRsAdresy;
class CRsCinnosti;
class CRsKp;
class CRsKpObj;
class CRsOrg;
class CRsOsoby;
class CWizWrdKp;
class CZyrMsWord;

// What the wizard chose: the output and its options. The previews use the chapter and the mode only.
struct SWrdKpOptions
{
    bool bTitlePage = false;
    bool bContents = false;
    bool bComments = false;
    bool bHtml = false;
    // "I všechny podřízené kapitoly".
    bool bSubChapters = true;
    // The output file's name without extension, and its folder ending with "/".
    QString strFileName;
    QString strFolder;
    // The title page's values from the wizard record: document, version, the processor's
    // organisation and the processor.
    QString strNazKp;
    QString strIdeVerKp;
    QString strNazOrg;
    QString strNazZpr;
};

// The chapters of a run in document order, in parallel lists; entry 0 is the start chapter.
struct SWrdKpChapters
{
    std::vector<int> levels;
    std::vector<long> keys;
    // 1 when the chapter has an HTML file of its own.
    std::vector<int> ownFile;
    // The folder of the HTML file the chapter is written into.
    QStringList paths;
    QStringList names;

    void Clear();
    void Insert(size_t at, int level, long key, int own, const QString& path, const QString& name);
    size_t Size() const { return keys.size(); }
};

// Writes a crisis-plan document into the office program: the whole document through the four-page
// wizard (mode 0) as one document file or as a folder tree of HTML files, or a preview of the
// current chapter alone (1), with its sub-chapters (2) or with headings and comments only (3) into
// a new unsaved document. The chapter generators write through its accessors and blocks.
class CTrWizWrdKp : public CZyrTransaction
{
public:
    static constexpr int kMaxHeadingLevel = 10;
    static constexpr int kMaxPathLength = 256;
    static constexpr int kSaveEvery = 10;
    static constexpr long kKindPictures = 27;
    static constexpr long kKindWordFile = 50;

    CTrWizWrdKp();
    // On the given database (the tests' connection).
    explicit CTrWizWrdKp(CZyrDatabase* database);
    ~CTrWizWrdKp() override;

    // The mode of a routed command: 1422 the whole document, 1402 the chapter, 1404 with its sub-chapters, 1403
    // with headings and comments only.
    static int ModeOfCommand(int commandId);
    // Runs the routed command; the previews start from the context's current chapter.
    static bool RunCommand(int commandId);

    void SetPreviewMode(int mode);
    void SetChapter(long chapter) { m_nStartChapter = chapter; }
    // Answers in place of the wizard sheet (tests); false cancels.
    using CWizard = std::function<bool(CTrWizWrdKp&)>;
    void SetWizard(CWizard wizard) { m_wizard = std::move(wizard); }
    // Shows the finished HTML contents page; the desktop's opener by default.
    using COpener = std::function<bool(const QString& path)>;
    void SetHtmlOpener(COpener opener) { m_htmlOpener = std::move(opener); }
    // The office object written to; the program's one by default.
    void SetMsWord(CZyrMsWord* word) { m_pWord = word; }

    bool DoPrepare() override;
    bool Exec() override;

    // ---- What the chapter generators use.
    CZyrMsWord* GetMsWord() const { return m_pWord; }
    bool IsHtml() const { return m_options.bHtml; }
    int GetLevel() const { return m_nLevel; }
    // The chapter whose data part is being written; null outside WriteChapterData.
    CRsKpObj* GetChapterRecordset() const { return m_pChapter; }
    int GetPreviewMode() const { return m_nMode; }
    SWrdKpOptions& Options() { return m_options; }
    const SWrdKpChapters& Chapters() const { return m_chapters; }
    // The wizard's scratch record: the document, its version and its processor.
    CRsKp* GetWizardRecord() const { return m_pWizardRecord.get(); }

    // ---- The loop.
    void GenerateChapters();
    void CollectChildChapters(size_t i, long key, int level);
    void WriteChapter(long key, const QString& path);
    // The data part of the chapter's kind, by its generator or its chapter writer (TrWizWrdKpKinds.cpp).
    void WriteChapterData(CRsKpObj& chapter);
    static QString GetFileStem(const QString& bookmark, const QString& name);
    QString BuildChapterFolder(const QString& bookmark, const QString& name) const;
    void SaveDocument();
    void CloseDocument();
    void NewEmptyDocument();
    void SaveChapterAsHtml(const QString& folder);
    void OpenChapterHtml(const QString& folder);
    // The root HTML folder: output folder and the output file's stem, ending with "/".
    QString RootHtmlFolder() const;

    // ---- The frame.
    void WriteTitlePage();
    void WriteContents();
    void WriteHeading(int level, const QString& text, bool newSection, bool headerHidden, bool footerHidden,
                      const QString& bookmark, const QString& link);
    void WriteAncestorHeadings();
    void SetHeaderFooter(bool headerHidden, bool footerHidden);
    void SetPageView();
    void SetNormalView();
    // A next-page section break with the saved margins.
    void SelectionStep();
    void WriteHtmlContentsPage(const QString& title);
    void WriteChildLinks(long chapter);

    // ---- The shared blocks.
    void TypeParagraph();
    void InsertParagraph();
    void InsertStoredDocument(const CLongBinary& data, bool paragraphFirst, const QString& extension);
    void InsertDocumentText(long document, const QString& caption, bool paragraphBefore, bool paragraphAfter);
    void WriteOrgNameLine(CRsOrg& org, const QString& label, bool labelBold, bool nameBold);
    void WriteActivityTypeLine(CRsCinnosti& activity);
    void WriteAddressBlock(CRsAdresy& address, const QString& label, const QString& secondLabel, bool labelBold);
    void WriteRegistrationNumbers(CRsOrg& org);
    void WriteOrganisationBlock(long org, const QString& label);
    void WriteOrgContactsTable(long org);
    void WritePersonContactsTable(long person);
    void WritePersonNameLine(CRsOsoby& person, const QString& label, bool labelBold, bool nameBold);

    // ---- Kinds 43, 52: catalogue sheets and measure cards (word/KwKl.cpp, word/KwKo.cpp).
    // The clock of the sheets' print date; the system's unless one is set (tests).
    void SetClock(const CZyrClock* clock) { m_pClock = clock; }
    const CZyrClock& GetClock() const { return m_pClock ? *m_pClock : CZyrClock::System(); }

private:
    void WriteContactsTable(const QString& filter);
    // The text typed bold or plain.
    void TypeText(const QString& text, bool bold);
    // The chapter's row by key without lookups; false when there is none (a failed open throws).
    bool ReadChapter(CRsKpObj& chapter, long key);
    void StartOutput(const CRsKp& document);

    int m_nMode = 0;
    SWrdKpOptions m_options;
    SWrdKpChapters m_chapters;
    QStringList m_ancestorNames;
    QStringList m_ancestorStems;
    CZyrMsWord* m_pWord = nullptr;
    std::unique_ptr<CRsKp> m_pWizardRecord;
    std::unique_ptr<CWizWrdKp> m_pWizard;
    CWizard m_wizard;
    COpener m_htmlOpener;
    CRsKpObj* m_pChapter = nullptr;
    const CZyrClock* m_pClock = nullptr;
    long m_nStartChapter = 0;
    int m_nLevel = 0;
    bool m_bSolverDocument = false;
    QString m_strChapterName;
    QString m_strTitle;
    QString m_strHtmlFolder;
    QString m_strFileToOpen;
};
