/*
 * Maintains the catalogue of items in table Prostr: it binds their columns, units, types and code
 * lists, fills in missing types, and finds or adds an item by name. Opening a recordset clears the
 * two display variables, and OnRowChanged rebuilds them for each current row. A missing type is
 * filled from DefaultTypeKey at several points, the last being BeforeSave. Deletion and transfer
 * both have to reach the rows that refer to an item, so InitForDelete and CRsProstrTransfer each
 * name those tables; a new dependent table may need adding to both.
 */
#include "registers/resources/RsProstr.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObr.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/util/ZyrMemoTables.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypyBranch.h"
#include "registers/resources/ResourceDelete.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsPotreby.h"
#include "registers/resources/RsProstrObr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/resources/RsProstrSoupr.h"

#include <array>

namespace {

// Pairs the start of a catalogue number with the GUID of an item type. Several prefixes may share
// one type, as 7.6. to 7.12. do, and not every number has a row: 7.1.2. matches none.
struct SCatalogueKind
{
    // The closing dot keeps whole parts apart: "1." matches "1.5" but not "10.2", and a number
    // given as "7.2" without a final dot does not match "7.2.".
    const char* prefix;
    const char* typeGuid;
};

// In the order of testing: a later match wins, so the longer prefixes follow the shorter ones.
constexpr std::array kCatalogueKinds = {
    SCatalogueKind{"1.", "A5B9A5F5-10D4-4442-991D-C3A3F1558337"},
    SCatalogueKind{"2.", "FDE301BD-A28F-42B4-A3A3-5E54C47AA25D"},
    SCatalogueKind{"2.1.", "65809CE4-72B0-4396-AB66-F9E1AAAD5BDC"},
    SCatalogueKind{"2.1.1.", "7C06DDEC-C45F-4855-80A3-FC6DFCADC32F"},
    SCatalogueKind{"2.2.", "D8F7AE36-617C-41FF-A75C-D815980C864C"},
    SCatalogueKind{"3.", "BDBE65B5-58BD-4DCF-8D52-723CA55D90BF"},
    SCatalogueKind{"4.", "2998C06E-855C-4D85-BF3D-104CE1291818"},
    SCatalogueKind{"5.", "E7B05310-46A4-4D17-A06B-2E8979FFD164"},
    SCatalogueKind{"6.", "D08935C0-6522-4ABC-B8B9-DBA38BB5F90E"},
    SCatalogueKind{"7.1.1.", "388F326B-C2E4-416B-8C7C-2459D6F20558"},
    SCatalogueKind{"7.1.3.", "433EDA1E-DD8F-43BB-8A48-5CFEA465104C"},
    SCatalogueKind{"7.2.", "7242FE32-2DAD-48D6-93FB-CCF0FDD10EC4"},
    SCatalogueKind{"7.2.3.", "4A104EA3-7651-4A4A-96D6-CB64F1D0D45E"},
    SCatalogueKind{"7.2.4.", "4A104EA3-7651-4A4A-96D6-CB64F1D0D45E"},
    SCatalogueKind{"7.2.5.", "4A104EA3-7651-4A4A-96D6-CB64F1D0D45E"},
    SCatalogueKind{"7.3.", "283E1A00-770D-4BAA-A7A8-FF78DF59F879"},
    SCatalogueKind{"7.4.", "BCEFCD74-03C7-4297-92D5-C8DA7A406F01"},
    SCatalogueKind{"7.5.", "CC29355D-740F-41BF-9198-D54F365F7D04"},
    SCatalogueKind{"7.6.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"7.7.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"7.8.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"7.9.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"7.10.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"7.11.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"7.12.", "9DCA127E-04BE-4779-B4B3-A452EC1E5A61"},
    SCatalogueKind{"8.", "C3BED772-ECF4-4147-8055-1E517A4BE088"},
    SCatalogueKind{"9.", "6FB78999-5E49-4511-81F9-25275F28C7A3"},
    SCatalogueKind{"10.", "927C0679-4FAF-4016-BBDE-C74DC283A54D"},
    SCatalogueKind{"11.", "B3EE6D8B-DAB7-4B87-A888-0BC5A6EF97A7"},
    SCatalogueKind{"12.", "35B5A58F-C980-4B9A-97DB-97A326B43BDF"},
    SCatalogueKind{"13.", "B605CDA0-E45D-4DAE-8FE6-DCA0F5628152"},
    SCatalogueKind{"14.", "A7FD73C8-D3C7-4C4E-A400-1B6E32BE953D"},
    SCatalogueKind{"15.", "7FB98980-6A84-4176-B9FB-D2AEB1B2B9CA"},
    SCatalogueKind{"16.", "64CF6B55-29CF-43EA-8470-00AD65EF51E5"},
    SCatalogueKind{"17.", "08DF331D-76D1-4CEA-973E-D300345EECBF"},
    SCatalogueKind{"18.", "57CF162D-F1DE-43F4-A910-796FFB6DFE62"},
    SCatalogueKind{"19.", "E6567580-B324-44CA-9576-D342DC7797AA"},
    SCatalogueKind{"23.", "A7FD73C8-D3C7-4C4E-A400-1B6E32BE953D"},
    SCatalogueKind{"31.", "E6567580-B324-44CA-9576-D342DC7797AA"},
    SCatalogueKind{"34.", "D08935C0-6522-4ABC-B8B9-DBA38BB5F90E"},
};

// The keys of the rows of the table whose column refers to the key, read in rowsets of this size.
constexpr long kMemoRowset = 10;

// Adds to the memo, under the recordset's table name, the key of each row whose column holds the
// given key. The first field of a row is taken as its key, so a recordset passed in must have its
// key column first.
void AddReferringKeys(CZyrRecordset& rows, const QString& column, long key, CZyrMemoTables& memo)
{
    rows.SetMultiFetch(kMemoRowset, rows.GetKeyColumn());
    // The keys come from the table itself, so no lookup has to be joined.
    rows.InitializeWithoutLookups();
    // The condition is joined as plain text. This works because callers pass the column name as a
    // literal and the key is a number, so there is nothing to quote.
    rows.SetFilter(column + QStringLiteral(" = ") + QString::number(key));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNextRow())
        memo.Add(rows.GetDefaultSQL(), CZyrRecordset::TextToLong(rows.GetFieldText(0, true, true)));
    rows.Close();
}

