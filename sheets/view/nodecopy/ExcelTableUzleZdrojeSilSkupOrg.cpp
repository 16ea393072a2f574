#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrDateTime.h"
#include "product/core/RsDoc.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "sheets/view/nodecopy/ExcelTableUzleZdrojeSilSkup.h"

#include <array>
#include <vector>

// The organisation half of a row: the source organisations collected in the "Org" pairs are
// matched in the own node by name, created when missing, and taken over with their persons,
// contacts, units, functions and workplaces. A record found by its natural identifier is filled
// (only its empty values take the source's); one created, or found by a weaker match, is overwritten.

namespace {

void Fill(QString& target, const QString& source, bool overwrite)
{
    if (overwrite || target.isEmpty())
        target = source;
}

void Fill(long& target, long source, bool overwrite)
{
    if (overwrite || target == 0 || target == kPseudoNullLong)
        target = source;
}

void Fill(CZyrDateTime& target, const CZyrDateTime& source, bool overwrite)
{
    if (overwrite || target.IsNullDate())
        target = source;
}

// The flags of an organisation's duties that a cleared organisation answers "N".
template <class Org> auto DutyFlags(Org& org)
{
    return std::array{&org.m_strJeSubjHM,
                      &org.m_strJeSubjND,
                      &org.m_strJeSubjMD,
                      &org.m_strJeOchrOrg,
                      &org.m_strJeVlastVle,
                      &org.m_strJePredNDOOZeleznic,
                      &org.m_strJePredNDOOVlecek,
                      &org.m_strJePredNDOOObjektu,
                      &org.m_strJePredNDVyroba,
                      &org.m_strJePredNDVojPreprava,
                      &org.m_strJePredNDPrepravaZboOso,
                      &org.m_strJePredNDOstPraceSluzby,
                      &org.m_strJePredNDVyvozPZ,
                      &org.m_strJePredNDVyvozMZHP,
                      &org.m_strJePredMDOOZeleznic,
                      &org.m_strJePredMDOOVlecek,
                      &org.m_strJePredMDOOObjektu,
                      &org.m_strJePredMDVyroba,
                      &org.m_strJePredMDVojPreprava,
                      &org.m_strJePredMDPrepravaZboOso,
                      &org.m_strJePredMDOstPraceSluzby,
                      &org.m_strJePredOchrMobRez,
                      &org.m_strJePredOchrPohotZas,
                      &org.m_strJePredOchrHumanPomoc};
}

template <class Org> auto DutyNotes(Org& org)
{
    return std::array{&org.m_strPoznPredOchrMobRez, &org.m_strPoznPredOchrPohotZas, &org.m_strPoznPredOchrHumanPomoc};
}

// The recordset with only the given lookups used, which its save writes with it. A lookup of a
// lookup follows the lookup it belongs to.
template <class Rs> void UseLookups(Rs& set, std::initializer_list<CZyrRecordset*> lookups)
{
    set.Initialize();
    for (CZyrRecordset* lookup : lookups) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    set.RemoveUnusedLookups();
}

// The organisation with its address, activity and documents, which the takeover copies.
void UseOrgLookups(CRsOrg& org)
{
    UseLookups(org, {org.m_pAdresy, org.m_pCinnosti, org.m_pDocPopOrg, org.m_pDocPusobnost, org.m_pDocUkoly});
}

void UsePersonLookups(CRsOsoby& person)
{
    UseLookups(person, {person.m_pAdresyTrv, person.m_pAdresyPrech, person.m_pDocPopOsobyKval});
}

// The unit with its documents and its workplace, which the register attaches by class name.
CRsPracov& UseUnitLookups(CRsOrgStrukt& unit)
{
    CRsPracov& workplace = *unit.LookupAs<CRsPracov>(*unit.m_pPracov);
    UseLookups(unit, {unit.m_pDocPusobnost, unit.m_pDocUkoly, &workplace});
    return workplace;
}

// The workplace with its description and its building, the building with its address and documents.
void UseWorkplaceLookups(CRsPracov& workplace)
{
    CRsBudovy& building = *workplace.m_pBudovy;
    UseLookups(workplace, {workplace.m_pDocPopPracov, &building, building.m_pAdresy, building.m_pDocStrezeni,
                           building.m_pDocCesty, building.m_pDocPlany, building.m_pDocRozvody, building.m_pDocDalsi});
}

// A document is filled only where it holds no data.
void FillDocument(CRsDoc& target, const CRsDoc& source, bool overwrite)
{
    if (overwrite || target.m_DataDoc.GetLength() == 0)
        target.CopyDataFrom(source);
}

// An address is filled only where all its texts are empty.
void FillAddress(CRsAdresy& target, const CRsAdresy& source, bool overwrite)
{
    if (!overwrite && !(target.m_strMisto.isEmpty() && target.m_strUlice.isEmpty() && target.m_strCtvrt.isEmpty() &&
                        target.m_strPSC.isEmpty()))
        return;
    target.m_strMisto = source.m_strMisto;
    target.m_strUlice = source.m_strUlice;
    target.m_strCtvrt = source.m_strCtvrt;
    target.m_strPSC = source.m_strPSC;
}

// The keys of the rows the condition selects, read before any of them changes.
std::vector<long> KeysOf(CZyrRecordset& set, const QString& condition, const QString& openFailure)
{
    set.SetFilter(condition);
    if (!set.Open())
        ZyrThrowDbError(openFailure);
    std::vector<long> keys;
    for (; !set.IsEOF(); set.MoveNextRow())
        keys.push_back(set.GetKey());
    set.Close();
    return keys;
}

} // namespace

