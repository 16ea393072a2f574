/*
 * Writes the default map profile of the own node into a database that does not have it yet.
 * SeedDefaultMapProfile looks for the profile by node and name, then runs WriteDefaultMapProfile
 * in one transaction, which saves the base files, the data layers and the resource layer in that
 * order. The helpers collect what went wrong in a list of problems, and the caller folds that list
 * into a single entry of the run's failures.
 */
#include "app/seed/DefaultMapProfile.h"
#include "app/seed/QelDb.h"
#include "app/seed/QelModules.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "maps/MapFileStyles.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"

namespace {

const QString kDefaultMapProfileProblem = QStringLiteral("výchozí mapový podklad (%1)");
constexpr long kFirstFileOrder = 10; // its save creates the profile row, which carries the note

// A layer whose save is refused or fails names itself in the run's problems.
bool Save(CZyrRecordset& layer, const QString& what, QStringList& problems)
{
    // Both outcomes, a refusal and a database error, become false here, so the writer has one way
    // to stop; the error text is added only in the second case.
    try {
        if (layer.Update())
            return true;
        problems << what;
    } catch (const CDBException& e) {
        problems << what + QStringLiteral(": ") + e.m_strError;
    }
    return false;
}

// T must have both lookups, m_pMapPodkl and m_pMapAtrib. They are marked as used before the open,
// and a failed open gives nullptr with its SQL among the problems.
template <typename T> std::unique_ptr<T> OpenLayers(CZyrDatabase* database, QStringList& problems)
{
    auto layers = std::make_unique<T>(database);
    layers->Initialize();
    layers->m_pMapPodkl->SetUsed();
    layers->m_pMapAtrib->SetUsed();
    if (layers->OpenEmpty())
        return layers;
    problems << layers->GetDefaultSQL();
    return nullptr;
}

} // namespace

void CQelDb::RegisterTables()
{
    QelRegisterModules();
    CQelDbBase::RegisterTables();
}

void CQelDb::SeedDefaultMapProfile(QStringList& failed)
{
    if (!m_bSeedMapProfile)
        return;
    CRsMapPodkl profiles(this);
    const long ownNode = profiles.GetOwnNode();
    profiles.AddFilter(QStringLiteral("nUzlu = ") + QString::number(ownNode));
    // The same constant names the profile in every row written below; if the two differed, each
    // run would miss the existing profile.
    profiles.AddFilter(QStringLiteral("NazMapPodkl = ") + SqlTextLiteral(kDefaultMapProfileName.toString()));
    if (!profiles.Open()) {
        failed << kDefaultMapProfileProblem.arg(profiles.GetDefaultSQL());
        return;
    }
    const bool exists = !profiles.IsEOF();
    profiles.Close();
    if (exists)
        return;
    // All or nothing: a later run leaves an existing profile alone, so a profile that misses some
    // of its layers would stay so. The rollback removes exactly the rows that this run inserted.
    QStringList problems;
    try {
        CZyrTransactionScope scope(*this);
        // When the write returns false or throws, the scope ends without Commit and the rows are
        // rolled back before the failure is reported.
        if (WriteDefaultMapProfile(problems)) {
            scope.Commit();
            return;
        }
    } catch (const CDBException& e) {
        problems << e.m_strError;
    }
    // If the third file is refused, the entry reads "výchozí mapový podklad
    // (.\MAPY\SJTSK\kraje_orp.shp)".
    failed << kDefaultMapProfileProblem.arg(problems.join(QStringLiteral(", ")));
}

bool CQelDb::WriteDefaultMapProfile(QStringList& problems)
{
    auto files = OpenLayers<CRsMapPodklSoub>(this, problems);
    if (!files)
        return false;
    for (const CDefaultMapFile& file : DefaultMapFiles()) {
        AddDefaultMapFile(*files, file);
        if (!Save(*files, file.file.toString(), problems))
            return false;
    }
    files->Close();

    auto data = OpenLayers<CRsMapPodklDat>(this, problems);
    if (!data)
        return false;
    for (const CDefaultDataLayer& layer : DefaultDataLayers()) {
        data->AddNew();
        // Layers refer to the profile by name; its row already exists, created by the save of the
        // first file.
        data->m_pMapPodkl->m_strNazMapPodkl = kDefaultMapProfileName.toString();
        CRsMapAtrib& style = *data->m_pMapAtrib;
        style.m_nKodBarvy = layer.colour;
        style.m_strJeNadpis = layer.label.toString();
        style.m_nStylPlochy = layer.areaStyle;
        style.m_strFontFaceName = kBuiltInLabelFontFace.toString();
        style.m_nFontSize = layer.fontSize;
        style.m_nFontWeight = layer.fontWeight;
        style.m_nFontItalic = 0;
        style.m_nFontUnderline = 0;
        style.m_nFontKodBarvy = layer.fontColour;
        style.m_nStylUseku = 0;
        style.m_nStylBodu = layer.pointStyle;
        style.m_nKodBarvyHranice = layer.borderColour;
        style.m_nRozmerBodu = layer.pointSize;
        style.m_nRozmerCary = layer.lineWidth;
        data->m_nKodTypuDat = layer.dataType;
        data->m_nPorDat = layer.order;
        if (!Save(*data, QStringLiteral("KodTypuDat ") + QString::number(layer.dataType), problems))
            return false;
    }
    data->Close();

    auto resources = OpenLayers<CRsMapPodklZdroje>(this, problems);
    if (!resources)
        return false;
    resources->m_pAnZdrojeSkup->SetUsed();
    resources->AddNew();
    resources->m_pMapPodkl->m_strNazMapPodkl = kDefaultMapProfileName.toString();
    resources->m_pAnZdrojeSkup->m_strNazAnZdrojeSkup = kDefaultResourceGroupName.toString();
    resources->m_pAnZdrojeSkup->m_nKodTypuSkup = kDefaultResourceGroupKind;
    resources->m_nPorPodklZdroje = kDefaultResourceLayerOrder;
    return Save(*resources, kDefaultResourceGroupName.toString(), problems);
}

void CQelDb::AddDefaultMapFile(CRsMapPodklSoub& files, const CDefaultMapFile& file)
{
    files.AddNew();
    files.m_pMapPodkl->m_strNazMapPodkl = kDefaultMapProfileName.toString();
    if (file.order == kFirstFileOrder)
        files.m_pMapPodkl->m_strPozn = kDefaultMapProfileNote.toString();
    files.m_strNazSoub = file.file.toString();
    files.m_nPorSoub = file.order;
    // A bound of 0 is left as AddNew set it: kraje.shp with 250000 and 0 writes m_nMerOd and
    // leaves m_nMerDo alone.
    if (file.scaleFrom != 0)
        files.m_nMerOd = file.scaleFrom;
    if (file.scaleTo != 0)
        files.m_nMerDo = file.scaleTo;
    files.SetShownPreset(file.shown.toString());
}
