/*
 * Replaces the own node's municipalities and ORPs with those of the RÚIAN code lists. Exec first
 * reads the five files into maps keyed by code, so nothing is deleted before the reading is done.
 * Municipalities are deleted before the ORPs they refer to and stored after them, because they are
 * linked by the ORP's name. The two recordsets are members, and the deleting and storing steps
 * open and close them with the filter each one needs.
 */
#include "registers/ruian/view/TrWizObce.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsObce.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "registers/ruian/RuianCodeLists.h"
#include "registers/ruian/RuianRows.h"
#include "registers/ruian/view/WizObce.h"

#include <QWidget>
#include <vector>

namespace {

long OwnNode()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    // Without global parameters the filter becomes nUzlu = 0.
    return param ? param->GetOwnNode() : 0;
}

QString OwnNodeFilter()
{
    return QStringLiteral("nUzlu = ") + QString::number(OwnNode());
}

// The field as stored, checked against its column's size.
QString Stored(const QStringList& fields, int column, const QString& path, long line)
{
    // Only fields that end up in a column go through here; codes that merely link the lists are
    // taken as they are.
    CheckCsvTextSize(path, line, fields[column], kRuianTextSize);
    return fields[column];
}

} // namespace

CTrWizObce::CTrWizObce(QObject* callingWindow) : CTrRuianImport(callingWindow) {}

CTrWizObce::~CTrWizObce() = default;

bool CTrWizObce::DoPrepare()
{
    // The wizard is asked every time; a folder set in advance is replaced by its answer.
    return AskFolder([this](QString& folder) {
        CWizObce wizard(qobject_cast<QWidget*>(GetCallingWindow()));
        return wizard.Ask(folder);
    });
}

bool CTrWizObce::OpenRecordsets(CZyrDatabase* database)
{
    // Unlike in the address import, no rows are opened here: the needed lookups are marked, the
    // others dropped, and each later step opens the rows itself.
    if (!m_pOrp) {
        m_pOrp = std::make_unique<CRsOrp>(database);
        m_pOrp->Initialize();
        m_pOrp->m_pCzNuts3->SetUsed();
        m_pOrp->m_pCzNuts4->SetUsed();
        m_pOrp->RemoveUnusedLookups();
        m_pObce = std::make_unique<CRsObce>(database);
        m_pObce->Initialize();
        m_pObce->m_pOrp->SetUsed();
        m_pObce->RemoveUnusedLookups();
        m_pObce->SetEmptyFilter();
    }
    CloseRecordsets();
    return true;
}

void CTrWizObce::CloseRecordsets()
{
    for (CZyrRecordset* rows : {static_cast<CZyrRecordset*>(m_pOrp.get()), static_cast<CZyrRecordset*>(m_pObce.get())})
        if (rows && rows->IsOpen())
            rows->Close();
}

bool CTrWizObce::Exec()
{
    if (!OpenProgress(kCaption))
        return false;
    LoadMunicipalities();
    LoadPouOffices();
    LoadOrpOffices();
    LoadDistricts();
    LoadRegions();
    DeleteMunicipalities();
    DeleteOrpOffices();
    StoreOrpOffices();
    StoreMunicipalities();
    CloseProgress();
    SetResultText(QStringLiteral("Vložení obcí a obcí s rozš. půs. z RÚIAN bylo úspěšně dokončeno !"));
    return true;
}

void CTrWizObce::LoadMunicipalities()
{
    const SRuianFile& file = kRuianMunicipalities;
    const QString path = RuianPath(GetFolder(), file.name);
    ReadRuianFile(GetFolder(), file, Progress(), [&](const QStringList& fields, long line) {
        const QString code = Stored(fields, 0, path, line);
        // Columns 3 and 4 hold the codes of the POU and the district, which lead on to the other
        // lists.
        m_chain.municipalityPou[code] = fields[3];
        m_municipalityName[code] = Stored(fields, 1, path, line);
        m_municipalityDistrict[code] = fields[4];
    });
}

void CTrWizObce::LoadPouOffices()
{
    const SRuianFile& file = kRuianPouOffices;
    // A POU only links a municipality to its ORP, so its name is not kept.
    ReadRuianFile(GetFolder(), file, Progress(),
                  [&](const QStringList& fields, long) { m_chain.pouOrp[fields[0]] = fields[2]; });
}

void CTrWizObce::LoadOrpOffices()
{
    const SRuianFile& file = kRuianOrpOffices;
    const QString path = RuianPath(GetFolder(), file.name);
    ReadRuianFile(GetFolder(), file, Progress(), [&](const QStringList& fields, long line) {
        const QString code = Stored(fields, 0, path, line);
        m_chain.orpName[code] = Stored(fields, 1, path, line);
        // The seat is a municipality's code; StoreOrpOffices reaches a district through it,
        // besides the ORP's own district in column 3.
        m_orpSeat[code] = fields[2];
        m_orpDistrict[code] = fields[3];
    });
}

void CTrWizObce::LoadDistricts()
{
    const SRuianFile& file = kRuianDistricts;
    const QString path = RuianPath(GetFolder(), file.name);
    ReadRuianFile(GetFolder(), file, Progress(), [&](const QStringList& fields, long line) {
        // Column 2 leads on to the region; the name and the NUTS code are written into the ORP
        // rows.
        m_districtName[fields[0]] = Stored(fields, 1, path, line);
        m_districtRegion[fields[0]] = fields[2];
        m_districtNuts[fields[0]] = Stored(fields, 3, path, line);
    });
}

