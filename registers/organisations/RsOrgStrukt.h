#pragma once

#include "framework/data/system/RsBase.h"

#include <memory>

class CRsAdresy;
class CRsDoc;
class CRsFunkce;
class CRsOrg;

// The parent unit of a unit, joined under the alias OrgStruktVys.
class CRsOrgStruktVys : public CZyrDynCreate<CRsOrgStruktVys, CRsBase>
{
public:
    explicit CRsOrgStruktVys(CZyrDatabase* pDatabase = nullptr);

    long m_nOrgStrukt = 0;
    long m_nOrgStruktVys = 0;
    QString m_strNazOrgStrukt;
    QString m_strWbsOrgStrukt;
};

// A unit of an organisation's structure (table OrgStrukt): a numbered tree with one root unit
// per organisation; a unit may have a workplace and an address of its own.
class CRsOrgStrukt : public CZyrDynCreate<CRsOrgStrukt, CRsBase>
{
public:
    static inline const QString kRootUnitName = QStringLiteral("Struktura organizace");
    // A node's units of each organisation in outline order, for the lists sorted through the organisation.
    static inline const QStringList kOrgSortIndex = {QStringLiteral("nUzlu"), QStringLiteral("nOrg"),
                                                     QStringLiteral("WbsOrgStrukt")};

    static constexpr int kIndentWidth = 4;

    explicit CRsOrgStrukt(CZyrDatabase* pDatabase = nullptr);
    ~CRsOrgStrukt() override;

    // With the rule on, a unit saved without a parent hangs under its organisation's root unit,
    // which is created when the organisation has none.
    void SetAutoRootUnit(bool on) { m_bAutoRootUnit = on; }
    // With the switch on, two units under one parent may share a code.
    void SetSkipCodeUnique(bool skip)
    {
        if (skip)
            m_bCodeUnique = false;
    }
    // A new row takes the organisation (when above 0).
    void SetDefaultOrg(long org) { m_nDefaultOrg = org; }
    // Blanks per level of varNazOrgStruktTree.
    void SetIndentWidth(int width) { m_nIndentWidth = width; }
    // True when the row now has a parent: its organisation's root unit, found or created.
    bool AttachToRootUnit();
    // The unit's name indented by its depth, the dots of its outline: a root and the units right
    // below it are not indented, every further level by one indent.
    static QString TreeName(const QString& name, const QString& outline, int width = kIndentWidth);
    // The tree name of the unit that a row of another table joins: from the fetched row in bulk
    // mode, else from the unit's members; empty while the unit is not joined.
    static QString JoinedTreeName(CZyrRecordset& row, const CRsOrgStrukt* unit);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The documents and the functions always go with the unit; on request also its needs and
    // service states, and its resources are detached.
    void InitForDelete() override;
    void ClearLookupText() override;
    // The functions' recordset of varFunkce.
    void PrepareHelperSets() override;
    // A pasted copy loses its parent and hangs under its organisation's root when written.
    void ResetIdentity() override;

    long m_nOrgStrukt = 0;
    QString m_gOrgStrukt;
    long m_nOrgStruktVys = 0;
    long m_nPorOrgStrukt = 0;
    QString m_strIdeOrgStrukt;
    QString m_strNazOrgStrukt;
    long m_nPocetPrac = 0;
    long m_nOrg = 0;
    long m_nDocUkoly = 0;
    long m_nDocPusobnost = 0;
    long m_nPracov = 0;
    QString m_strWbsOrgStrukt;
    QString m_strJePobocka;
    QString m_strGidUzlu;
    long m_nAdresy = 0;

    CZyrLookup<CRsDoc> m_pDocPusobnost;
    CZyrLookup<CRsDoc> m_pDocUkoly;
    CZyrLookup<CRsOrg> m_pOrg;
    // Of the workplaces' register above this one, by its class name.
    CZyrLookup<CZyrRecordset> m_pPracov;
    CRsOrgStruktVys* m_pOrgStruktVys;

    QString m_varNazOrgStruktTree;
    QString m_varPrijmeniFull;
    QString m_varFunkce;

protected:
    // A reference is satisfied by a unit under a root, never by a root unit.
    // The unit's functions go into the memo with it.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    // A unit typed into another register's field is looked up under its organisation's root.
    void BeforeLookupSave() override;
    void SetDefaultValues() override;
    // Under the root-unit rule a unit without a parent is attached to the root first; a unit
    // that cannot be attached is not saved.
    bool BeforeSave() override;
    // The rule (and a pasted copy) attaches before the unique key is checked, which compares
    // under the parent.
    void BeforeWrite() override;
    // The name under one parent of the node's organisation; with the code switch on (and never
    // while the unique columns are collected) also the code.
    void DefineUniqueKey() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void ClearComputedFields() override;

private:
    bool HasNoParent() const { return m_nOrgStruktVys == 0 || m_nOrgStruktVys == kPseudoNullLong; }
    // True when the row now has the parent of the organisation's unit below the first level that its name names (the
    // first by key where several do); false where none does or one right under the root does.
    bool TakeParentOfNamedUnit();
    // The three texts of a row from its name, outline, the person columns it carries and its key.
    void Compute(const QString& name, const QString& outline, const QStringList& person, long key);

    bool m_bAutoRootUnit = false;
    bool m_bRootMissing = false;
    bool m_bAttachOnWrite = false;
    bool m_bCodeUnique = true;
    long m_nDefaultOrg = 0;
    int m_nIndentWidth = kIndentWidth;
    std::unique_ptr<CRsFunkce> m_pFunkce;
};

// The units with their organisation and their own address joined, as the stock documents read
// their parties.
class CRsOrgStruktAdresy : public CZyrDynCreate<CRsOrgStruktAdresy, CRsOrgStrukt>
{
public:
    explicit CRsOrgStruktAdresy(CZyrDatabase* pDatabase = nullptr);

    CZyrLookup<CRsAdresy> m_pAdresy;
};
