#pragma once

#include "framework/data/ZyrClock.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/db/LongBinary.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CRsAdresy;
class CRsAnPrj;
class CRsCinnosti;
class CRsKp;
class CRsKpData;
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

    // ---- Kinds 1-3, 5-8, 16, 38-41, 51, 53: processor, organisations, persons, name tags, clearances, buildings,
    // substances and contracts (TrWizWrdKpOrganisation.cpp, ...OrgStructure, ...NameTags, ...Clearances, ...Sites).
    void WriteProcessorIdentity(CRsKpObj& chapter);
    void WriteProcessorContacts(CRsKpObj& chapter);
    void WriteFunctionsAndPersons(CRsKpObj& chapter);
    // One linked row with its person, function, unit and organisation joined.
    void WriteFunctionAndPerson(CRsKpData& row);
    void WriteOrganisationData(CRsKpObj& chapter);
    void WriteOrgStructure(CRsKpObj& chapter);
    // One linked row with its unit and the unit's organisation joined.
    void WriteOrgUnit(CRsKpData& row, const CRsKpObj& chapter);
    void WriteWorkplacesWithContacts(CRsKpObj& chapter);
    void WriteOrganisationsWithContacts(CRsKpObj& chapter);
    void WriteNameTags(CRsKpObj& chapter);
    void WriteSecurityClearances(CRsKpObj& chapter);
    void WriteProcessorBuildings(CRsKpObj& chapter);
    void WriteProcessorSubstances(CRsKpObj& chapter);
    void WriteProcessorContracts(CRsKpObj& chapter);
    void WriteLinkedBuildings(CRsKpObj& chapter);
    void WriteLinkedContracts(CRsKpObj& chapter);
    void WriteOrgBuildings(long org);
    void WriteOrgSubstances(long org);
    void WriteBuilding(long building);
    void WriteContract(long contract);

    // ---- Kinds 15, 42, 34: measures with their chosen parts, the NSRK list, the specialised measure reports
    // (TrWizWrdKpMeasures.cpp, TrWizWrdKpMeasureReports.cpp).
    void WriteMeasuresWithParts(CRsKpObj& chapter);
    void WriteNsrkMeasureList(CRsKpObj& chapter);
    void WriteMeasureList(long chapter);
    void WriteMeasureParts(CRsKpObj& chapter, long measure);
    void WriteMeasureResponsibility(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteMeasureDescription(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteMeasureTasks(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteProcedures(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteTaskOverview(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteTaskSchedule(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteForceOverview(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteForceBalance(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteForceSchedules(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteMeansOverview(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteMeansBalance(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteMeansSchedules(CRsKpObj& chapter, CRsAnPrj& measure);
    void WriteProcedureResponsibility(CRsKpObj& chapter, CRsAnPrj& procedure);
    void WriteProcedureDescription(CRsKpObj& chapter, CRsAnPrj& procedure);
    void WriteProcedureTasks(CRsKpObj& chapter, CRsAnPrj& procedure);
    void WriteForceScheduleTable(CRsKpObj& chapter, CRsAnPrj& measure, long resource);
    void WriteMeansScheduleTable(CRsKpObj& chapter, CRsAnPrj& measure, long resource, bool need);
    void WriteMeasureReport(CRsKpObj& chapter);
    void WriteNeedsByProcedure(CRsKpObj& chapter, long measure);
    // Stores the procedure's force total in total; true when it wrote a table.
    bool WriteProcedureForcesTable(CRsKpObj& chapter, long procedure, bool paragraphFirst, QString& total);
    void WriteProcedureMeansTable(CRsKpObj& chapter, long procedure, bool paragraphFirst);
    // Widths in thousandths of a centimetre.
    void WriteTotalRow(const QString& value, const QString& name, const QString& label, float labelWidth,
                       float numberWidth, bool paragraphFirst);
    void WriteMeasureForces(CRsKpObj& chapter, long measure, bool overview);
    void WriteMeasureMeans(CRsKpObj& chapter, long measure, bool overview);
    void WriteProcedureTaskResources(CRsKpObj& chapter, long measure, bool idsOnly, bool forceName);
    void WriteProcedureTaskResourceIds(CRsKpObj& chapter, long measure, bool forceName);
    void WriteTaskResources(CRsKpObj& chapter, long procedure, bool idsOnly, bool forceName);
    void WriteTaskForcesByGroup(CRsKpObj& chapter, long task, bool idsOnly, bool forceName);
    void WriteTaskForcesTable(CRsKpObj& chapter, long task, long group, bool idsOnly, bool forceName);
    void WriteTaskMeansByType(CRsKpObj& chapter, long task, bool idsOnly);
    void WriteTaskMeansTable(CRsKpObj& chapter, long task, long type, bool idsOnly);
    void WriteMeasureMeansParameters(CRsKpObj& chapter, long measure);
    void WriteMeansCatalogueParameters(long means);
    void WriteResourceParameters(long resource);

    // ---- Kinds 12-14, 24-26, 28: threats, risks, causes, consequences (TrWizWrdKpThreats*.cpp).
    // The levels below a kind take the processor, threat group, place of origin and parent type
    // keys; -1 restricts nothing, 0 selects the threats without one.
    void WriteThreats(CRsKpObj& chapter);
    void WriteThreatsByGroup(long processor);
    void WriteThreatsByType(long processor, long group, long place);
    void WriteThreatsByPlace(long processor, long group, long type, long place);
    void WriteThreatList(long processor, long group, long place, long type);
    void WriteThreatTable(long processor, long group, long place, long type);
    void WriteThreat(long threat);
    void WriteThreatCauses(long threat);
    void WriteConsequenceGroups(long threat);
    // The consequences of the group, or of none for the recordsets' null marker.
    void WriteThreatConsequences(long threat, long group);
    void WriteRiskAnalysis(CRsKpObj& chapter);
    void WriteRiskAnalysisTable(long processor, long group, long place);
    void WritePreventiveMeasures(CRsKpObj& chapter);
    void WritePreventiveMeasuresTable(long processor, long group, long place);
    void WriteThreatsWithRisk(CRsKpObj& chapter);
    void WriteThreatRiskTable(long processor, long group, long place);
    void WritePlacesOfOrigin(CRsKpObj& chapter);
    void WritePlacesOfOriginInDetail(CRsKpObj& chapter);
    void WritePlaceOfOrigin(long place);
    void WriteCauses(CRsKpObj& chapter);
    void WriteConsequences(CRsKpObj& chapter);

    // ---- Kinds 4, 27, 33, 100: crisis state, picture, map drawings, general overview (TrWizWrdKpGeneral.cpp).
    void WriteCrisisState(CRsKpObj& chapter);
    void WritePicture(CRsKpObj& chapter);
    void WriteMapDrawings(CRsKpObj& chapter);
    void WriteGeneralOverview(CRsKpObj& chapter);

    // ---- Kinds 17, 19-23: the typical crisis situation (TrWizWrdKpTypical.cpp).
    void WriteCrisisTypeOld(CRsKpObj& chapter);
    void WriteTypicalImpacts(CRsKpObj& chapter);
    void WriteTypicalMeasures(CRsKpObj& chapter);
    void WriteTypicalResponsibility(CRsKpObj& chapter);
    void WriteTypicalProcessorIdentity(CRsKpObj& chapter);
    void WriteCrisisType(CRsKpObj& chapter);

    // ---- Kinds 43, 52: catalogue sheets and measure cards (word/KwKl.cpp, word/KwKo.cpp).
    // The clock of the sheets' print date; the system's unless one is set (tests).
    void SetClock(const CZyrClock* clock) { m_pClock = clock; }
    const CZyrClock& GetClock() const { return m_pClock ? *m_pClock : CZyrClock::System(); }

    // ---- Kinds 29-32, 37, 48, 49: resources by processor organisation, by group with contacts and by purpose code
    // (TrWizWrdKpResources.cpp, TrWizWrdKpResourceGroups.cpp). Keys of -1 restrict nothing, 0 select the rows
    // without one.
    void WriteForceResources(CRsKpObj& chapter);
    void WriteMeansResources(CRsKpObj& chapter);
    void WriteServiceResources(CRsKpObj& chapter);
    void WriteForceResourceTable(long node, long processorOrg, long supplier, long orp);
    void WriteMeansResourceTable(long node, long processorOrg, long supplier, long orp, long type);
    void WriteServiceResourceTable(long node, long processorOrg, long supplier, long orp, long type);
    void WriteForceResourcesBySupplier(long node, long processorOrg);
    void WriteMeansResourcesBySupplier(long node, long processorOrg);
    void WriteServiceResourcesBySupplier(long node, long processorOrg);
    void WriteForceResourcesByRegion(long node, long processorOrg);
    void WriteMeansResourcesByRegion(long node, long processorOrg);
    void WriteServiceResourcesByRegion(long node, long processorOrg);
    void WriteMeansResourcesByType(long node, long processorOrg);
    void WriteServiceResourcesByType(long node, long processorOrg);
    // The current chapter's shown quantities of which one must be positive; empty when none is shown.
    QString GetPositiveQuantityCondition() const;
    // The group's forces or services with the contacts of their persons and workplaces; nothing without a group.
    void WriteForceGroupContacts(long group);
    void WriteServiceGroupContacts(long group);
    void WriteMeansByPurposeCode(CRsKpObj& chapter);
    void WriteServicesByPurposeCode(CRsKpObj& chapter);
    // The table of one purpose code; code 0 is the resources without one.
    void WriteMeansPurposeCodeTable(CRsKpObj& chapter, long code, long node);
    void WriteServicesPurposeCodeTable(CRsKpObj& chapter, long code, long node);

    // ---- Kinds 9-11, 35, 36, 47: the processor's needs, stocks and service needs per type; the specialised reports
    // of forces, means and services (TrWizWrdKpNeeds.cpp, TrWizWrdKpResourceReports.cpp).
    void WriteMeansNeeds(CRsKpObj& chapter);
    void WriteMeansStocks(CRsKpObj& chapter);
    void WriteServiceNeeds(CRsKpObj& chapter);
    void WriteMeansNeedsOfType(long processor, long type);
    void WriteMeansStocksOfType(long processor, long type);
    void WriteServiceNeedsOfType(long processor, long type);
    void WriteForcesReport(CRsKpObj& chapter);
    void WriteMeansReport(CRsKpObj& chapter);
    void WriteServicesReport(CRsKpObj& chapter);
    void WriteForcePersonList(CRsKpObj& chapter);
    void WriteForcePersonsByOrganisation(CRsKpObj& chapter);
    void WriteForcePersonsByWorkplace(CRsKpObj& chapter);
    void WriteMeansList(CRsKpObj& chapter);
    void WriteServicesByContractLevel(CRsKpObj& chapter);
    // The services resources of the catalogue service at the chapter's contract level, of every node.
    void WriteServiceTable(CRsKpObj& chapter, long service);

private:
    // Kinds 13, 14 and 28: the threat groups, then the places of origin, then the kind's table.
    struct SThreatCourse;
    void WriteThreatCourse(const SThreatCourse& course, long processor);
    void WriteThreatCourseByPlace(const SThreatCourse& course, long processor, long group);
    // A heading one level below the current one, and the content written at that level.
    void WriteGroup(const QString& heading, const std::function<void()>& content);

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