// Coefficients multiply a quantity in the main unit and may be fractions.
constexpr int kCoefficientPrecision = 28;
// With 28 digits in all, 9 decimals leave 19 digits before the decimal point; the smallest step is
// 0.000000001.
constexpr int kCoefficientScale = 9;

} // namespace

CRsProstr::CRsProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Prostr"));
    // An item typed in on a resource is found, or added when missing, never written from it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddGuidColumn(QStringLiteral("gProstr"), &m_gProstr);
    AddColumn(QStringLiteral("nTypuProstr"), &m_nTypuProstr);
    AddColumn(QStringLiteral("nTypuUrceniKD"), &m_nTypuUrceniKD);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr);
    // A name may occur once in a node. CatalogueMeans searches by the same pair, so the two must
    // change together.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazProstr"));
    // Lists sorted by the item's name are read from this index (ReadSortThrough).
    DeclareSortIndex({QStringLiteral("NazProstr")});
    AddColumn(QStringLiteral("nDocPopProstr"), &m_nDocPopProstr);
    AddColumn(QStringLiteral("nMJMan"), &m_nMJMan);
    AddColumn(QStringLiteral("nMJ"), &m_nMJ);
    AddColumn(QStringLiteral("nMJPom"), &m_nMJPom);
    AddColumn(QStringLiteral("KodObdobi"), &m_nKodObdobi);
    AddColumn(QStringLiteral("nSkp"), &m_nSkp);
    AddColumn(QStringLiteral("UzivKod"), &m_strUzivKod);
    AddColumn(QStringLiteral("UzivRozlis"), &m_strUzivRozlis);
    AddColumn(QStringLiteral("nNd"), &m_nNd);
    AddColumn(QStringLiteral("nCzCpa"), &m_nCzCpa);
    AddColumn(QStringLiteral("nNomen"), &m_nNomen);
    AddColumn(QStringLiteral("nObr"), &m_nObr);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddNumericColumn(QStringLiteral("KoefMJPom"), &m_strKoefMJPom, kCoefficientPrecision, kCoefficientScale);
    AddNumericColumn(QStringLiteral("KoefMJMan"), &m_strKoefMJMan, kCoefficientPrecision, kCoefficientScale);
    AddColumn(QStringLiteral("JeZaokrMJPom"), &m_strJeZaokrMJPom, 1);
    AddColumn(QStringLiteral("JeZaokrMJMan"), &m_strJeZaokrMJMan, 1);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, 1);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("JeZajTech"), &m_strJeZajTech, 1);
    AddColumn(QStringLiteral("JeSukl"), &m_strJeSukl, 1);
    // The variable is filled in OnRowChanged and has no column, so the last argument names the
    // database column that stands for it, for example when a list is sorted.
    AddVariable(QStringLiteral("varJeObr"), &m_varJeObr, QStringLiteral("Prostr.nObr"));
    // The parameter type comes first, so values of one type stay together and are then ordered by
    // number and by text.
    AddVariable(QStringLiteral("varHodnPar"), &m_varHodnPar,
                QStringLiteral("TypyPar.NazTypu, HodnParNum, HodnParText"));

    m_pDocPopProstr = AddLookup(&m_nDocPopProstr, QStringLiteral("nDocPopProstr"), std::make_unique<CRsDoc>(pDatabase));
    m_pTypy = AddLookup(&m_nTypuProstr, QStringLiteral("nTypuProstr"), std::make_unique<CRsTypyProstr>(pDatabase));
    DeclareSortIndex(kTypeSortIndex);
    DeclareSortIndex(kItemsOfTypeSortIndex);
    m_pTypyUrceniKD =
        AddLookup(&m_nTypuUrceniKD, QStringLiteral("nTypuUrceniKD"), std::make_unique<CRsTypyUrceniKD>(pDatabase));
    m_pTypyUrceniKD->SetSourceName(QStringLiteral("TypyUrceniKD"));
    m_pMJMan = AddLookup(&m_nMJMan, QStringLiteral("nMJMan"), std::make_unique<CRsMJ>(pDatabase));
    // Three lookups use the class CRsMJ. The main unit keeps the default source name, while this
    // one and MJPom get their own, so that fields of the three units can be told apart in one
    // query.
    m_pMJMan->SetSourceName(QStringLiteral("MJMan"));
    m_pMJ = AddLookup(&m_nMJ, QStringLiteral("nMJ"), std::make_unique<CRsMJ>(pDatabase));
    m_pMJPom = AddLookup(&m_nMJPom, QStringLiteral("nMJPom"), std::make_unique<CRsMJ>(pDatabase));
    m_pMJPom->SetSourceName(QStringLiteral("MJPom"));
    m_pSkp = AddLookup(&m_nSkp, QStringLiteral("nSkp"), std::make_unique<CRsSkp>(pDatabase));
    m_pNd = AddLookup(&m_nNd, QStringLiteral("nNd"), std::make_unique<CRsNd>(pDatabase));
    m_pCzCpa = AddLookup(&m_nCzCpa, QStringLiteral("nCzCpa"), std::make_unique<CRsCzCpa>(pDatabase));
    m_pNomen = AddLookup(&m_nNomen, QStringLiteral("nNomen"), std::make_unique<CRsNomen>(pDatabase));
    m_pObr = AddLookup(&m_nObr, QStringLiteral("nObr"), std::make_unique<CRsObr>(pDatabase));
}

