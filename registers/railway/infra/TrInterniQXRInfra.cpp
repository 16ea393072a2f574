/*
 * Replaces the own node's earlier copied rows with the rows of a source node, table by table. Exec
 * finds the own node, removes marked rows from children to parents, resolves the source GUID and
 * then copies from parents to children. CopyTable is driven by the SInfraCopyTable constants; it
 * looks for an own row by the recordset's unique key, edits it or adds a new one and, where asked,
 * records the pair of source and own key in m_keyPairs. Later tables translate their foreign keys
 * through those pairs, so the copy order must hold.
 */
#include "registers/railway/infra/TrInterniQXRInfra.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrRowValues.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelParam.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraMostyPole.h"
#include "registers/railway/infra/RsInfraRampy.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraTunely.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

#include <initializer_list>
#include <vector>

// A foreign key of a copied row and the table whose key pairs translate it.
struct SInfraCopyKey
{
    const char16_t* column;
    const char16_t* table;
    bool match; // part of the unique key, so set before the search
};

// How one table is copied: the columns that find the own row, the ones taken over, the keys translated.
struct SInfraCopyTable
{
    const char16_t* table;
    std::initializer_list<const char16_t*> match;
    std::initializer_list<const char16_t*> copied;
    std::initializer_list<SInfraCopyKey> keys;
    // Set for the tables whose pairs a later table looks up; ramps, spans, tunnels and car series
    // are referred to by none of the tables here.
    bool recordsKeys;
};

namespace {

// In copy order: parents before the rows that refer to them.
const SInfraCopyTable kTrate = {
    u"InfraTrate", {u"IdeTrate", u"NazTrate"}, {u"TridaTrate", u"TypTrate", u"RozchodTrate"}, {}, true};
// No pairs are kept for organisations: a copied siding has no owner or user.
const SInfraCopyTable kVlecky = {u"InfraVlecky",
                                 {u"IdeVlecky", u"NazVlecky"},
                                 {u"Pozn"},
                                 {{u"nOrgMaj", u"Org", false}, {u"nOrgUziv", u"Org", false}},
                                 true};
// Nor for map objects: a copied traffic point has none.
const SInfraCopyTable kDopravny = {u"InfraDopravny",
                                   {u"IdeDopravny", u"NazDopravny", u"NazTarifni", u"KodSpravy", u"KodObvodu"},
                                   {u"KodOpr", u"JeTarifMisto", u"Pozn", u"KodKvalif", u"JeVyhybna", u"JeZastavka",
                                    u"JeOdbocka", u"JeNakladiste", u"JeHradlo", u"JeHlaska", u"JeOdbVlecky",
                                    u"JeBodVlecky", u"JeZakaz", u"JeZakazZrusen"},
                                   {{u"nShp", u"Shp", false}},
                                   true};
const SInfraCopyTable kUseky = {
    u"InfraUseky",
    {u"IdeUseku"},
    {u"PorUseku", u"DelkaUseku", u"KodGvd", u"Pozn", u"MnoKoleji", u"JeZakaz", u"JeZakazZrusen"},
    {{u"nInfraDopravnyZ", u"InfraDopravny", false},
     {u"nInfraDopravnyDo", u"InfraDopravny", false},
     {u"nInfraTrate", u"InfraTrate", false},
     {u"nInfraVlecky", u"InfraVlecky", false}},
    true};
// A track number alone does not tell tracks apart, so both parent keys are translated before the
// search. Track 1 of one traffic point then does not meet track 1 of another.
const SInfraCopyTable kKoleje = {u"InfraKoleje",
                                 {u"PorKoleje"},
                                 {u"ZacKoleje", u"KonKoleje", u"DelkaStavebni", u"KodKoleje", u"DelkaLoznePrace",
                                  u"DelkaUzitna", u"Pozn", u"NapSoustava"},
                                 {{u"nInfraDopravny", u"InfraDopravny", true}, {u"nInfraUseku", u"InfraUseky", true}},
                                 true};
const SInfraCopyTable kRampy = {u"InfraRampy",
                                {u"PorRampy"},
                                {u"KodRampy", u"VyskaRampy", u"SirkaRampy", u"DelkaRampy", u"Pozn"},
                                {{u"nInfraDopravny", u"InfraDopravny", true}, {u"nInfraKoleje", u"InfraKoleje", false}},
                                false};
const SInfraCopyTable kMosty = {
    u"InfraMosty",
    {u"IdeMostu", u"NazMostu"},
    {u"ZacMostu", u"DelkaMostu", u"MnoPiliru", u"MnoPoli", u"DelkaPremosteni", u"MnoOper", u"Pozn"},
    {{u"nInfraUseku", u"InfraUseky", false}},
    true};
const SInfraCopyTable kMostyPole = {
    u"InfraMostyPole", {u"PorPole"}, {u"DelkaPole", u"CharPole"}, {{u"nInfraMostu", u"InfraMosty", true}}, false};
const SInfraCopyTable kTunely = {u"InfraTunely",
                                 {u"IdeTunelu", u"NazTunelu"},
                                 {u"ZacTunelu", u"DelkaTunelu", u"Pozn"},
                                 {{u"nInfraUseku", u"InfraUseky", false}},
                                 false};
// The car series take every data column over through the series' own copy.
const SInfraCopyTable kVozy = {u"VlakyVozy", {u"IdeRadyVozu"}, {}, {}, false};

// Returns the element of the recordset's own column list, not a copy, because CopyColumns derives
// an index from its address. An unknown name throws, so a misspelt column in the tables above
// stops the run instead of being left out.
const CZyrColumn& ColumnOf(const CZyrRecordset& rows, const char16_t* name)
{
    const QString wanted = QString::fromUtf16(name);
    for (const CZyrColumn& column : rows.GetColumns())
        if (column.name == wanted)
            return column;
    ZyrThrowDbError(QStringLiteral("Sloupec ") + wanted + QStringLiteral(" v tabulce ") + rows.GetDefaultSQL() +
                    QStringLiteral(" neexistuje !"));
}

// The values as they are, NULL included; both recordsets are of one class.
void CopyColumns(CZyrRecordset& from, CZyrRecordset& to, std::initializer_list<const char16_t*> names)
{
    const CZyrRowValues values = ZyrTakeRowValues(from);
    const std::vector<CZyrColumn>& columns = from.GetColumns();
    CZyrRowValues picked(values.size());
    std::vector<bool> wanted(values.size(), false);
    for (const char16_t* name : names) {
        const CZyrColumn& column = ColumnOf(from, name);
        // The distance from the start of the list is the column's index; the third column gives 2.
        // The same index serves the values and the target's columns, as both recordsets are of one
        // class.
        const size_t index = size_t(&column - columns.data());
        wanted[index] = true;
        picked[index] = values[index];
    }
    const std::vector<CZyrColumn>& targetColumns = to.GetColumns();
    for (size_t i = 0; i < targetColumns.size() && i < picked.size(); ++i) {
        if (!wanted[i])
            continue;
        // The member is an untyped pointer, so the type held in the variant decides how it is
        // written; source and target must have the same type at index i.
        std::visit(
            [&](const auto& value) { *static_cast<std::decay_t<decltype(value)>*>(targetColumns[i].member) = value; },
            picked[i].first);
        to.SetFieldNull(targetColumns[i].member, picked[i].second);
    }
}

} // namespace

