/*
 * Reads a folder of address CSV files and stores for each address a map object, its point when
 * there are coordinates, and a building with its address. The files are listed first and the code
 * lists among them set aside, then read into m_chain, where the buildings find their ORP. Each
 * line then goes through AddressTexts, which builds the texts, and ImportAddressPoint, which
 * stores them by way of InsertMapPoint. The recordsets are built once and shared by all lines.
 */
#include "registers/ruian/view/TrWizAdresy.h"

#include "codelists/RsOrp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/RsShpSkup.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/ruian/RuianCodeLists.h"
#include "registers/ruian/RuianRows.h"
#include "registers/ruian/view/WizAdresy.h"
#include "registers/sites/RsBudovy.h"

#include <QFileInfo>
#include <QWidget>
#include <cmath>

namespace {

constexpr long kPointObject = 0;
constexpr long kPointShape = 3;

const QString kCaption = QStringLiteral("Vložení adresních míst RÚIAN");

// The map coordinate of a text, rounded to hundredths.
double Coordinate(const QString& text)
{
    // The text -743123.456 becomes -74312345.6, is rounded to -74312346 and comes back as
    // -743123.46. A text that is no number gives 0.
    return std::round(text.toDouble() * 100.0) / 100.0;
}

// Text followed by the separator and the part; the part alone after an empty text.
QString Joined(const QString& text, const QString& separator, const QString& part)
{
    return text.isEmpty() ? part : text + separator + part;
}

} // namespace

CTrWizAdresy::CTrWizAdresy(QObject* callingWindow) : CTrRuianImport(callingWindow) {}

CTrWizAdresy::~CTrWizAdresy() = default;

bool CTrWizAdresy::DoPrepare()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    CRsUzle node;
    node.InitializeWithoutLookups();
    // Without global parameters the node key is 0, and a node that is not found leaves the name
    // empty instead of failing.
    node.SetKeyFilter(param ? param->GetOwnNode() : 0);
    if (!node.Open())
        return false;
    m_strNodeName = node.IsEOF() ? QString() : node.m_strNazUzlu;
    node.Close();
    // A folder given in advance, as by CTrWizAdresyAdd, skips the wizard.
    if (!GetFolder().isEmpty())
        return true;
    return AskFolder([this](QString& folder) {
        CWizAdresy wizard(qobject_cast<QWidget*>(GetCallingWindow()));
        return wizard.Ask(folder);
    });
}

bool CTrWizAdresy::OpenRecordsets(CZyrDatabase* database)
{
    // The lookups the import writes through must be marked as used before RemoveUnusedLookups
    // drops the others. A second call keeps the objects and only opens them again.
    if (!m_pShp) {
        m_pShp = std::make_unique<CRsShp>(database);
        m_pShp->Initialize();
        m_pShp->m_pShpSkup->SetUsed();
        m_pShp->RemoveUnusedLookups();
        m_pShpObjData = std::make_unique<CRsShpObjData>(database);
        m_pShpObjData->Initialize();
        m_pShpObjData->m_pShpObj->SetUsed();
        m_pShpObjData->RemoveUnusedLookups();
        m_pBudovy = std::make_unique<CRsBudovy>(database);
        m_pBudovy->Initialize();
        m_pBudovy->m_pAdresy->SetUsed();
        m_pBudovy->m_pAdresy->m_pOrp->SetUsed();
        m_pBudovy->RemoveUnusedLookups();
    }
    for (CZyrRecordset* rows :
         {static_cast<CZyrRecordset*>(m_pShp.get()), static_cast<CZyrRecordset*>(m_pShpObjData.get()),
          static_cast<CZyrRecordset*>(m_pBudovy.get())}) {
        rows->SetEmptyFilter();
        if (rows->IsOpen())
            rows->Close();
        if (!rows->Open())
            return false;
    }
    return true;
}

void CTrWizAdresy::CloseRecordsets()
{
    for (CZyrRecordset* rows :
         {static_cast<CZyrRecordset*>(m_pShp.get()), static_cast<CZyrRecordset*>(m_pShpObjData.get()),
          static_cast<CZyrRecordset*>(m_pBudovy.get())})
        if (rows && rows->IsOpen())
            rows->Close();
}