// Gives 0 when there is no database. Callers store the result as it is, so the item then simply
// stays without a type.
long CRsProstr::DefaultTypeKey() const
{
    return GetDatabase() ? GetDatabase()->GetTypeKey(kDefaultTypeGuid) : 0;
}

void CRsProstr::MapCatalogueNumberToType(const QString& number)
{
    for (const SCatalogueKind& kind : kCatalogueKinds) {
        if (number.startsWith(QLatin1String(kind.prefix), Qt::CaseSensitive) && GetDatabase())
            m_nTypuProstr = GetDatabase()->GetTypeKey(QString::fromLatin1(kind.typeGuid));
    }
}

// Fills the gaps of an item typed in on another record: the default type and the given unit. A
// null, unused or unnamed item is left alone, and a type or unit name already present is not
// overwritten.
void CRsProstr::CompleteTypedItem(CRsProstr* item, const QString& unit)
{
    if (!item || !item->IsUsed() || item->m_strNazProstr.isEmpty())
        return;
    // No type can appear as 0 or as kPseudoNullLong, so both are tested, here and in the other
    // methods that fill the type.
    if (item->m_nTypuProstr == 0 || item->m_nTypuProstr == kPseudoNullLong)
        item->m_nTypuProstr = item->DefaultTypeKey();
    if (item->m_pMJ && item->m_pMJ->IsUsed() && item->m_pMJ->m_strIdeMJ.isEmpty())
        item->m_pMJ->m_strIdeMJ = unit;
}

