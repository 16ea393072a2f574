/*
 * Binds the items of a register document to table ZepoDoklPol, keeping quantities and prices as
 * texts and giving them only a display format. Each item holds its document as a lookup. Deletion
 * can start at either end: the document brings its items in as cascade children, while an item
 * deleted on its own hands over to the document's InitForDelete, and the cascade test keeps the
 * two from calling for each other in a circle.
 */
#include "stock/reserves/RsZepoDoklPol.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "stock/StockDecimals.h"
#include "stock/reserves/RsZepoDokl.h"

CRsZepoDoklPol::CRsZepoDoklPol(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoDoklPol"));
    AddKeyColumn(QStringLiteral("nZepoDoklPol"), &m_nZepoDoklPol);
    AddGuidColumn(QStringLiteral("gZepoDoklPol"), &m_gZepoDoklPol);
    AddColumn(QStringLiteral("nZepoDokl"), &m_nZepoDokl);
    AddColumn(QStringLiteral("PorZepoDoklPol"), &m_nPorZepoDoklPol);
    AddColumn(QStringLiteral("KodSkp"), &m_strKodSkp);
    AddColumn(QStringLiteral("Jkpov"), &m_strJkpov);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd);
    AddColumn(QStringLiteral("IdeCzCpa"), &m_strIdeCzCpa);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    const struct
    {
        const char* name;
        QString* member;
    } texts[] = {
        {"NazProstr", &m_strNazProstr},
        {"IdeAnZdrojePrijem", &m_strIdeAnZdrojePrijem},
        {"IdeAnZdrojeVydej", &m_strIdeAnZdrojeVydej},
        {"IdeMJ", &m_strIdeMJ},
        {"Mno", &m_strMno},
        {"CenJedn", &m_strCenJedn},
        {"CenJednPresn", &m_strCenJednPresn},
        {"CenCelk", &m_strCenCelk},
        {"gEvidDoklPol", &m_gEvidDoklPol},
        {"gZepoDoklPolPred", &m_gZepoDoklPolPred},
        {"PopDoklPolZmeny", &m_strPopDoklPolZmeny},
        {"PopZepoChyba", &m_strPopZepoChyba},
        {"IdeNomen", &m_strIdeNomen},
        {"Podpol", &m_strPodpol},
        {"Partie", &m_strPartie},
        {"Sarze", &m_strSarze},
        {"IdeMJMan", &m_strIdeMJMan},
        {"MnoMan", &m_strMnoMan},
        {"IdeMJPom", &m_strIdeMJPom},
        {"MnoPom", &m_strMnoPom},
        {"CenJednProd", &m_strCenJednProd},
        {"CenCelkProd", &m_strCenCelkProd},
    };
    // Each entry pairs a column with its text member, so a further text column needs one line in
    // the table above.
    for (const auto& text : texts)
        AddColumn(QString::fromLatin1(text.name), text.member);
    // The quantities and prices among the texts show as numbers.
    for (const char* quantity : {"Mno", "MnoMan", "MnoPom"})
        SetFieldDecimals(QString::fromLatin1(quantity), kStockQuantityDecimals);
    // The formats are attached by column name, so these names have to match the ones registered
    // above; the members still hold the unchanged texts.
    for (const char* price : {"CenJedn", "CenJednPresn", "CenJednProd"})
        SetFieldDecimals(QString::fromLatin1(price), kStockPriceDecimals);
    for (const char* total : {"CenCelk", "CenCelkProd"})
        SetFieldDecimals(QString::fromLatin1(total), kShownAsAmount);
    // Every item constructs a document here. The constructor of CRsZepoDokl must therefore not
    // construct an item in return, or the two would call each other without end; it names the item
    // type only for deletion and export.
    m_pZepoDokl = AddLookup(&m_nZepoDokl, QStringLiteral("nZepoDokl"), std::make_unique<CRsZepoDokl>(pDatabase));
    // An item an import names is found, or written, and never belongs to anything.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsZepoDoklPol::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu položku ZEPO dokladu odstranit ?");
}

QString CRsZepoDoklPol::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání položky ZEPO dokladu !\n\n");
}

// Only the two texts of the unique key are emptied; the reference to the document stays.
void CRsZepoDoklPol::ClearLookupText()
{
    m_strIdeAnZdrojePrijem.clear();
    m_strIdeAnZdrojeVydej.clear();
}

// Within its document an item is told apart by the pair IdeAnZdrojePrijem and IdeAnZdrojeVydej.
// PorZepoDoklPol is not part of the key, so two items with the same pair collide even under order
// numbers 1 and 2.
void CRsZepoDoklPol::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nZepoDokl, QStringLiteral("nZepoDokl"));
    unique.AddText(&m_strIdeAnZdrojePrijem, QStringLiteral("IdeAnZdrojePrijem"));
    unique.AddText(&m_strIdeAnZdrojeVydej, QStringLiteral("IdeAnZdrojeVydej"));
    AddUniqueFilter(unique);
}

void CRsZepoDoklPol::InitForDelete()
{
    CRsBase::InitForDelete();
    // A cascade child is already being deleted by its document; without this test it would call
    // the document in again, and that would add the items once more.
    if (IsOmKeyMode() || IsCascadeChild() || !IsDeleteDependants() || !m_pZepoDokl)
        return;
    // The order matters: the document has to be in use and owned by the item before its own
    // InitForDelete adds the PDF and the items.
    m_pZepoDokl->SetUsed();
    // Replaces the FindOrInsert policy from the document's constructor, under which it never
    // belongs to an item. The change touches this lookup instance only, when a deletion is
    // prepared.
    m_pZepoDokl->SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsert);
    m_pZepoDokl->InitForDelete();
}
