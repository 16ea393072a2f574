/*
 * Moves address files into folders by region and ORP, taking the municipality's code from the file
 * name and the folder names from the database. The municipalities must therefore be stored
 * already, as CTrWizObce does. The inherited ListAddressFiles supplies the files, and those whose
 * names hold no code stay where they are. The first failure ends the run, and files moved before
 * it stay moved.
 */
#include "registers/ruian/view/TrWizAdresySplit.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsObce.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrFolders.h"
#include "registers/ruian/RuianCodeLists.h"
#include "registers/ruian/RuianRows.h"

#include <QFileInfo>

CTrWizAdresySplit::CTrWizAdresySplit(const QString& folder, QObject* callingWindow) : CTrWizAdresy(callingWindow)
{
    SetFolder(folder);
}

QString CTrWizAdresySplit::MunicipalityCode(const QString& name)
{
    // In 20240101_OB_500011_ADR.csv the first mark is at 8, the rest from 12 on is 500011_ADR.csv,
    // and the cut at 6 leaves 500011.
    const qsizetype municipality = name.indexOf(QStringLiteral("_OB_"));
    if (municipality < 0)
        return {};
    const QString rest = name.mid(municipality + 4);
    const qsizetype end = rest.indexOf(QStringLiteral("_ADR"));
    if (end < 0)
        return {};
    return rest.left(end);
}

bool CTrWizAdresySplit::Exec()
{
    ListAddressFiles(false);
    long moved = 0;
    for (const CZyrFileInfo& file : GetFiles()) {
        const QString name = QFileInfo(file.m_strPath).fileName();
        const QString code = MunicipalityCode(name);
        if (code.isEmpty())
            continue;
        MoveFile(name, code);
        ++moved;
    }
    SetResultText(
        QStringLiteral("Rozhození adresních míst RÚIAN bylo úspěšně dokončeno !\nPočet rozhozených souborů: ") +
        QString::number(moved));
    return true;
}

void CTrWizAdresySplit::MoveFile(const QString& name, const QString& code)
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    CRsObce municipality(GetDatabase());
    municipality.Initialize();
    // Marked before RemoveUnusedLookups, as the region and ORP names are read through these
    // lookups.
    municipality.m_pOrp->SetUsed();
    municipality.m_pOrp->m_pCzNuts3->SetUsed();
    municipality.m_pOrp->m_pCzNuts4->SetUsed();
    municipality.RemoveUnusedLookups();
    municipality.SetFilter(QStringLiteral("Obce.nUzlu = ") + QString::number(param ? param->GetOwnNode() : 0) +
                           QStringLiteral(" AND IdeObce = ") + SqlTextLiteral(code));
    RuianOpen(municipality);
    if (municipality.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařila se najít obec: ") + code);
    // The names are copied before the rows are closed. An empty one is refused below, because a
    // folder level or the file's name would be lost.
    const QString region = TextToLongFileName(municipality.m_pOrp->m_pCzNuts3->m_strNazCzNuts);
    const QString orp = TextToLongFileName(municipality.m_pOrp->m_strNazOrp);
    const QString place = TextToLongFileName(municipality.m_strNazObce);
    municipality.Close();
    if (region.isEmpty() || orp.isEmpty() || place.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařil se najít některý název pro obec: ") + code);

    // The path ends in a slash, so file names are simply appended to it below.
    const QString target = RuianPath(RuianPath(RuianPath(GetFolder(), kOutput), region), orp) + u'/';
    if (!FolderExists(target) && !CreateFolderPath(target))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit cestu s právem zápisu: '") + target +
                        QStringLiteral("' !"));
    // The code keeps municipalities of the same name apart. A file already there under this name
    // is replaced.
    const QString targetFile = target + place + u'_' + code + QStringLiteral(".csv");
    if (FileExists(targetFile) && !RemoveFile(targetFile))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se smazat soubor: '") + targetFile + QStringLiteral("' !"));
    const QString source = RuianPath(GetFolder(), name);
    CZyrFileInfo sourceInfo;
    sourceInfo.LoadFromPath(source, 0);
    if (!sourceInfo.CopyTo(targetFile))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se zkopírovat soubor do: '") + targetFile + QStringLiteral("' !"));
    // The source is removed only after the copy has succeeded.
    if (!RemoveFile(source))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se smazat soubor: '") + source + QStringLiteral("' !"));
    // Copied and not moved, since other ORP folders need the lists too; a list already in the
    // target is kept.
    for (const SRuianFile* list : {&kRuianMunicipalities, &kRuianOrpOffices, &kRuianPouOffices}) {
        if (FileExists(target + list->name))
            continue;
        CZyrFileInfo codeList;
        codeList.LoadFromPath(RuianPath(GetFolder(), list->name), 0);
        // A code list missing in the input folder is left out.
        codeList.CopyTo(target + list->name);
    }
}