// Clears the two texts an item can be recognised by, its name and its user code. The key m_nProstr
// and the other fields stay as they are.
void CRsProstr::ClearLookupText()
{
    m_strNazProstr.clear();
    m_strUzivKod.clear();
}

void CRsProstr::Delete()
{
    DeleteResourceRow(*this);
}

QString CRsProstr::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu prostředek odstranit,\n"
                          "i když to může znamenat odstranění záznamů:\n\n"
                          "- ve zdrojích věcných prostředků\n"
                          "- v požadavcích na zdroje v úkolech opatření\n"
                          "- v požadavcích na zdroje v úkolech řešení\n"
                          "- v položkách evidenčních dokladů\n"
                          "- v evidenčních dokladech\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsProstr::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání prostředku !\n\n");
}

void CRsProstr::InitForDelete()
{
    CRsBase::InitForDelete();
    if (m_pDocPopProstr)
        m_pDocPopProstr->SetUsed();
    const QString key = QStringLiteral("nProstr");
    AddDeleteDependant<CRsProstrPar>(key, QStringLiteral("ProstrPar_nProstr"));
    // An item can stand at either end of a set row: as the set itself in nProstrVys, or as a
    // member in nProstr. The same table is therefore registered twice, once for each column.
    AddDeleteDependant<CRsProstrSoupr>(QStringLiteral("nProstrVys"), QStringLiteral("ProstrSoupr_nProstrVys"));
    AddDeleteDependant<CRsProstrSoupr>(key, QStringLiteral("ProstrSoupr_nProstr"));
    AddDeleteDependant<CRsProstrObr>(key, QStringLiteral("ProstrObr_nProstr"));
    // Parameters, set rows and pictures are registered for every deletion. The sources, supplies
    // and needs below are added only when dependants are to be deleted too.
    if (!IsDeleteDependants())
        return;
    AddDeleteDependant<CRsAnZdroje>(key, QStringLiteral("AnZdroje_nProstr"));
    // The supplies live in the warehouses register above this one.
    AddDeleteDependantOfTable(QStringLiteral("Zasoby"), key, QStringLiteral("Zasoby_nProstr"), EZyrDependant::Delete);
    AddDeleteDependant<CRsPotreby>(key, QStringLiteral("Potreby_nProstr"));
}

