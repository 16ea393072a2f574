#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

#include <memory>

class CRsAnPrjRoz;
class CRsAnPrjSkup;
class CRsAnUzly;
class CRsAnVystPrj;
class CRsDoc;
class CRsFunkce;
class CRsOsoby;
class CRsRes;
class CRsTypy;
class CRsUzle;
class CRsZpr;

// An analysis project (table AnPrj): a measure, procedure, feasibility variant or event solution
// of a node, told apart by its kind (a built-in type row) and its solution code. Each project owns
// the start and end node of its network and the procedure edge between them; its tasks, plan
// rows and structure rows go with it.
class CRsAnPrj : public CZyrDynCreate<CRsAnPrj, CRsBase>
{
public:
    // The built-in kinds under the type row "Projekty".
    static inline const QString kMeasureGuid = QStringLiteral("46D2C305-28E4-467D-B58C-021659A164CD");
    static inline const QString kPlanMeasureGuid = QStringLiteral("FA87EDC7-65A5-43D1-B817-D4699F5CDA1A");
    static inline const QString kProcedureGuid = QStringLiteral("739DF537-3BA5-4426-8B02-EB5876C73472");
    static inline const QString kFeasibilityGuid = QStringLiteral("3CFFB987-C763-4001-B5CD-A04A3BE49449");
    // The solution codes: a solution of a simulated or real event, any other row, a variant.
    static constexpr long kSimulatedEvent = 0;
    static constexpr long kRealEvent = 1;
    static constexpr long kOtherRow = 2;
    static constexpr long kFeasibilityVariant = 3;
    // The name of the procedure edge that every project gets.
    static inline const QString kProcedureEdgeName = QStringLiteral("**** Postup ****");

    explicit CRsAnPrj(CZyrDatabase* pDatabase = nullptr);
    // Without the flag only the node, document and catalogue-sheet lookups: for command objects.
    CRsAnPrj(CZyrDatabase* pDatabase, bool withLookups);
    ~CRsAnPrj() override;

    // Attaches the owning node's lookup, marked used.
    virtual CRsUzle* BindNodeLookup();
    // The solution code the row has by its kind: kPseudoNullLong for a processor's measure.
    virtual long GetKindCode() const;
    // "nTypuAnPrj = " and the kind's local key; empty for a class without a kind.
    virtual QString GetTypeFilter() const;
    virtual QString GetTypeGuid() const { return QString(); }

    // "name (identifier)", with "." and the node inside for a row of another node.
    QString FormatTitle();
    // The name and a blank, or empty.
    QString CollectTexts() const;
    // The plan rows and initial resource states computed for the project.
    void DeleteOutputRows();
    // The main project whose start anchors the computed dates (not owned).
    void SetMainProjectRecordset(CRsAnPrj* pMain) { m_pMainProject = pMain; }
    // The listing of the procedures under each row (varPostupy).
    void CreateTextDetails();

    // Inside a command the delete with its cascade; a user's delete runs the project delete
    // command, which takes the project's own sub-projects along.
    void Delete() override;
    void DeleteRecord() override;
    bool PrepareCopy() override;
    bool CanUpdate() override;
    QString GetBaseFilter() const override;
    void ClearLookupText() override;
    void SetKeyFilter(long key) override;

    long m_nAnPrj = 0;
    QString m_gAnPrj;
    long m_nTypuAnPrj = 0;
    long m_nZpr = 0;
    long m_nRes = 0;
    long m_nAnUzluOd = 0;
    long m_nAnUzluDo = 0;
    long m_nAnPrjSkup = 0;
    long m_nAnPrjRoz = 0;
    QString m_strIdeAnPrj;
    QString m_strNazAnPrj;
    QString m_strPoznAnPrj;
    double m_dMnoIntPrj = 0.0;
    long m_nKodReseni = 0;
    QString m_strJePlnAkt;
    long m_nKodStavu = 0;
    long m_nFunkce = 0;
    long m_nOsoby = 0;
    long m_nDocAnPrjPop = 0;
    QString m_strJeKartaNsrk;
    QString m_strIdeNcrs;
    QString m_strJeOpaTyp;
    QString m_strJeKatList;
    QString m_strJeKartaOpatr;
    CZyrDateTime m_DatZac;
    CZyrDateTime m_DatKon;
    long m_nKodCalc = 0;
    QString m_strMnoCalc;
    QString m_strJeAutAkt;
    long m_nCasUkolMax = 0;
    QString m_strJePrenUkol;
    CZyrDateTime m_DatPoslAkt;
    QString m_strNarizuje;
    QString m_strSpolupr;
    QString m_strProvadi;
    QString m_strDokum;

    QString m_varCasUkolMax;
    QString m_varCasZacPrv;
    QString m_varCasKonPrv;
    QString m_varTrvKonZacPrv;
    QString m_varDatZacPrv;
    QString m_varDatKonPrv;
    QString m_varNazKodCalc;
    QString m_varOsobyFullPrijmeni;
    QString m_varPostupy;

    // Settings of the object: 0 = none. New and saved rows take the defaults.
    long m_nDefaultZpr = 0;
    long m_nDefaultRes = 0;
    long m_nDefaultKind = 0;
    // Off: a copy loses the responsible function, person and measure group.
    bool m_bKeepResponsibleOnCopy = true;
    // The nodes of the row last saved or copied.
    long m_nLastAnUzluOd = 0;
    long m_nLastAnUzluDo = 0;

    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsRes> m_pRes;
    CZyrLookup<CRsFunkce> m_pFunkce;
    CZyrLookup<CRsOsoby> m_pOsoby;
    CZyrLookup<CRsAnPrjSkup> m_pAnPrjSkup;
    CZyrLookup<CRsAnUzly> m_pAnUzlyOd;
    CZyrLookup<CRsAnUzly> m_pAnUzlyDo;
    CZyrLookup<CRsDoc> m_pDocAnPrjPop;
    CZyrLookup<CRsAnPrjRoz> m_pAnPrjRoz;
    CZyrLookup<CRsUzle> m_pUzle;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void InitForDelete() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void AfterUpdate(bool ok) override;
    void DefineUniqueKey() override;

    // The base rule of the solution code, which the kinds with a fixed code replace.
    long KindCodeOfRow() const;
    // The local key of a built-in type row; 0 without one.
    long TypeKey(const QString& guid) const;

private:
    void ApplyDefaults();
    // The project delete command on this row; its failure is raised.
    void DeleteProjectTree();
    // The identifier of a new row in its node and solution code, in the series of its solver or
    // else its processor.
    QString NextIdentifier();
    // The start node, or end node, of a new row through its lookup when that is used.
    void AddOwnNode(long& member, CRsAnUzly* lookup);
    // Copies of the description document and the catalogue sheet; false when one cannot be read.
    bool CopyDocument();
    bool CopyCatalogueSheet();
    QString ProcedureLines(long key);

    bool m_bAdding = false;
    CRsAnPrj* m_pMainProject = nullptr;
    std::unique_ptr<CRsAnVystPrj> m_pProcedures;
};
