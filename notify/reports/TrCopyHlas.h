#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CRsHlasSabl;
class CRsHlasSit;
class CRsRes;
class CRsUdal;
class QObject;

// What the new-report page names: the event by its solver's organisation and name, the kind of
// event, its resolution's name and identifier and its record number; then the number of the
// event's report to copy or else the identifier of a template.
struct SHlasSourceChoice
{
    int kind = 0;
    QString organisation;
    QString solver;
    QString measureName;
    QString measureId;
    QString eventNumber;
    QString reportNumber;
    QString templateId;
};

// Makes a situation report or a report template as a copy of a row of Hlas, with its parts and
// their parameters. A copy is always written into the own node: when the source belongs to another
// node, the parameter definitions it names are found by name in the own node or made there.
class CTrCopyHlas : public CZyrTransaction
{
public:
    // The access code of a user bound to one solver.
    static constexpr long kRightCode = 12;

    // The page that chooses the source when no row is given.
    enum EWizardPage
    {
        kTemplatePage = 0,
        kNewReportPage = 1,
    };
    // What the user is sent to when the new-report page has nothing to propose.
    enum class EFollowUp
    {
        None,
        NewTemplate,
        NewEvent,
    };
    // Shows the command's page and takes the user's choice into the command; false cancels.
    using PageRunner = std::function<bool(CTrCopyHlas&)>;

    // Copies the given row; without an event the copy becomes a template.
    explicit CTrCopyHlas(long sourceKey, QObject* callingWindow = nullptr);
    // The source is chosen on the page: a report of the page's event, or a template.
    CTrCopyHlas(EWizardPage page, QObject* callingWindow);
    ~CTrCopyHlas() override;

    EWizardPage GetWizardPage() const { return m_eWizardPage; }
    void SetPageRunner(PageRunner runner) { m_pageRunner = std::move(runner); }
    long GetOwnNode() const { return m_nOwnNode; }

    // The preset of the new-report page: the own node's latest report the user may see, with its
    // event and solver, or else the last changed template and event. False, after its message,
    // when there is nothing to propose; GetFollowUp then tells what to create first.
    bool LoadWizardData();
    EFollowUp GetFollowUp() const { return m_eFollowUp; }
    CRsRes* GetSolverSet() const { return m_pSolvers.get(); }
    CRsUdal* GetEventSet() const { return m_pEvents.get(); }
    CRsHlasSit* GetReportSet() const { return m_pReports.get(); }
    CRsHlasSabl* GetTemplateSet() const { return m_pTemplates.get(); }

    // The source and event the new-report page names: with a template identifier the template
    // makes a report of the described event, else that event's report of the number. Throws when
    // nothing matches; false when a recordset could not be opened.
    bool ChooseSource(const SHlasSourceChoice& choice);
    // The own node's template of the identifier; throws when there is none.
    bool ChooseTemplate(const QString& identifier);

    // The event of the new report; 0 makes a template.
    void SetEventKey(long eventKey) { m_nEventKey = eventKey; }
    // The key of the created row; 0 when nothing was created.
    long GetNewReportKey() const { return m_nNewKey; }
    bool IsForeignSource() const { return m_nSourceNode != m_nOwnNode; }
    QString GetNewIdentifier() const { return m_strNewIdentifier; }
    QString GetNewName() const { return m_strNewName; }

    bool DoPrepare() override;
    bool Exec() override;

    // The name of a template copied within its node: the text before " - " and the old identifier
    // (the whole name when it has none) followed by " - " and the new identifier, the text cut so
    // that all of it fits the width.
    static QString RenamedTemplate(const QString& name, const QString& oldIdentifier, const QString& newIdentifier,
                                   int width);

private:
    // The own node's template of the new identifier goes, with its parts and parameters.
    bool DeleteReplacedTemplate();
    void CopyParts();
    void CopyParameters(long sourcePart, long newPart);
    // The definition a copied parameter names in the own node.
    long MapSituationParameter(long sourceDefinition);

    // Moves past the rows whose resolution another solver has, for a user bound to one solver.
    template <typename T> void SkipOtherSolvers(T& rows, const std::function<long(const T&)>& solverOf) const;

    EWizardPage m_eWizardPage = kTemplatePage;
    PageRunner m_pageRunner;
    EFollowUp m_eFollowUp = EFollowUp::None;
    std::unique_ptr<CRsRes> m_pSolvers;
    std::unique_ptr<CRsUdal> m_pEvents;
    std::unique_ptr<CRsHlasSit> m_pReports;
    std::unique_ptr<CRsHlasSabl> m_pTemplates;
    long m_nSourceKey = 0;
    long m_nNewKey = 0;
    long m_nEventKey = 0;
    long m_nOwnNode = 0;
    long m_nSourceNode = 0;
    bool m_bAsTemplate = false;
    QString m_strNewIdentifier;
    QString m_strNewName;
};
