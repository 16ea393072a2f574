#pragma once

#include "framework/data/system/RsBase.h"

#include <functional>

class CRsCzCpa;
class CRsDoc;
class CRsMJ;
class CRsNd;
class CRsNomen;
class CRsObr;
class CRsSkp;
class CRsTypy;

// An item of the means catalogue (table Prostr) of a node: its kind, its main, handling and
// auxiliary units with the coefficients from the main one, its classifications and its main
// picture. Within a node neither the name nor a user code repeats; a saved item always has a kind.
class CRsProstr : public CZyrDynCreate<CRsProstr, CRsBase>
{
public:
    // The built-in kind of items saved without one, "_Nezařazené kapacitní prostředky".
    static inline const QString kDefaultTypeGuid = QStringLiteral("F0073E0E-745C-4919-B3A6-E94C57CB4152");
    // A node's means of each type by name, for the lists sorted through the type.
    static inline const QStringList kTypeSortIndex = {QStringLiteral("nUzlu"), QStringLiteral("nTypuProstr"),
                                                      QStringLiteral("NazProstr")};
    // The items of each type by name, of every node, for the lists whose rows are sorted through their item's type.
    static inline const QStringList kItemsOfTypeSortIndex = {QStringLiteral("nTypuProstr"),
                                                             QStringLiteral("NazProstr")};

    explicit CRsProstr(CZyrDatabase* pDatabase = nullptr);

    // A new item starts without a kind; it still gets the default one when it is saved.
    void SetNoDefaultType() { m_bNoDefaultType = true; }
    // Two items of a node may then share a user code (the exchange sheets).
    void SkipUzivKodUniqueKey() { m_bNoUserCodeKey = true; }
    // The kind of the reserve authority's catalogue number: the last listed prefix it begins with.
    void MapCatalogueNumberToType(const QString& number);
    long DefaultTypeKey() const;
    // An item typed in on the form of a row that refers to it is saved with a kind and a unit.
    static void CompleteTypedItem(CRsProstr* item, const QString& unit);
    // The means of the node's catalogue that a contract item names: found by its exact name, or, when missing and ask
    // agrees to the question, added with the unit (or "-" without one). Its key; 0 when none was found or added.
    static long CatalogueMeans(CZyrDatabase* pDatabase, long node, const QString& name, const QString& unit,
                               const std::function<bool(const QString& question)>& ask);

    void ClearLookupText() override;
    void Delete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    // The parameters, set rows, pictures and the description go with the item; its resources,
    // supplies and needs only after the user's Yes.
    void InitForDelete() override;

    long m_nProstr = 0;
    QString m_gProstr;
    long m_nTypuProstr = 0;
    long m_nTypuUrceniKD = 0;
    QString m_strNazProstr;
    long m_nDocPopProstr = 0;
    long m_nMJMan = 0;
    long m_nMJ = 0;
    long m_nMJPom = 0;
    long m_nKodObdobi = 0;
    long m_nSkp = 0;
    QString m_strUzivKod;
    QString m_strUzivRozlis;
    long m_nNd = 0;
    long m_nCzCpa = 0;
    long m_nNomen = 0;
    long m_nObr = 0;
    QString m_strJkpov;
    QString m_strKoefMJPom;
    QString m_strKoefMJMan;
    QString m_strJeZaokrMJPom;
    QString m_strJeZaokrMJMan;
    QString m_strJeZruseno;
    QString m_strJeTpkv;
    QString m_strJeZajTech;
    QString m_strJeSukl;

    QString m_varJeObr;
    QString m_varHodnPar;

    // The kind of means and the purpose, each from its branch of the code tree.
    CZyrLookup<CRsTypy> m_pTypy;
    CZyrLookup<CRsTypy> m_pTypyUrceniKD;
    CZyrLookup<CRsDoc> m_pDocPopProstr;
    CZyrLookup<CRsMJ> m_pMJMan;
    CZyrLookup<CRsMJ> m_pMJ;
    CZyrLookup<CRsMJ> m_pMJPom;
    CZyrLookup<CRsSkp> m_pSkp;
    CZyrLookup<CRsNd> m_pNd;
    CZyrLookup<CRsCzCpa> m_pCzCpa;
    CZyrLookup<CRsNomen> m_pNomen;
    CZyrLookup<CRsObr> m_pObr;

protected:
    // The node-data import merges an imported item into the local one and offers it the imported
    // values: an item without a main picture takes the imported one.
    // The item's parameters, its rows as a set and its further pictures go with it.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;

private:
    bool m_bNoDefaultType = false;
    bool m_bNoUserCodeKey = false;
};