namespace {

// Adds two things to the common transfer: a main picture can be taken over from another row's
// values, and the keys of the item's parameters, set rows and pictures are collected along with
// the item.
class CRsProstrTransfer : public CRsBaseTransferOf<CRsProstr>
{
public:
    // The tables named as shared are those of the units, code lists and pictures that the lookups
    // refer to. A lookup added to the constructor may need its table named here as well.
    explicit CRsProstrTransfer(CRsProstr& recordset)
        : CRsBaseTransferOf(recordset,
                            {.shared = {QStringLiteral("MJ"), QStringLiteral("Skp"), QStringLiteral("Nd"),
                                        QStringLiteral("CzCpa"), QStringLiteral("Nomen"), QStringLiteral("Obr")},
                             .merges = true})
    {
    }

    bool CanReadValues() const override { return true; }

    // Takes over the main picture alone; other values are ignored, apart from the name used in the
    // message. The result is true only when m_nObr was changed. The row is not saved here, so that
    // is left to the caller.
    bool ReadValues(const CZyrColumnValues& values, CZyrMessages& protocol) override
    {
        // A picture the record already has takes precedence and is never replaced.
        if (Record().m_nObr != 0 && Record().m_nObr != kPseudoNullLong)
            return false;
        // Returns the first value with the given name. A name that is not present gives an empty
        // text, so it cannot be told from a value that is empty.
        const auto valueOf = [&values](const QString& name) {
            for (const CZyrColumnValue& value : values) {
                if (value.name == name)
                    return value.value;
            }
            return QString();
        };
        const QString picture = valueOf(QStringLiteral("nObr"));
        if (picture.isEmpty())
            return false;
        Record().m_nObr = CZyrRecordset::TextToLong(picture);
        protocol.AddEmptyLine();
        // The name in the message comes from the values passed in, not from the record that
        // receives the picture.
        protocol.AddNumbered(QStringLiteral("Pro prostředek '") + valueOf(QStringLiteral("NazProstr")) +
                             QStringLiteral("' byl přidán hlavní obrázek."));
        return true;
    }

protected:
    // Runs the common collection first, then adds the rows that refer to the item. A table that
    // holds further details of an item needs its own call here.
    void FillRelatedPkInMemo(long key, CZyrMemoTables& memo) override
    {
        CRsBaseTransferOf::FillRelatedPkInMemo(key, memo);
        CRsProstrPar parameters(Record().GetDatabase());
        AddReferringKeys(parameters, QStringLiteral("nProstr"), key, memo);
        // Set rows are collected by nProstrVys, where the item is the set itself. Rows in which it
        // is a mere member of another set are not collected, unlike in InitForDelete, which covers
        // both columns.
        CRsProstrSoupr setRows(Record().GetDatabase());
        AddReferringKeys(setRows, QStringLiteral("nProstrVys"), key, memo);
        CRsProstrObr pictures(Record().GetDatabase());
        AddReferringKeys(pictures, QStringLiteral("nProstr"), key, memo);
    }
};

} // namespace

std::unique_ptr<CZyrRecordsetTransfer> CRsProstr::CreateTransfer()
{
    return std::make_unique<CRsProstrTransfer>(*this);
}

void CRsProstr::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varJeObr.clear();
    m_varHodnPar.clear();
}

void CRsProstr::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Both texts are emptied before the end test, so moving past the last row does not leave the
    // values of the row before.
    m_varJeObr.clear();
    m_varHodnPar.clear();
    if (IsEOF())
        return;
    // The mark is "A" or empty and depends on the picture key alone, so the picture's own record
    // need not be loaded.
    if (!GetFieldTextByName(QStringLiteral("Prostr.nObr"), true).isEmpty())
        m_varJeObr = QStringLiteral("A");
    // A parameter has a number or a text, never both.
    m_varHodnPar = GetFieldTextByName(QStringLiteral("HodnParNum")) + GetFieldTextByName(QStringLiteral("HodnParText"));
}

