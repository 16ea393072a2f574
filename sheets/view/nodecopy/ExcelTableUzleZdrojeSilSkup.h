#pragma once

#include "product/core/TablePkZdrCil.h"
#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"

#include <QStringList>
#include <memory>

class CRsBudovy;
class CRsOrg;
class CRsOsoby;
class CRsOrgStrukt;
class CZyrDatabase;
class CZyrRecordsetClass;
class CZyrTransaction;

// Each row orders a copy of one group of forces resources of a node, held in the database of a
// data source (or in the own one), into a group of the own node, with the organisations, persons,
// contacts, units, functions and workplaces the resources point to. Records are matched by their
// names and identifiers; the source keys translate to the own keys through key pairs, which
// last while the rows name the same source node. A failing row is marked and the next one runs.
class CExcelTableUzleZdrojeSilSkup : public CExcelSheetOf<CRsAnZdrojeSily>
{
public:
    CExcelTableUzleZdrojeSilSkup(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableUzleZdrojeSilSkup() override;

    // The row's transfer in place of writing the row's own record, which is abandoned.
    void UpdateRecord() override;

    // Copies the forces resources of the source group, in their order, into the target group.
    void CopyGroupResources();

    // ---- Helpers of the row.
    // The own database when the row names its data source, else the source connection.
    CZyrDatabase* GetSourceDatabase() const;
    CZyrDatabase* GetTargetDatabase() const;
    CZyrTransaction* GetOwnerCommand() const;
    QString TargetNodeCondition(const QString& column = QStringLiteral("nUzlu")) const;
    QString SourceNodeCondition(const QString& column = QStringLiteral("nUzlu")) const;
    static QString MakeEqualsStringCondition(const QString& column, const QString& text);

    CTablePkZdrCil* FindKeyPair(const QString& table, long sourceKey) const;
    long GetTargetKey(const QString& table, long sourceKey) const;
    CTablePkZdrCil& AddKeyPair(const QString& table, long sourceKey, long targetKey);
    void ClearKeyPairs() { m_keyPairs.Clear(); }
    bool IsSameSourceNode() const;
    void AddTakenOverName(const QString& name);
    bool IsTakenOverName(const QString& name) const { return m_takenOverNames.contains(name); }

    // The name, or the first "<name> <n>" that no resource of the own node has yet; a name that
    // does not fit the column fails the row.
    QString MakeUniqueResourceName(const QString& name, CRsAnZdrojeSily& resources);
    long CountTargetGroupResources(CRsAnZdrojeSily& resources);
    // The unit and function of the person's main function, else of its first function.
    void FindMainFunction(long person, long& unit, long& function);

    // ---- Organisation takeover of the row.
    void MatchOrgsByName();
    void ClearMatchedOrgs();
    void CreateMissingOrgs();
    void TakeOverOrgs();
    void TakeOverWorkplace(long sourceWorkplace, long targetWorkplace);
    // The source workplace's building into the target workplace's building lookup, saved with it.
    void CopyBuilding(const CRsBudovy& source, CRsBudovy& target) const;

protected:
    // The tables of the key pairs.
    static inline const QString kOrgPairs = QStringLiteral("Org");
    static inline const QString kPersonPairs = QStringLiteral("Osoby");
    static inline const QString kUnitPairs = QStringLiteral("OrgStrukt");
    static inline const QString kFunctionPairs = QStringLiteral("Funkce");
    static inline const QString kWorkplacePairs = QStringLiteral("Pracov");

    const Columns& GetColumns() const override;
    // The resources recordset of the sheet, without lookups: the row's own record is never written.
    std::unique_ptr<CRsAnZdrojeSily> CreateSet() override;

    // What the copy of a source resource is added as.
    struct SResourceCopy
    {
        // Unique among the own node's resources.
        QString name;
        // The own workplace; 0: the copy has none of its own.
        long workplace = 0;
    };
    // The copy of the source resource: its own name and the own workplace of its workplace, taken
    // over when it is not yet.
    virtual SResourceCopy PlanCopy(const CRsAnZdrojeSily& source, CRsAnZdrojeSily& target);
    // Adds the copy of the source resource to the target group under the name and order: owners
    // translated, quantities and flags as they are, the workplace when one is given.
    void AddCopiedResource(const CRsAnZdrojeSily& source, CRsAnZdrojeSily& target, const QString& name, long order,
                           long workplace);
    // The source group's resources in their order.
    std::unique_ptr<CRsAnZdrojeSily> SourceGroupResources();
    // The own node's organisation and workplace of the name, made with only the name when missing.
    long FindOrMakeOrg(const QString& name);
    long FindOrMakeWorkplace(const QString& name);
    // The key of the own node's row whose name column holds the name; a row of only the name is
    // saved when there is none.
    long FindOrMakeNamed(CZyrRecordset& rows, const QString& table, const QString& nameColumn, QString& nameField,
                         const QString& name);
    // A forces-resources recordset on the database, without lookups.
    static std::unique_ptr<CRsAnZdrojeSily> Resources(CZyrDatabase* database);
    // The text of a table that did not open, which fails the row.
    static QString TableOpenFailure(const QString& table);
    // Writes the row, failing the row when the recordset refuses it.
    static void SaveOrFail(CZyrRecordset& set, const QString& table);
    // Opens the resources recordset empty and starts a new resource.
    static void AddNewResource(CRsAnZdrojeSily& resources);

    long m_nSourceNode = 0;
    long m_nOwnNode = 0;
    long m_nTargetGroup = 0;
    long m_nSourceGroup = 0;
    long m_nAllPersonsOrg = 0;
    long m_nContactPersonsOrg = 0;
    // The target group of the last row that found or made one.
    long m_nLastTargetGroup = 0;

private:
    void TransferRow();
    void OpenSourceDatabase();
    void FindSourceNode();
    void FindTargetGroup();
    void EmptyTargetGroup();
    void ReadSourceGroup();
    long FindNamedOrg(const QString& name);
    void AddOrgPersonsAsResources(int mode);

    // Takeover steps.
    QString ReadOrgName(CZyrDatabase* database, long key);
    void ClearTargetOrg(long key);
    void CopyOrgAttributes(const CRsOrg& source, CRsOrg& target);
    void TakeOverPersons(long sourceOrg, long targetOrg);
    bool IsSourceGroupMember(CRsAnZdrojeSily& resources, long person);
    static void CopyPersonAttributes(const CRsOsoby& source, CRsOsoby& target, bool overwrite);
    void TakeOverContacts(long sourceOrg, long targetOrg, long sourcePerson, long targetPerson, long sourceWorkplace,
                          long targetWorkplace);
    long MapTypeKey(long sourceType);
    void TakeOverOrgUnits(long sourceOrg, long targetOrg);
    void TakeOverFunctions(long sourceUnit, long targetUnit);
    void TakeOverPersonFunctions(long sourceFunction, long targetFunction);
    // After a new row's save, the recordset on that row alone; the text with the key fails the row when it is gone.
    static void ReopenNewRow(CZyrRecordset& set, long key, const QString& table, const QString& notFound);
    void SetTranslatedOwners(const CRsAnZdrojeSily& source, CRsAnZdrojeSily& target);
    // Deletes the row of the class and key with its dependants; a refusal fails the row.
    void DeleteWithDependants(const CZyrRecordsetClass* recordsetClass, long key);

    std::unique_ptr<CZyrDatabase> m_pSourceDatabase;
    bool m_bSameDatabase = false;
    CTablePkZdrCilArray m_keyPairs;
    QStringList m_takenOverNames;
    QString m_strPreviousSourceNode;
};
