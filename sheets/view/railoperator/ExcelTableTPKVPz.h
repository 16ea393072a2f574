#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "sheets/view/base/ExcelSheetOf.h"
#include "stock/reserves/PzFiltry.h"
#include "stock/reserves/PzStoreNames.h"

#include <QHash>
#include <QString>
#include <memory>

class CRsProstr;

// The authority's emergency stocks ("TPKVPz"): each row becomes, or adds its quantity to, a resource of means of
// the group "TPKV" in its store, with its means in the catalogue, unit and SKP code. The material's code and name
// are brought to one spelling first; kit items are named by their kit and code. Before the first row the stocks
// of the previous import are cleared: what nothing refers to is deleted, the rest emptied or marked.
class CExcelTableTPKVPz : public CExcelSheetOf<CRsAnZdrojeProstr>
{
public:
    CExcelTableTPKVPz(CExcelExchange* exchange, int tableNumber);
    ~CExcelTableTPKVPz() override;

    QString GetExportOrderBy() override { return QStringLiteral("KodSkp"); }
    // The own node's resource of means named as the row's resource. A row writes its resource
    // alone: the means, the store and the group are other tables, and the clearing of the
    // authority's stocks comes before the rows.
    std::optional<SRowMatch> GetRowMatch() override;
    void BeforeImport() override;
    // "v" rows are skipped; a kit item with a special code takes the name and code of the
    // authority's catalogue means it stands for.
    bool AcceptRowForImport() override;
    // The means of the stored resource gets its storage group, user code and code when it lacks them.
    void AfterRowStored() override;
    // The catalogue, whose means a row finds, adds or completes by the key its resource names.
    std::vector<CZyrRecordset*> GetMemoLookups() override;

    // Deletes the own node's resources of the "TPKV" groups and the authority's catalogue means; a row that
    // something still refers to keeps its place with its quantities emptied, or its storage group marked " *".
    virtual void ClearEmergencyStocks();

protected:
    const Columns& GetColumns() const override;
    std::unique_ptr<CRsAnZdrojeProstr> CreateSet() override;
    void Store(CRsAnZdrojeProstr& set) override;
    QString StoreName() const;
    QString MaterialCode() const;

private:
    // The identifier of the store of the name; a store the node lacks is made.
    QString StoreIdent(const QString& name);
    // The row's cells of name and code take those of the authority's means of the kit, when there is one.
    void ResolveKitItem(const QString& kit);
    // The own node's means of the condition whose storage group is exactly "TPKV"; false when there is none.
    bool FindTpkvMeans(const QString& condition);
    void AddQuantities(CRsAnZdroje& set);
    // The last number of the new-resource identifiers of the own node.
    long LastNewNumber();
    // Deletes the row of the key with its deletion-log row; a refused delete writes the assignments instead.
    void DeleteElseUpdate(const CZyrRecordset& set, long key, const QString& assignments);

    std::unique_ptr<CRsProstr> m_pProstr;
    QHash<QString, QString> m_stores;
    long m_nLastNumber = 0;
    const QString m_strNewPrefix = QStringLiteral("TPKV-N-");
    QString m_strPendingIdent;
    CPzFiltry m_filters;
    CPzStoreNames m_storeNames;
};