bool CTrWizAdresy::Exec()
{
    if (!OpenProgress(kCaption))
        return false;
    // The files must be listed before the loop below, and the code lists must be in m_chain before
    // the first address file, since each building takes its ORP name from there.
    ListAddressFiles(true);
    LoadMunicipalities();
    LoadPouOffices();
    LoadOrpOffices();
    long total = 0;
    const long files = m_files.size();
    for (long k = 0; k < files; ++k)
        total += ImportAddressFile(m_files[k].m_strPath, k + 1, files);
    CloseProgress();
    SetResultText(QStringLiteral("Vložení adresních míst RÚIAN bylo úspěšně dokončeno !\nPočet vložených adres: ") +
                  QString::number(total));
    return true;
}

void CTrWizAdresy::ListAddressFiles(bool codeListsRequired)
{
    m_files.clear();
    Progress().StartProgressPhase(QStringLiteral("Probíhá načtení seznamu souborů ... "), 1);
    if (m_files.ListFolder(RuianPath(GetFolder(), QString()), QStringLiteral("*.csv"), false, CZyrFileInfoArray::Append,
                           false) == 0)
        ZyrThrowDbError(QStringLiteral("Adresář:\n") + GetFolder() +
                        QStringLiteral("\nnebyl nalezen nebo neobsahuje žádné *.csv soubory !"));
    // What stays in m_files is taken for address files, so the code lists are removed from it. The
    // import requires these three, while the split passes false and goes on without them.
    for (const SRuianFile* file : {&kRuianPouOffices, &kRuianOrpOffices, &kRuianMunicipalities}) {
        if (!RemoveListedFile(file->name) && codeListsRequired)
            ZyrThrowDbError(QStringLiteral("V adresáři:\n") + GetFolder() +
                            QStringLiteral("\nnebyl nalezen soubor: '") + file->name + QStringLiteral("' !"));
    }
    RemoveListedFile(kRuianDistricts.name);
    RemoveListedFile(kRuianRegions.name);
    if (m_files.isEmpty())
        ZyrThrowDbError(QStringLiteral("V adresáři:\n") + GetFolder() +
                        QStringLiteral("\nnejsou žádné *.csv soubory s adresními místy !"));
    Progress().StepOrCancel();
}

bool CTrWizAdresy::RemoveListedFile(const QString& name)
{
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        // The whole name must match, in the same case. Returning right after the removal keeps the
        // loop clear of the shifted indexes.
        if (QFileInfo(m_files[i].m_strPath).fileName() == name) {
            m_files.removeAt(i);
            return true;
        }
    }
    return false;
}

void CTrWizAdresy::LoadMunicipalities()
{
    // A copy, so the shared description stays unchanged for CTrWizObce. Column 3 is the last one
    // read, hence four fields. A code that comes twice keeps the value of its last line.
    SRuianFile file = kRuianMunicipalities;
    file.minFields = 4;
    file.mayBeEmpty = true;
    ReadRuianFile(GetFolder(), file, Progress(),
                  [&](const QStringList& fields, long) { m_chain.municipalityPou[fields[0]] = fields[3]; });
}

void CTrWizAdresy::LoadPouOffices()
{
    SRuianFile file = kRuianPouOffices;
    file.mayBeEmpty = true;
    ReadRuianFile(GetFolder(), file, Progress(),
                  [&](const QStringList& fields, long) { m_chain.pouOrp[fields[0]] = fields[2]; });
}

void CTrWizAdresy::LoadOrpOffices()
{
    SRuianFile file = kRuianOrpOffices;
    file.minFields = 2;
    file.mayBeEmpty = true;
    ReadRuianFile(GetFolder(), file, Progress(),
                  [&](const QStringList& fields, long) { m_chain.orpName[fields[0]] = fields[1]; });
}

long CTrWizAdresy::ImportAddressFile(const QString& path, long k, long files)
{
    const QFileInfo info(path);
    // The third of five files shows as 3/5. Columns 0 to 17 are read, so 18 fields are enough; the
    // last header column, Platí Od, is not used.
    const SRuianFile file{info.fileName(),
                          kAddressHeader,
                          18,
                          QStringLiteral("Probíhá vkládání, soubor: ") + QString::number(k) + u'/' +
                              QString::number(files) + QStringLiteral(", "),
                          QStringLiteral("adresa: %1/%2 ..."),
                          true};
    return ReadRuianFile(info.path(), file, Progress(), [&](const QStringList& fields, long line) {
        // The texts are built here only to be checked, before any row of this line is added;
        // ImportAddressPoint builds them again.
        const SAddressTexts texts = AddressTexts(fields);
        for (const QString& text :
             {texts.street, texts.place, fields[0].trimmed(), fields[15].trimmed(), texts.address})
            CheckCsvTextSize(path, line, text, kRuianTextSize);
        ImportAddressPoint(fields);
    });
}