void CTrWizObce::LoadRegions()
{
    const SRuianFile& file = kRuianRegions;
    const QString path = RuianPath(GetFolder(), file.name);
    ReadRuianFile(GetFolder(), file, Progress(), [&](const QStringList& fields, long line) {
        m_regionName[fields[0]] = Stored(fields, 1, path, line);
        m_regionNuts[fields[0]] = Stored(fields, 3, path, line);
    });
}

void CTrWizObce::DeleteMunicipalities()
{
    DeleteOwnRows(*m_pObce, QStringLiteral("Probíhá mazání původních obcí ... "));
}

void CTrWizObce::DeleteOrpOffices()
{
    DeleteOwnRows(*m_pOrp, QStringLiteral("Probíhá mazání původních obcí s rozš. půs. ... "));
}

void CTrWizObce::DeleteOwnRows(CZyrRecordset& rows, const QString& phaseText)
{
    rows.SetFilter(OwnNodeFilter());
    RuianOpen(rows);
    const long n = rows.CountWhere(OwnNodeFilter());
    // With no rows there is nothing to delete, and no progress phase is started.
    if (n == 0) {
        rows.Close();
        return;
    }
    // The keys are gathered and the recordset closed before the first delete, so no row is removed
    // under an open cursor.
    std::vector<long> keys;
    for (; !rows.IsEOF(); rows.MoveNextRow())
        keys.push_back(rows.GetKey());
    rows.Close();
    Progress().StartProgressPhase(phaseText, n);
    long i = 0;
    for (const long key : keys) {
        Progress().ShowStep(phaseText, ++i, n);
        // Under a savepoint of the import: a refused delete (a row still in use) leaves the row
        // and its dependants whole, and the import goes on.
        CZyrTransactionDelete remove(rows.GetRuntimeClass(), key, this);
        remove.Execute();
        Progress().StepOrCancel();
    }
}

void CTrWizObce::StoreOrpOffices()
{
    const long n = m_chain.orpName.size();
    const QString phaseText = QStringLiteral("Probíhá vkládání obcí s rozš. půs. ... ");
    Progress().StartProgressPhase(phaseText, n);
    long i = 0;
    for (auto orp = m_chain.orpName.cbegin(); orp != m_chain.orpName.cend(); ++orp) {
        Progress().ShowStep(phaseText, ++i, n);
        // An ORP whose delete was refused is still there; it is found by its name and edited, not
        // added a second time.
        m_pOrp->SetFilter(OwnNodeFilter() + QStringLiteral(" AND NazOrp = ") + SqlTextLiteral(orp.value()));
        RuianOpen(*m_pOrp);
        if (m_pOrp->IsEOF()) {
            m_pOrp->AddNew();
            m_pOrp->m_strNazOrp = orp.value();
        } else {
            m_pOrp->Edit();
        }
        m_pOrp->m_strIdeOrp = orp.key();
        // The district is that of the seat municipality, the region that of the ORP's own district.
        const QString district = m_municipalityDistrict.value(m_orpSeat.value(orp.key()));
        // The way here was from the ORP's code to its seat, and from the seat to that
        // municipality's district. A code missing from a list gives an empty text, not an error.
        m_pOrp->m_pCzNuts4->m_strKodCzNuts = m_districtNuts.value(district);
        m_pOrp->m_pCzNuts4->m_strNazCzNuts = m_districtName.value(district);
        // From the ORP's code to its own district, from there to the region, whose name and NUTS
        // code follow.
        const QString region = m_districtRegion.value(m_orpDistrict.value(orp.key()));
        m_pOrp->m_pCzNuts3->m_strKodCzNuts = m_regionNuts.value(region);
        m_pOrp->m_pCzNuts3->m_strNazCzNuts = m_regionName.value(region);
        RuianUpdate(*m_pOrp);
        // Closed in each turn, as the next one sets another filter.
        m_pOrp->Close();
        Progress().StepOrCancel();
    }
}

void CTrWizObce::StoreMunicipalities()
{
    // DeleteOwnRows left the filter on the own node; it is replaced before the rows are opened for
    // adding.
    m_pObce->SetEmptyFilter();
    RuianOpen(*m_pObce);
    const long n = m_chain.municipalityPou.size();
    const QString phaseText = QStringLiteral("Probíhá vkládání obcí ... ");
    Progress().StartProgressPhase(phaseText, n);
    long i = 0;
    for (auto municipality = m_chain.municipalityPou.cbegin(); municipality != m_chain.municipalityPou.cend();
         ++municipality) {
        Progress().ShowStep(phaseText, ++i, n);
        m_pObce->AddNew();
        m_pObce->m_strIdeObce = municipality.key();
        m_pObce->m_strNazObce = m_municipalityName.value(municipality.key());
        // The chain leads from the municipality over its POU to the ORP's name, the same text that
        // StoreOrpOffices has stored.
        m_pObce->m_pOrp->m_strNazOrp = m_chain.OrpNameOfMunicipality(municipality.key());
        RuianUpdate(*m_pObce);
        Progress().StepOrCancel();
    }
    m_pObce->Close();
}