// Prepares a new item. With m_bNoDefaultType set, the type stays empty so that the user or the
// calling code can choose it; if nobody does, BeforeSave still fills it in.
void CRsProstr::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if ((m_nTypuProstr == 0 || m_nTypuProstr == kPseudoNullLong) && !m_bNoDefaultType)
        m_nTypuProstr = DefaultTypeKey();
    // An unset period code is replaced by 0, so a new item starts with an ordinary number instead
    // of the null marker.
    if (m_nKodObdobi == kPseudoNullLong)
        m_nKodObdobi = 0;
}

bool CRsProstr::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // m_bNoDefaultType is not consulted here: the flag affects the starting values, not what gets
    // saved. An item without a type receives the default one at this point, provided there is a
    // database to look it up in.
    if (m_nTypuProstr == 0 || m_nTypuProstr == kPseudoNullLong)
        m_nTypuProstr = DefaultTypeKey();
    return true;
}

// Adds a second key to the one from the base class: the user code within a node. Two items of one
// node with different names but the same UzivKod therefore collide.
void CRsProstr::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    // With m_bNoUserCodeKey set, or while unique keys are being collected, the base key stands
    // alone.
    if (m_bNoUserCodeKey || IsCollectingUnique())
        return;
    CZyrUniqFilter userCode(this);
    userCode.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    userCode.AddText(&m_strUzivKod, QStringLiteral("UzivKod"));
    AddUniqueFilter(userCode);
}

// Finds an item by its exact name in the node and returns its key; if there is none, asks whether
// to add it. The result 0 covers an empty name, a failed open, a refusal and a failed save alike,
// so the caller cannot tell these apart.
long CRsProstr::CatalogueMeans(CZyrDatabase* pDatabase, long node, const QString& name, const QString& unit,
                               const std::function<bool(const QString& question)>& ask)
{
    if (name.isEmpty())
        return 0;
    // Both recordsets below are opened through this one function, so the search and the addition
    // use the same unit lookup and the same filter.
    const auto open = [&](CRsProstr& means) {
        means.Initialize();
        // The unit has to be in use before opening, because its name is written through m_pMJ when
        // an item is added.
        means.m_pMJ->SetUsed();
        // The columns carry the table name because the unit's table takes part in the query as
        // well. The name is free text and may contain an apostrophe, so it goes through
        // SqlTextLiteral.
        means.SetFilter(SqlAnd(SqlKeyTerm(QStringLiteral("Prostr.nUzlu"), QLatin1StringView(" = "), node),
                               QStringLiteral("Prostr.NazProstr = ") + SqlTextLiteral(name)));
        return means.Open();
    };
    {
        // The enclosing block destroys this recordset before the question is put, so it does not
        // stay open while the user decides.
        CRsProstr found(pDatabase);
        if (!open(found))
            return 0;
        if (!found.IsEOF())
            return found.m_nProstr;
    }
    // The callback is called only when the item was not found. It must hold a function by then,
    // since calling an empty std::function throws.
    if (!ask(QStringLiteral("V katalogu prostředků nebyl nalezen prostředek'") + name +
             QStringLiteral("'!\n\nPřejete si prostředek ze smlouvy přidat do katalogu prostředků?")))
        return 0;
    CRsProstr added(pDatabase);
    if (!open(added))
        return 0;
    // The new row is started first and its fields are filled afterwards. No type is set here; it
    // is left to the default type.
    added.AddNew();
    added.m_strNazProstr = name;
    // A missing unit is replaced by "-", so the unit lookup never gets an empty name; "ks" would
    // be passed on unchanged.
    added.m_pMJ->m_strIdeMJ = unit.isEmpty() ? QStringLiteral("-") : unit;
    // When the save fails, the started row is cancelled before returning, so no unfinished
    // addition remains on the recordset.
    if (!added.Update()) {
        added.CancelUpdate();
        return 0;
    }
    // The key is read after a successful save, when the new row has one.
    return added.GetKey();
}