CTrWizAdresy::SAddressTexts CTrWizAdresy::AddressTexts(const QStringList& fields)
{
    const auto field = [&](int column) { return fields.value(column).trimmed(); };
    const QString municipality = field(2);
    const QString pragueDistrict = field(6);
    const QString part = field(8);
    const QString street = field(10);
    const QString houseNumber = field(12);
    const QString orientation = field(13) + field(14);
    const QString postcode = field(15);

    // The Prague district wins over the municipality, and a municipality named like its part is
    // not repeated: Brno with the part Líšeň gives "Brno - Líšeň", Lhota with the part Lhota gives
    // just "Lhota".
    QString place = !pragueDistrict.isEmpty() ? pragueDistrict : municipality != part ? municipality : QString();
    if (!part.isEmpty())
        place = Joined(place, QStringLiteral(" - "), part);
    QString address = place;
    if (!postcode.isEmpty())
        address = Joined(address, QStringLiteral(", "), postcode);
    // House number 12 with orientation number 5 and letter a gives 12/5a; when only one of the two
    // numbers is present, it stands alone.
    QString number = orientation;
    if (!houseNumber.isEmpty())
        number = orientation.isEmpty() ? houseNumber : houseNumber + u'/' + orientation;
    // The label of column 11 goes into the full address only: "č.p." with 12/5a gives "č.p.12/5a"
    // there, while texts.street below takes the bare number.
    const QString labelled = number.isEmpty() ? QString() : field(11) + number;
    const QString streetPart = street.isEmpty() ? labelled : street + u' ' + labelled;
    address = address.isEmpty() ? streetPart : address + QStringLiteral(", ") + streetPart;
    SAddressTexts texts;
    texts.address = address;
    texts.place = place;
    texts.street = street.isEmpty() ? number : street + u' ' + number;
    // Column 16 is the file's Y coordinate and column 17 its X; on the map they change places and
    // sign, so 743123.45 in column 16 becomes the map x -743123.45. An empty column gives an empty
    // text, which InsertMapPoint takes as no coordinate.
    texts.mapX = field(16).isEmpty() ? QString() : u'-' + field(16);
    texts.mapY = field(17).isEmpty() ? QString() : u'-' + field(17);
    return texts;
}

void CTrWizAdresy::ImportAddressPoint(const QStringList& fields)
{
    const SAddressTexts texts = AddressTexts(fields);
    const QString code = fields[0].trimmed();
    // The map object comes first because the building row stores its key.
    const long shape = InsertMapPoint(code, texts.address, texts.mapX, texts.mapY);
    m_pBudovy->AddNew();
    m_pBudovy->m_strIdeBudovy = code;
    m_pBudovy->m_strNazBudovy = QStringLiteral("Budova ") + texts.address;
    m_pBudovy->m_strPopisBudovy = m_strNodeName;
    m_pBudovy->m_nShp = shape;
    m_pBudovy->m_pAdresy->m_strMisto = texts.place;
    m_pBudovy->m_pAdresy->m_strPSC = fields[15].trimmed();
    m_pBudovy->m_pAdresy->m_strUlice = texts.street;
    m_pBudovy->m_pAdresy->m_pOrp->m_strNazOrp = m_chain.OrpNameOfMunicipality(fields[1].trimmed());
    RuianUpdate(*m_pBudovy);
}

long CTrWizAdresy::InsertMapPoint(const QString& code, const QString& address, const QString& mapX, const QString& mapY)
{
    // One coordinate without the other counts as none: the map object is still stored, marked N,
    // but gets no point.
    const bool coordinates = !mapX.isEmpty() && !mapY.isEmpty();
    m_pShp->AddNew();
    m_pShp->m_pShpSkup->m_strNazShpSkup = m_strNodeName;
    m_pShp->m_strJeXY = coordinates ? QStringLiteral("A") : QStringLiteral("N");
    m_pShp->m_strNazShp = address;
    m_pShp->m_strIdeShp = code;
    m_pShp->m_nKodMapObj = kPointObject;
    RuianUpdate(*m_pShp);
    // Read after the update and before the point is added, as the point and the building both
    // refer to this key.
    const long key = m_pShp->GetKey();
    if (coordinates) {
        m_pShpObjData->AddNew();
        m_pShpObjData->m_pShpObj->m_nShp = key;
        m_pShpObjData->m_pShpObj->m_nKodShpObj = kPointShape;
        m_pShpObjData->m_dX = Coordinate(mapX);
        m_pShpObjData->m_dY = Coordinate(mapY);
        RuianUpdate(*m_pShpObjData);
    }
    return key;
}