QString CExcelTableUzleZdrojeSilSkup::ReadOrgName(CZyrDatabase* database, long key)
{
    CRsOrg orgs(database);
    orgs.InitializeWithoutLookups();
    orgs.SetFilter(MakeEqualsCondition(QStringLiteral("nOrg"), key));
    if (!orgs.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Org")));
    if (orgs.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít organizaci číslo ") + QString::number(key) +
                        QStringLiteral(" !"));
    return orgs.m_strNazOrg;
}

void CExcelTableUzleZdrojeSilSkup::MatchOrgsByName()
{
    for (qsizetype i = 0; i < m_keyPairs.Size(); ++i) {
        CTablePkZdrCil& pair = m_keyPairs.At(i);
        if (pair.m_table != kOrgPairs)
            continue;
        const QString name = ReadOrgName(GetSourceDatabase(), pair.m_sourceKey);
        CRsOrg orgs(GetTargetDatabase());
        orgs.InitializeWithoutLookups();
        orgs.SetFilter(TargetNodeCondition() + QStringLiteral(" AND ") +
                       MakeEqualsStringCondition(QStringLiteral("NazOrg"), name));
        if (!orgs.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Org")));
        if (!orgs.IsEOF())
            pair.m_targetKey = orgs.m_nOrg;
    }
}

void CExcelTableUzleZdrojeSilSkup::ClearMatchedOrgs()
{
    if (ValueOf(Cell("DelOrg")).isEmpty())
        return;
    for (qsizetype i = 0; i < m_keyPairs.Size(); ++i) {
        const CTablePkZdrCil& pair = m_keyPairs.At(i);
        if (pair.m_table != kOrgPairs || (!pair.m_name.isEmpty() && IsTakenOverName(pair.m_name)))
            continue;
        if (pair.m_targetKey != 0 && pair.m_takenOver != 1)
            ClearTargetOrg(pair.m_targetKey);
    }
}

void CExcelTableUzleZdrojeSilSkup::ClearTargetOrg(long key)
{
    const QString ofOrg = MakeEqualsCondition(QStringLiteral("nOrg"), key);
    {
        // The organisation of a plan processor stays as it is.
        CRsZpr processors(GetTargetDatabase());
        processors.InitializeWithoutLookups();
        processors.SetFilter(ofOrg);
        if (!processors.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Zpr")));
        if (!processors.IsEOF())
            return;
    }
    CRsOsoby persons(GetTargetDatabase());
    persons.InitializeWithoutLookups();
    for (const long person : KeysOf(persons, ofOrg, TableOpenFailure(QStringLiteral("Osoby"))))
        DeleteWithDependants(ZyrRecordsetClassOf<CRsOsoby>(), person);
    CRsOrgStrukt units(GetTargetDatabase());
    units.InitializeWithoutLookups();
    // Children first, so that no unit goes before the units below it.
    units.SetSort(QStringLiteral("WbsOrgStrukt DESC"));
    for (const long unit : KeysOf(units, ofOrg, TableOpenFailure(QStringLiteral("OrgStrukt"))))
        DeleteWithDependants(ZyrRecordsetClassOf<CRsOrgStrukt>(), unit);
    CRsSpoje contacts(GetTargetDatabase());
    contacts.InitializeWithoutLookups();
    for (const long contact : KeysOf(contacts, ofOrg, TableOpenFailure(QStringLiteral("Spoje"))))
        DeleteWithDependants(ZyrRecordsetClassOf<CRsSpoje>(), contact);

    CRsOrg org(GetTargetDatabase());
    org.InitializeWithoutLookups();
    org.SetFilter(ofOrg);
    if (!org.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Org")));
    if (org.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít organizaci číslo ") + QString::number(key) +
                        QStringLiteral(" !"));
    org.Edit();
    // The address and the documents are the organisation's own: they go once it no longer names them.
    const std::pair<const CZyrRecordsetClass*, long> owned[] = {{ZyrRecordsetClassOf<CRsAdresy>(), org.m_nAdresy},
                                                                {ZyrRecordsetClassOf<CRsDoc>(), org.m_nDocPopOrg},
                                                                {ZyrRecordsetClassOf<CRsDoc>(), org.m_nDocPusobnost},
                                                                {ZyrRecordsetClassOf<CRsDoc>(), org.m_nDocUkoly}};
    for (long* field : {&org.m_nAdresy, &org.m_nCinnosti, &org.m_nDocPopOrg, &org.m_nDocUkoly, &org.m_nDocPusobnost,
                        &org.m_nTypuDopravy})
        SetLongOrNull(*field, kPseudoNullLong, org);
    for (QString* field : {&org.m_strIco, &org.m_strDic, &org.m_strMistoZap, &org.m_strSpisZap, &org.m_strUzivRozlis})
        field->clear();
    for (QString* flag : DutyFlags(org))
        *flag = QStringLiteral("N");
    for (QString* note : DutyNotes(org))
        note->clear();
    SaveOrFail(org, QStringLiteral("Org"));
    org.Close();
    for (const auto& [recordsetClass, ownedKey] : owned) {
        if (ZyrIsSetKey(ownedKey))
            DeleteWithDependants(recordsetClass, ownedKey);
    }
}

void CExcelTableUzleZdrojeSilSkup::CreateMissingOrgs()
{
    for (qsizetype i = 0; i < m_keyPairs.Size(); ++i) {
        CTablePkZdrCil& pair = m_keyPairs.At(i);
        if (pair.m_table != kOrgPairs || pair.m_targetKey != 0)
            continue;
        pair.m_targetKey = FindOrMakeOrg(ReadOrgName(GetSourceDatabase(), pair.m_sourceKey));
    }
}

void CExcelTableUzleZdrojeSilSkup::TakeOverOrgs()
{
    for (qsizetype i = 0; i < m_keyPairs.Size(); ++i) {
        CTablePkZdrCil& pair = m_keyPairs.At(i);
        if (pair.m_table != kOrgPairs)
            continue;
        CRsOrg source(GetSourceDatabase());
        UseOrgLookups(source);
        source.SetFilter(MakeEqualsCondition(QStringLiteral("Org.nOrg"), pair.m_sourceKey));
        if (!source.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Org")));
        if (source.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít organizaci číslo ") +
                            QString::number(pair.m_sourceKey) + QStringLiteral(" !"));
        pair.m_name = source.m_strNazOrg;
        CRsOrg target(GetTargetDatabase());
        UseOrgLookups(target);
        target.SetFilter(MakeEqualsCondition(QStringLiteral("Org.nOrg"), pair.m_targetKey));
        if (!target.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Org")));
        if (target.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít organizaci číslo ") +
                            QString::number(pair.m_targetKey) + QStringLiteral(" !"));
        CopyOrgAttributes(source, target);
        AddTakenOverName(source.m_strNazOrg);
        TakeOverPersons(pair.m_sourceKey, pair.m_targetKey);
        TakeOverContacts(pair.m_sourceKey, pair.m_targetKey, 0, 0, 0, 0);
        TakeOverOrgUnits(pair.m_sourceKey, pair.m_targetKey);
        pair.m_takenOver = 1;
    }
}

void CExcelTableUzleZdrojeSilSkup::CopyOrgAttributes(const CRsOrg& source, CRsOrg& target)
{
    // Overwritten once per run: an organisation taken over before is only filled.
    const CTablePkZdrCil* pair = FindKeyPair(kOrgPairs, source.m_nOrg);
    const bool overwrite =
        !ValueOf(Cell("DelOrg")).isEmpty() && !(pair && !pair->m_name.isEmpty() && IsTakenOverName(source.m_strNazOrg));
    target.Edit();
    Fill(target.m_strIco, source.m_strIco, overwrite);
    Fill(target.m_strDic, source.m_strDic, overwrite);
    Fill(target.m_strMistoZap, source.m_strMistoZap, overwrite);
    Fill(target.m_strSpisZap, source.m_strSpisZap, overwrite);
    Fill(target.m_strUzivRozlis, source.m_strUzivRozlis, overwrite);
    FillAddress(*target.m_pAdresy, *source.m_pAdresy, overwrite);
    // An organisation without an activity leaves the target's as it is.
    if (ZyrIsSetKey(source.m_nCinnosti) && (overwrite || target.m_pCinnosti->m_strNazCinnosti.isEmpty())) {
        target.m_pCinnosti->m_strNazCinnosti = source.m_pCinnosti->m_strNazCinnosti;
        target.m_pCinnosti->m_strKategorie = source.m_pCinnosti->m_strKategorie;
        target.m_pCinnosti->m_strOddil = source.m_pCinnosti->m_strOddil;
    }
    FillDocument(*target.m_pDocPopOrg, *source.m_pDocPopOrg, overwrite);
    FillDocument(*target.m_pDocPusobnost, *source.m_pDocPusobnost, overwrite);
    FillDocument(*target.m_pDocUkoly, *source.m_pDocUkoly, overwrite);
    if (overwrite) {
        const auto flags = DutyFlags(source);
        const auto targetFlags = DutyFlags(target);
        for (size_t i = 0; i < flags.size(); ++i)
            *targetFlags[i] = *flags[i];
        const auto notes = DutyNotes(source);
        const auto targetNotes = DutyNotes(target);
        for (size_t i = 0; i < notes.size(); ++i)
            *targetNotes[i] = *notes[i];
    }
    SaveOrFail(target, QStringLiteral("Org"));
}

bool CExcelTableUzleZdrojeSilSkup::IsSourceGroupMember(CRsAnZdrojeSily& resources, long person)
{
    resources.SetFilter(SourceNodeCondition(QStringLiteral("AnZdroje.nUzlu")) + QStringLiteral(" AND ") +
                        MakeEqualsCondition(QStringLiteral("AnZdroje.nSkupiny"), m_nSourceGroup) +
                        QStringLiteral(" AND ") + MakeEqualsCondition(QStringLiteral("AnZdroje.nOsoby"), person));
    if (!resources.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Zdroje")));
    const bool member = !resources.IsEOF();
    resources.Close();
    return member;
}

void CExcelTableUzleZdrojeSilSkup::TakeOverPersons(long sourceOrg, long targetOrg)
{
    CRsOsoby source(GetSourceDatabase());
    UsePersonLookups(source);
    source.SetFilter(MakeEqualsCondition(QStringLiteral("Osoby.nOrg"), sourceOrg));
    if (!source.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Osoby")));
    const std::unique_ptr<CRsAnZdrojeSily> members = Resources(GetSourceDatabase());
    for (; !source.IsEOF(); source.MoveNextRow()) {
        if (m_nSourceGroup != 0 && !IsSourceGroupMember(*members, source.m_nOsoby))
            continue;
        if (const CTablePkZdrCil* pair = FindKeyPair(kPersonPairs, source.m_nOsoby); pair && pair->m_takenOver == 1)
            continue;
        const QString inOrg = TargetNodeCondition(QStringLiteral("Osoby.nUzlu")) + QStringLiteral(" AND ") +
                              MakeEqualsCondition(QStringLiteral("Osoby.nOrg"), targetOrg) + QStringLiteral(" AND ") +
                              MakeEqualsStringCondition(QStringLiteral("Osoby.IdeOsoby"), source.m_strIdeOsoby);
        CRsOsoby target(GetTargetDatabase());
        UsePersonLookups(target);
        target.SetFilter(inOrg + QStringLiteral(" AND ") +
                         MakeEqualsStringCondition(QStringLiteral("Osoby.Prijmeni"), source.m_strPrijmeni) +
                         QStringLiteral(" AND ") +
                         MakeEqualsStringCondition(QStringLiteral("Osoby.Jmeno"), source.m_strJmeno));
        if (!target.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Osoby")));
        bool overwrite = false;
        if (target.IsEOF()) {
            target.Close();
            target.SetFilter(inOrg);
            if (!target.Open())
                ZyrThrowDbError(TableOpenFailure(QStringLiteral("Osoby")));
            if (target.IsEOF()) {
                target.AddNew();
                target.m_nOrg = targetOrg;
                target.m_strIdeOsoby = source.m_strIdeOsoby;
                target.m_strJmeno = source.m_strJmeno;
                target.m_strPrijmeni = source.m_strPrijmeni;
                SaveOrFail(target, QStringLiteral("Osoby"));
            }
            ReopenNewRow(target, target.m_nOsoby, QStringLiteral("Osoby"),
                         QStringLiteral("Nepodařilo se najít osobu podle nOsoby = "));
            overwrite = true;
        }
        AddKeyPair(kPersonPairs, source.m_nOsoby, target.m_nOsoby).m_takenOver = 1;
        CopyPersonAttributes(source, target, overwrite);
        TakeOverContacts(0, 0, source.m_nOsoby, target.m_nOsoby, 0, 0);
    }
}

void CExcelTableUzleZdrojeSilSkup::CopyPersonAttributes(const CRsOsoby& source, CRsOsoby& target, bool overwrite)
{
    target.Edit();
    Fill(target.m_strTitulPred, source.m_strTitulPred, overwrite);
    Fill(target.m_strTitulZa, source.m_strTitulZa, overwrite);
    Fill(target.m_strOrgKontakt, source.m_strOrgKontakt, overwrite);
    Fill(target.m_strPocetDeti, source.m_strPocetDeti, overwrite);
    Fill(target.m_strMistnost, source.m_strMistnost, overwrite);
    Fill(target.m_strPoznOsoby, source.m_strPoznOsoby, overwrite);
    Fill(target.m_datDatNarozeni, source.m_datDatNarozeni, overwrite);
    FillAddress(*target.m_pAdresyTrv, *source.m_pAdresyTrv, overwrite);
    FillAddress(*target.m_pAdresyPrech, *source.m_pAdresyPrech, overwrite);
    FillDocument(*target.m_pDocPopOsobyKval, *source.m_pDocPopOsobyKval, overwrite);
    if (overwrite) {
        target.m_strJeVojak = source.m_strJeVojak;
        target.m_strJeStatutar = source.m_strJeStatutar;
        target.m_strJeOdpZdrojeProstr = source.m_strJeOdpZdrojeProstr;
    }
    SaveOrFail(target, QStringLiteral("Osoby"));
}

void CExcelTableUzleZdrojeSilSkup::TakeOverContacts(long sourceOrg, long targetOrg, long sourcePerson,
                                                    long targetPerson, long sourceWorkplace, long targetWorkplace)
{
    struct SOwner
    {
        const char* column;
        long source;
        long target;
        long CRsSpoje::*field;
    };
    const SOwner owners[] = {{"nOrg", sourceOrg, targetOrg, &CRsSpoje::m_nOrg},
                             {"nOsoby", sourcePerson, targetPerson, &CRsSpoje::m_nOsoby},
                             {"nPracov", sourceWorkplace, targetWorkplace, &CRsSpoje::m_nPracov}};
    QString sourceFilter;
    QString targetFilter = TargetNodeCondition();
    for (const SOwner& owner : owners) {
        if (owner.source <= 0)
            continue;
        const QString column = QString::fromLatin1(owner.column);
        sourceFilter = SqlAnd(sourceFilter, MakeEqualsCondition(column, owner.source));
        targetFilter += QStringLiteral(" AND ") + MakeEqualsCondition(column, owner.target);
    }
    CRsSpoje source(GetSourceDatabase());
    source.InitializeWithoutLookups();
    source.SetFilter(sourceFilter);
    if (!source.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Spoje")));
    for (; !source.IsEOF(); source.MoveNextRow()) {
        const long type = MapTypeKey(source.m_nTypuSpoje);
        CRsSpoje target(GetTargetDatabase());
        target.InitializeWithoutLookups();
        target.SetFilter(targetFilter + QStringLiteral(" AND ") +
                         MakeEqualsCondition(QStringLiteral("nTypuSpoje"), type) + QStringLiteral(" AND ") +
                         MakeEqualsStringCondition(QStringLiteral("KodSpoje"), source.m_strKodSpoje));
        if (!target.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Spoje")));
        bool created = false;
        if (target.IsEOF()) {
            target.AddNew();
            for (const SOwner& owner : owners) {
                if (owner.source > 0)
                    target.*owner.field = owner.target;
            }
            target.m_nTypuSpoje = type;
            target.m_strKodSpoje = source.m_strKodSpoje;
            SaveOrFail(target, QStringLiteral("Spoje"));
            ReopenNewRow(target, target.m_nSpoje, QStringLiteral("Spoje"),
                         QStringLiteral("Nepodařilo se najít osobu podle nSpoje = "));
            created = true;
        }
        target.Edit();
        Fill(target.m_strPopisSpoje, source.m_strPopisSpoje, created);
        if (created) {
            target.m_strJeHlavni = source.m_strJeHlavni;
            target.m_strJeAdresyTrv = source.m_strJeAdresyTrv;
            target.m_strJeAdresyPrech = source.m_strJeAdresyPrech;
            target.m_strJeVypravci = source.m_strJeVypravci;
            target.m_strJePrednosta = source.m_strJePrednosta;
            target.m_strJeKrizovy = source.m_strJeKrizovy;
            target.m_strJeEvak = source.m_strJeEvak;
            target.m_nPorCisSpoje = source.m_nPorCisSpoje;
            target.m_strJeMultiSms = source.m_strJeMultiSms;
        }
        SaveOrFail(target, QStringLiteral("Spoje"));
    }
}

void CExcelTableUzleZdrojeSilSkup::ReopenNewRow(CZyrRecordset& set, long key, const QString& table,
                                                const QString& notFound)
{
    if (!set.ReopenAtKey(key))
        ZyrThrowDbError(TableOpenFailure(table));
    if (set.IsEOF())
        ZyrThrowDbError(notFound + QString::number(key) + QStringLiteral(" !"));
}

long CExcelTableUzleZdrojeSilSkup::MapTypeKey(long sourceType)
{
    CRsTypy types(GetSourceDatabase());
    types.InitializeWithoutLookups();
    types.SetKeyFilter(sourceType);
    if (!types.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku Typy ve zdrojové databázi !"));
    if (types.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít ve zdrojové databázi typ číslo ") +
                        QString::number(sourceType) + QStringLiteral(" !"));
    const long own = GetTargetDatabase()->GetTypeKey(types.m_gTypu);
    if (own == 0)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít v cílové databázi typ s identifikátorem '") +
                        ZyrQuotedValue(types.m_gTypu) + QStringLiteral("' !"));
    return own;
}

void CExcelTableUzleZdrojeSilSkup::TakeOverOrgUnits(long sourceOrg, long targetOrg)
{
    CRsOrgStrukt source(GetSourceDatabase());
    const CRsPracov& sourceWorkplace = UseUnitLookups(source);
    source.SetFilter(MakeEqualsCondition(QStringLiteral("OrgStrukt.nOrg"), sourceOrg));
    // Every unit comes after its parent.
    source.SetSort(QStringLiteral("WbsOrgStrukt"));
    if (!source.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("OrgStrukt")));
    for (; !source.IsEOF(); source.MoveNextRow()) {
        CRsOrgStrukt target(GetTargetDatabase());
        CRsPracov& targetWorkplace = UseUnitLookups(target);
        target.SetAutoRootUnit(true);
        if (!ZyrIsSetKey(source.m_nOrgStruktVys)) {
            // A root unit stands for the own organisation's root, found or made.
            target.SetFilter(QStringLiteral("OrgStrukt.nOrgStrukt = -1"));
            if (!target.Open())
                ZyrThrowDbError(TableOpenFailure(QStringLiteral("OrgStrukt")));
            target.AddNew();
            target.m_nOrg = targetOrg;
            const bool attached = target.AttachToRootUnit();
            const long root = target.m_nOrgStruktVys;
            target.CancelUpdate();
            if (!attached)
                ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít organizační strukturu !"));
            AddKeyPair(kUnitPairs, source.m_nOrgStrukt, root);
            continue;
        }
        long parent = GetTargetKey(kUnitPairs, source.m_nOrgStruktVys);
        // A parent not taken over matches no unit: the unit is made and hung under the root.
        if (parent == 0)
            parent = kPseudoNullLong;
        target.SetFilter(TargetNodeCondition(QStringLiteral("OrgStrukt.nUzlu")) + QStringLiteral(" AND ") +
                         MakeEqualsCondition(QStringLiteral("OrgStrukt.nOrg"), targetOrg) + QStringLiteral(" AND ") +
                         MakeEqualsCondition(QStringLiteral("OrgStrukt.nOrgStruktVys"), parent) +
                         QStringLiteral(" AND ") +
                         MakeEqualsStringCondition(QStringLiteral("OrgStrukt.NazOrgStrukt"), source.m_strNazOrgStrukt));
        if (!target.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("OrgStrukt")));
        bool created = false;
        if (target.IsEOF()) {
            target.AddNew();
            target.m_nOrg = targetOrg;
            SetLongOrNull(target.m_nOrgStruktVys, parent, target);
            target.m_strNazOrgStrukt = source.m_strNazOrgStrukt;
            SaveOrFail(target, QStringLiteral("OrgStrukt"));
            ReopenNewRow(target, target.m_nOrgStrukt, QStringLiteral("OrgStruktCil"),
                         QStringLiteral("Nepodařilo se najít Org. jednotku podle nOrgStrukt = "));
            created = true;
        }
        AddKeyPair(kUnitPairs, source.m_nOrgStrukt, target.m_nOrgStrukt);
        target.Edit();
        Fill(target.m_strIdeOrgStrukt, source.m_strIdeOrgStrukt, created);
        Fill(target.m_nPocetPrac, source.m_nPocetPrac, created);
        FillDocument(*target.m_pDocPusobnost, *source.m_pDocPusobnost, created);
        FillDocument(*target.m_pDocUkoly, *source.m_pDocUkoly, created);
        // The unit's workplace is found or made by its name when the unit is saved.
        if (ZyrIsSetKey(source.m_nPracov))
            Fill(targetWorkplace.m_strNazPracov, sourceWorkplace.m_strNazPracov, created);
        SaveOrFail(target, QStringLiteral("OrgStrukt"));
        TakeOverFunctions(source.m_nOrgStrukt, target.m_nOrgStrukt);
        if (ZyrIsSetKey(source.m_nPracov))
            TakeOverWorkplace(source.m_nPracov, ZyrIsSetKey(target.m_nPracov) ? target.m_nPracov : 0);
    }
}

void CExcelTableUzleZdrojeSilSkup::TakeOverFunctions(long sourceUnit, long targetUnit)
{
    CRsFunkce source(GetSourceDatabase());
    source.InitializeWithoutLookups();
    source.SetFilter(MakeEqualsCondition(QStringLiteral("nOrgStrukt"), sourceUnit));
    if (!source.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Funkce")));
    for (; !source.IsEOF(); source.MoveNextRow()) {
        CRsFunkce target(GetTargetDatabase());
        target.InitializeWithoutLookups();
        target.SetFilter(TargetNodeCondition() + QStringLiteral(" AND ") +
                         MakeEqualsCondition(QStringLiteral("nOrgStrukt"), targetUnit) + QStringLiteral(" AND ") +
                         MakeEqualsStringCondition(QStringLiteral("NazFunkce"), source.m_strNazFunkce));
        if (!target.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("Funkce")));
        bool created = false;
        if (target.IsEOF()) {
            target.AddNew();
            target.m_nOrgStrukt = targetUnit;
            target.m_strNazFunkce = source.m_strNazFunkce;
            SaveOrFail(target, QStringLiteral("Funkce"));
            ReopenNewRow(target, target.m_nFunkce, QStringLiteral("Funkce"),
                         QStringLiteral("Nepodařilo se najít funkce podle nFunkce = "));
            created = true;
        }
        AddKeyPair(kFunctionPairs, source.m_nFunkce, target.m_nFunkce);
        target.Edit();
        Fill(target.m_nKodFunkce, source.m_nKodFunkce, created);
        Fill(target.m_nPorFunkce, source.m_nPorFunkce, created);
        SaveOrFail(target, QStringLiteral("Funkce"));
        TakeOverPersonFunctions(source.m_nFunkce, target.m_nFunkce);
    }
}

void CExcelTableUzleZdrojeSilSkup::TakeOverPersonFunctions(long sourceFunction, long targetFunction)
{
    CRsOsobyFunkce source(GetSourceDatabase());
    source.InitializeWithoutLookups();
    source.SetFilter(MakeEqualsCondition(QStringLiteral("nFunkce"), sourceFunction));
    if (!source.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("OsobyFunkce")));
    for (; !source.IsEOF(); source.MoveNextRow()) {
        // Links of persons who were not taken over stay behind.
        const long person = GetTargetKey(kPersonPairs, source.m_nOsoby);
        if (person == 0)
            continue;
        CRsOsobyFunkce target(GetTargetDatabase());
        target.InitializeWithoutLookups();
        target.SetFilter(TargetNodeCondition() + QStringLiteral(" AND ") +
                         MakeEqualsCondition(QStringLiteral("nFunkce"), targetFunction) + QStringLiteral(" AND ") +
                         MakeEqualsCondition(QStringLiteral("nOsoby"), person));
        if (!target.Open())
            ZyrThrowDbError(TableOpenFailure(QStringLiteral("OsobyFunkce")));
        if (!target.IsEOF())
            continue;
        target.AddNew();
        target.m_nFunkce = targetFunction;
        target.m_nOsoby = person;
        target.m_strJeHlavni = source.m_strJeHlavni;
        SaveOrFail(target, QStringLiteral("OsobyFunkce"));
    }
}

void CExcelTableUzleZdrojeSilSkup::TakeOverWorkplace(long sourceWorkplace, long targetWorkplace)
{
    if (!ZyrIsSetKey(sourceWorkplace) || FindKeyPair(kWorkplacePairs, sourceWorkplace))
        return;
    CRsPracov source(GetSourceDatabase());
    UseWorkplaceLookups(source);
    source.SetFilter(MakeEqualsCondition(QStringLiteral("Pracov.nPracov"), sourceWorkplace));
    if (!source.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Pracov")));
    if (source.IsEOF())
        return;
    if (targetWorkplace == 0)
        targetWorkplace = FindOrMakeWorkplace(source.m_strNazPracov);
    CRsPracov target(GetTargetDatabase());
    UseWorkplaceLookups(target);
    target.SetFilter(TargetNodeCondition(QStringLiteral("Pracov.nUzlu")) + QStringLiteral(" AND ") +
                     MakeEqualsCondition(QStringLiteral("Pracov.nPracov"), targetWorkplace));
    if (!target.Open())
        ZyrThrowDbError(TableOpenFailure(QStringLiteral("Pracov")));
    if (target.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít funkce pracoviště číslo ") +
                        QString::number(targetWorkplace) + QStringLiteral(" !"));
    AddKeyPair(kWorkplacePairs, sourceWorkplace, targetWorkplace);
    target.Edit();
    target.m_pDocPopPracov->CopyDataFrom(*source.m_pDocPopPracov);
    target.m_strJeKrizRiz = source.m_strJeKrizRiz;
    target.m_strJeObnova = source.m_strJeObnova;
    // A workplace outside any building gives the target none.
    if (ZyrIsSetKey(source.m_nBudovy))
        CopyBuilding(*source.m_pBudovy, *target.m_pBudovy);
    SaveOrFail(target, QStringLiteral("Pracov"));
    TakeOverContacts(0, 0, 0, 0, sourceWorkplace, targetWorkplace);
}

void CExcelTableUzleZdrojeSilSkup::CopyBuilding(const CRsBudovy& source, CRsBudovy& target) const
{
    // The owners are translated where they were taken over; the others keep the target's.
    const std::pair<long*, long> owners[] = {{&target.m_nOrg, GetTargetKey(kOrgPairs, source.m_nOrg)},
                                             {&target.m_nOrgMaj, GetTargetKey(kOrgPairs, source.m_nOrgMaj)},
                                             {&target.m_nOsoby, GetTargetKey(kPersonPairs, source.m_nOsoby)}};
    for (const auto& [field, key] : owners) {
        if (key != 0)
            *field = key;
    }
    target.m_strNazBudovy = source.m_strNazBudovy;
    target.m_strZkrBudovy = source.m_strZkrBudovy;
    target.m_strPopisBudovy = source.m_strPopisBudovy;
    target.m_strKapZdrav = source.m_strKapZdrav;
    target.m_strKapUbyt = source.m_strKapUbyt;
    target.m_strKapStrav = source.m_strKapStrav;
    target.m_strVztahOrg = source.m_strVztahOrg;
    target.m_strNazKatUzemi = source.m_strNazKatUzemi;
    target.m_pDocStrezeni->CopyDataFrom(*source.m_pDocStrezeni);
    target.m_pDocCesty->CopyDataFrom(*source.m_pDocCesty);
    target.m_pDocPlany->CopyDataFrom(*source.m_pDocPlany);
    target.m_pDocRozvody->CopyDataFrom(*source.m_pDocRozvody);
    target.m_pDocDalsi->CopyDataFrom(*source.m_pDocDalsi);
    FillAddress(*target.m_pAdresy, *source.m_pAdresy, true);
}

long CExcelTableUzleZdrojeSilSkup::FindOrMakeNamed(CZyrRecordset& rows, const QString& table, const QString& nameColumn,
                                                   QString& nameField, const QString& name)
{
    rows.InitializeWithoutLookups();
    rows.SetFilter(SqlAnd(TargetNodeCondition(), SqlTextEquals(nameColumn, name)));
    if (!rows.Open())
        ZyrThrowDbError(TableOpenFailure(table));
    if (rows.IsEOF()) {
        rows.AddNew();
        nameField = name;
        SaveOrFail(rows, table);
    }
    return rows.GetKey();
}

long CExcelTableUzleZdrojeSilSkup::FindOrMakeWorkplace(const QString& name)
{
    CRsPracov workplaces(GetTargetDatabase());
    return FindOrMakeNamed(workplaces, QStringLiteral("Pracov"), QStringLiteral("NazPracov"), workplaces.m_strNazPracov,
                           name);
}

long CExcelTableUzleZdrojeSilSkup::FindOrMakeOrg(const QString& name)
{
    CRsOrg orgs(GetTargetDatabase());
    return FindOrMakeNamed(orgs, QStringLiteral("Org"), QStringLiteral("NazOrg"), orgs.m_strNazOrg, name);
}