CTrInterniQXRInfra::CTrInterniQXRInfra(const QString& sourceNodeGuid) : m_strSourceGuid(sourceNodeGuid) {}

long CTrInterniQXRInfra::GetTargetKey(const QString& table, long sourceKey) const
{
    return m_keyPairs.GetTargetKey(table, sourceKey);
}

CTablePkZdrCil& CTrInterniQXRInfra::AddKeyPair(const QString& table, long sourceKey, long targetKey)
{
    return m_keyPairs.Add(table, sourceKey, targetKey);
}

bool CTrInterniQXRInfra::Exec()
{
    CQelParam* param = QelGetParam();
    m_nOwnNode = param ? param->GetOwnNode() : 0;
    // Stops before the deletes: without an own node the filter in RemovePrevious would look for
    // node 0.
    if (m_nOwnNode == 0)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít vlastní uzel !"));
    // A second run of the same object must not translate keys by the pairs of the first.
    m_keyPairs.Clear();

    // Children first, so that a parent's delete meets no copied row that still refers to it.
    RemovePrevious<CRsVlakyVozy>();
    RemovePrevious<CRsInfraTunely>();
    RemovePrevious<CRsInfraMostyPole>();
    RemovePrevious<CRsInfraMosty>();
    RemovePrevious<CRsInfraRampy>();
    RemovePrevious<CRsInfraKoleje>();
    RemovePrevious<CRsInfraUseky>();
    RemovePrevious<CRsInfraDopravny>();
    RemovePrevious<CRsInfraVlecky>();
    RemovePrevious<CRsInfraTrate>();
    if (m_strSourceGuid.isEmpty())
        return true;

    m_nSourceNode = FindSourceNode();
    if (m_nSourceNode == 0)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít zdrojový uzel pro GID = '") +
                        ZyrQuotedValue(m_strSourceGuid) + QStringLiteral("' !"));
    if (m_nSourceNode == m_nOwnNode)
        ZyrThrowDbError(QStringLiteral("Zdrojový a cílový uzel je shodný !"));

    CopyTable<CRsInfraTrate>(kTrate);
    CopyTable<CRsInfraVlecky>(kVlecky);
    CopyTable<CRsInfraDopravny>(kDopravny);
    CopyTable<CRsInfraUseky>(kUseky);
    CopyTable<CRsInfraKoleje>(kKoleje);
    CopyTable<CRsInfraRampy>(kRampy);
    CopyTable<CRsInfraMosty>(kMosty);
    CopyTable<CRsInfraMostyPole>(kMostyPole);
    CopyTable<CRsInfraTunely>(kTunely);
    CopyTable<CRsVlakyVozy>(kVozy);
    return true;
}

