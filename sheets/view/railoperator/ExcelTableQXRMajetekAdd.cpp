#include "sheets/view/railoperator/ExcelTableQXRMajetekAdd.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/railoperator/QxrOperator.h"

#include <algorithm>

namespace {

enum EQxrMajetekColumn : size_t
{
    kTr,
    kObor,
    kPdx,
    kSap,
    kPor,
    kInv52,
    kSkp,
    kTyp,
    kRokPor,
    kRokVyr,
    kVyrCis,
    kObest,
    kZast,
    kHmot,
    kPorCena,
    kNazev,
    kRokRek,
    kPozn,
    kInvTpkv,
    kUloz,
};

// The inventory group of each first letter of the authority number.
struct SLetterGroup
{
    QChar letter;
    const char16_t* group;
};
constexpr SLetterGroup kLetterGroups[] = {
    {u'B', u"MAJ.21 - stavby a budovy - b"},
    {u'P', u"MAJ.31 - pozemky - p"},
    {u'S', u"MAJ.22 - samostatné movité věci a soubory movitých věcí - s"},
    {u'D', u"MAJ.28 - drobný dlouhodobý hmotný majetek - h"},
};

// The cells written as parameters, with their parameter types.
struct SParamCell
{
    size_t column;
    const char16_t* typeGuid;
};
constexpr SParamCell kParamCells[] = {
    {kInv52, u"BF526C84-B482-488A-9DD0-DB5FAA05B6A6"},  {kRokPor, u"D7512F24-1198-49A7-8043-02CC589FABEC"},
    {kRokVyr, u"B8A0109E-A56D-4D93-BC74-5140B178DA9C"}, {kVyrCis, u"91F73DD1-AFE4-4FD8-81D6-435F44158F7A"},
    {kRokRek, u"28F424F8-27AE-4FEF-9882-3E5ECCC9F5E7"}, {kPozn, u"63DEFC29-BB76-4BC2-8BFE-9D7AE353D2D0"},
};

// "_Nezařazené kapacitní prostředky" of the seeded means kinds.
constexpr char16_t kUnsortedKindGuid[] = u"F0073E0E-745C-4919-B3A6-E94C57CB4152";

// A cell's lines as one line of text.
QString OneLine(QString text)
{
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

CExcelTableQXRMajetekAdd::CExcelTableQXRMajetekAdd(CExcelExchange* exchange, int tableNumber)
    : CExcelTableQXRResource(exchange, tableNumber)
{
}

CExcelTableQXRMajetekAdd::~CExcelTableQXRMajetekAdd() = default;

void CExcelTableQXRMajetekAdd::DefineColumns()
{
    AddColumn(ComputedColumn("QXRMTr", "Tř", 100));
    AddColumn(ComputedColumn("QXRMObor", "Obor", 100));
    AddColumn(ComputedColumn("QXRMPdx", "Inv.č.PORDAX", 100));
    AddColumn(ComputedColumn("QXRMSap", "Inv.č.SAP", 100));
    AddColumn(ComputedColumn("QXRMPor", "Poř.čís.", 100));
    AddColumn(ComputedColumn("QXRMInv52", "Inv.č.K52", 100));
    AddColumn(ComputedColumn("QXRMSkp", "SKP", 100));
    AddColumn(ComputedColumn("QXRMTyp", "Typ PDX", 100));
    AddColumn(ComputedColumn("QXRMRokPor", "Rok poř.", 100));
    AddColumn(ComputedColumn("QXRMRokVyr", "Rok výr.", 100));
    AddColumn(ComputedColumn("QXRMVyrCis", "Výr.čís.", 100));
    AddColumn(ComputedColumn("QXRMObest", "Obest.prostr.", 100));
    AddColumn(ComputedColumn("QXRMZast", "Zast.plocha", 100));
    AddColumn(ComputedColumn("QXRMHmot", "Hmotn.", 100));
    AddColumn(ComputedColumn("QXRMPorCena", "Poř.cena", 100));
    AddColumn(ComputedColumn("QXRMNazev", "Název", 100));
    AddColumn(ComputedColumn("QXRMRokRek", "Dat.rek.", 100));
    AddColumn(ComputedColumn("QXRMPozn", "Poznámka", 100));
    AddColumn(ComputedColumn("QXRMInvTPKV", "Inv.č.TPKV/VURT", 100));
    AddColumn(ComputedColumn("QXRMUloz", "Uložení-dislokace majetku", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableQXRMajetekAdd::CreateRecordset()
{
    auto set = NewResourceRecordset(true);
    m_pPar = std::make_unique<CRsAnZdrojePar>(GetExchange()->GetDatabase());
    m_pPar->Initialize();
    m_pPar->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQXRMajetekAdd::AssetName() const
{
    return WithoutTrailingBlanks(OneLine(At(kNazev)->GetValue()));
}

QString CExcelTableQXRMajetekAdd::AuthorityNumber() const
{
    return At(kInvTpkv)->GetValue().trimmed();
}

QString CExcelTableQXRMajetekAdd::ResourceName() const
{
    return AssetName() + QLatin1Char(' ') + AuthorityNumber();
}

const CQXRMajetekSklad& CExcelTableQXRMajetekAdd::StoreOf(const QString& prefix, const QString& location)
{
    int highest = 0;
    for (const CQXRMajetekSklad& store : m_stores) {
        if (store.prefix != prefix)
            continue;
        if (store.location == location)
            return store;
        highest = std::max(highest, store.number);
    }
    CQXRMajetekSklad& store = m_stores.emplace_back();
    store.prefix = prefix;
    store.location = location;
    store.number = highest + 1;
    store.ident = QStringLiteral("M ") + prefix + QLatin1Char(' ') +
                  QStringLiteral("%1").arg(store.number, 2, 10, QLatin1Char('0'));
    store.name = location + QStringLiteral(" - ") + store.ident;
    return store;
}

void CExcelTableQXRMajetekAdd::StoreRow()
{
    CRsAnZdroje& set = Resource();
    const long processorOrg = ProcessorOrg();
    const QString number = AuthorityNumber();
    SetResource(number, AssetName(), kUnsortedKindGuid, u"Majetek");
    SetMeansUnit(QStringLiteral("ks"));
    QString skp = WithoutTrailingBlanks(At(kSkp)->GetValue()).remove(QLatin1Char('.'));
    if (!skp.isEmpty() && skp != QLatin1String("0"))
        SetMeansSkp(skp);

    const QString prefix = At(kInv52)->GetValue().left(3).trimmed();
    if (prefix.size() < 3)
        ZyrThrowDbError(QStringLiteral("Inventární číslo je kratší než 3 znaky !"));
    const QString unit = RecordStoreUnit(prefix, true).value_or(QString::fromUtf16(kQxrDefaultUnit));
    SetUnit(unit);

    const QString location = WithoutTrailingBlanks(At(kUloz)->GetValue());
    const CQXRMajetekSklad& record = StoreOf(prefix, location);
    const QString storeName = unit.isEmpty() ? record.name : unit + QStringLiteral(" - ") + record.name;
    CRsSklady& store = *set.m_pSklady;
    CheckTextFits(store, storeName, &store.m_strNazSkladu);
    CheckTextFits(*store.m_pBudovy, location, &store.m_pBudovy->m_strNazBudovy);
    ResetLookup(set.m_nSkladu, store);
    store.m_strIdeSkladu = record.ident;
    store.m_strNazSkladu = storeName;
    store.m_strJeZdroje = QStringLiteral("A");
    ResetLookup(store.m_nBudovy, *store.m_pBudovy);
    store.m_pBudovy->m_strNazBudovy = location;
    store.m_pBudovy->m_nOrg = processorOrg;
    CRsEvidSklady& recordStore = *set.m_pEvidSklady;
    ResetLookup(set.m_nEvidSkladu, recordStore);
    recordStore.m_strIdeEvidSkladu = record.ident;
    recordStore.m_strNazEvidSkladu = storeName;
    ResetLookup(recordStore.m_nBudovy, *recordStore.m_pBudovy);
    recordStore.m_pBudovy->m_strNazBudovy = location;
    recordStore.m_pBudovy->m_nOrg = processorOrg;

    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoDokl, &set.m_strMnoUct})
        *quantity = QStringLiteral("1.000");
    for (QString* price : {&set.m_strCenJedn, &set.m_strCenUctCelk, &set.m_strCenStavCelk, &set.m_strCenDoklCelk})
        GetCellDecimal(*price, At(kPorCena), 2, set);

    for (const SLetterGroup& entry : kLetterGroups) {
        if (number.startsWith(entry.letter)) {
            SetInventoryGroup(QString::fromUtf16(entry.group));
            return;
        }
    }
    ZyrThrowDbError(QStringLiteral("Položku nelze zaúčtovat, první znak evid. čísla není B, P, S nebo D !"));
}

void CExcelTableQXRMajetekAdd::AfterRowStored()
{
    CRsAnZdrojePar& par = *m_pPar;
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    const long resource = Resource().m_nAnZdroje;
    for (const SParamCell& cell : kParamCells) {
        const QString text = At(cell.column)->GetValue();
        if (text.isEmpty() || text == QLatin1String("0"))
            continue;
        const bool note = cell.column == kPozn;
        const QString value = note ? QStringLiteral("Pozn 01") : OneLine(text);
        CheckTextFits(par, value, &par.m_strHodnParText);
        if (note)
            CheckTextFits(par, text, &par.m_strPozn);
        const long type = database.GetTypeKey(QString::fromUtf16(cell.typeGuid));
        // A parameter the resource holds already (a second import of the row) is written again,
        // since a resource keeps one parameter of a type and value.
        const QString source = par.GetSourceName();
        par.SetFilter(SqlKeyTerm(source + QStringLiteral(".nAnZdroje"), QLatin1StringView("="), resource) +
                      QStringLiteral(" AND ") +
                      SqlKeyTerm(source + QStringLiteral(".nTypuPar"), QLatin1StringView("="), type) +
                      QStringLiteral(" AND ") + SqlTextEquals(source + QStringLiteral(".HodnParText"), value));
        par.OpenOrThrow();
        if (par.IsEOF()) {
            par.AddNew();
            par.m_nAnZdroje = resource;
            par.m_nTypuPar = type;
        } else {
            par.Edit();
        }
        par.m_strHodnParText = value;
        if (note)
            par.m_strPozn = text;
        par.Update();
        par.Close();
    }
}