long CTrInterniQXRInfra::FindSourceNode()
{
    CRsUzle nodes(GetDatabase());
    nodes.Initialize();
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(m_strSourceGuid));
    nodes.OpenOrThrow();
    const long key = nodes.IsEOF() ? 0 : nodes.m_nUzlu;
    nodes.Close();
    return key;
}

template <class T> void CTrInterniQXRInfra::RemovePrevious()
{
    // The keys are gathered first and the recordset is closed before the deletes, so that this
    // cursor does not walk rows that are being removed.
    std::vector<long> keys;
    {
        T rows(GetDatabase());
        rows.Initialize();
        rows.AddFilter(MakeEqualsCondition(QStringLiteral("nUzlu"), m_nOwnNode));
        rows.AddFilter(SqlTextTerm(QStringLiteral("w_osoins"), kMarker));
        rows.OpenOrThrow();
        for (; !rows.IsEOF(); rows.MoveNext())
            keys.push_back(rows.GetKey());
        rows.Close();
    }
    for (const long key : keys) {
        // Under its own savepoint: a refused delete leaves its row whole and the run goes on.
        CZyrTransactionDelete remove(ZyrRecordsetClassOf<T>(), key, this);
        remove.SetDeleteDependants(true);
        remove.Execute();
    }
}

template <class T> void CTrInterniQXRInfra::CopyTable(const SInfraCopyTable& table)
{
    const QString tableName = QString::fromUtf16(table.table);
    T source(GetDatabase());
    T target(GetDatabase());
    source.Initialize();
    target.Initialize();
    source.AddFilter(MakeEqualsCondition(QStringLiteral("nUzlu"), m_nSourceNode));
    source.OpenOrThrow();

    // Translates the foreign keys in two groups: match keys before the search, the others once the
    // row is being added or edited. Key members are read and written as long, so a column listed
    // in keys must be bound to a long.
    const auto setKeys = [&](bool match) {
        for (const SInfraCopyKey& key : table.keys) {
            if (key.match != match)
                continue;
            long* member = static_cast<long*>(ColumnOf(target, key.column).member);
            const long sourceValue = *static_cast<long*>(ColumnOf(source, key.column).member);
            // A key without a pair becomes NULL rather than keeping a number of the source node:
            // nOrgMaj 5 finds no pair for Org and is stored as the pseudo null with the null flag.
            const long translated = GetTargetKey(QString::fromUtf16(key.table), sourceValue);
            *member = translated ? translated : kPseudoNullLong;
            target.SetFieldNull(member, translated == 0);
        }
    };
    // Runs before the search, because DefineUniqueKey builds the condition from these members, and
    // once more after AddNew so that the new row holds them.
    const auto setMatch = [&] {
        target.m_nUzlu = m_nOwnNode;
        CopyColumns(source, target, table.match);
        setKeys(true);
        // Quotes go out of the name before the condition is built, so the search uses the name as
        // it will be stored: Most "A" is sought and saved as Most A.
        if constexpr (std::is_same_v<T, CRsInfraMosty>)
            target.m_strNazMostu.remove(u'"').remove(u'\'');
    };

    for (; !source.IsEOF(); source.MoveNext()) {
        setMatch();
        // Emptied for each row, so that no condition of the previous source row remains. The call
        // below goes through a base reference but still runs the override of T.
        target.SetUniqueCondition(QString());
        // The recordset's own unique key, as its save checks it.
        static_cast<CZyrRecordset&>(target).DefineUniqueKey();
        const QString unique = target.GetUniqueCondition();
        target.SetFilter(unique);
        target.OpenOrThrow();
        // An empty condition would open the target unfiltered, and its first row could be an
        // unrelated one, so the source row is then added, not edited.
        const bool adding = target.IsEOF() || unique.isEmpty();
        if (adding) {
            target.AddNew();
            setMatch();
        } else {
            // The match columns are not set again: the row was found by them. It gets the marker
            // too, so the next run removes it like an added one.
            target.Edit();
        }
        CopyColumns(source, target, table.copied);
        if constexpr (std::is_same_v<T, CRsVlakyVozy>)
            target.CopyFrom(source);
        setKeys(false);
        // Set after CopyFrom, so that the marker stands whatever the series' copy brought along.
        target.m_w_osoins = kMarker;
        if (!target.Update())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit záznam tabulky ") + tableName + QStringLiteral(" !"));
        if (table.recordsKeys)
            AddKeyPair(tableName, source.GetKey(), target.GetKey());
        target.Close();
    }
    source.Close();
}
