/*
 * Maps the catalogue sheet's columns and ties five long-text links to lookups of one class. Texts
 * and Links gather the short texts and the link-lookup pairs, so copying, deleting, duplicate
 * checking and text collection run over the same two lists. A new text column has to be added both
 * to the constructor and to the matching list, or those steps pass it by. PrepareCopy changes the
 * links in place, while the delete only marks the lookups.
 */
#include "measures/RsAnPrjRoz.h"

#include "framework/platform/values/PseudoNull.h"
#include "measures/forms/RsTxt.h"

CRsAnPrjRoz::CRsAnPrjRoz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnPrjRoz"));
    AddKeyColumn(QStringLiteral("nAnPrjRoz"), &m_nAnPrjRoz);
    AddGuidColumn(QStringLiteral("gAnPrjRoz"), &m_gAnPrjRoz);
    AddColumn(QStringLiteral("IdeKatList"), &m_strIdeKatList);
    AddColumn(QStringLiteral("NazKatList"), &m_strNazKatList);
    AddColumn(QStringLiteral("OblKatList"), &m_strOblKatList);
    AddColumn(QStringLiteral("SchvalKatList"), &m_strSchvalKatList);
    AddColumn(QStringLiteral("SuKatList"), &m_strSuKatList);
    AddColumn(QStringLiteral("NcrsKatList"), &m_strNcrsKatList);
    AddColumn(QStringLiteral("NarizKatList"), &m_strNarizKatList);
    AddColumn(QStringLiteral("ProvadiKatList"), &m_strProvadiKatList);
    AddColumn(QStringLiteral("SpolupKatList"), &m_strSpolupKatList);
    AddColumn(QStringLiteral("StavKatList"), &m_strStavKatList);
    AddColumn(QStringLiteral("nTxtPopReal"), &m_nTxtPopReal);
    AddColumn(QStringLiteral("nTxtNormy"), &m_nTxtNormy);
    AddColumn(QStringLiteral("nTxtSilyProstr"), &m_nTxtSilyProstr);
    AddColumn(QStringLiteral("nTxtNdMd"), &m_nTxtNdMd);
    AddColumn(QStringLiteral("nTxtPozn"), &m_nTxtPozn);
    // The five lookups share one class, so each gets its own source name, cut from its column:
    // "nTxtNormy" without its first four characters is "Normy", which gives "TxtNormy".
    const auto text = [&](long* link, const char* column) {
        CRsTxt* lookup = AddLookup(link, QString::fromLatin1(column), std::make_unique<CRsTxt>(pDatabase));
        lookup->SetSourceName(QStringLiteral("Txt") + QString::fromLatin1(column).mid(4));
        return lookup;
    };
    m_pTxtPopReal = text(&m_nTxtPopReal, "nTxtPopReal");
    m_pTxtNormy = text(&m_nTxtNormy, "nTxtNormy");
    m_pTxtSilyProstr = text(&m_nTxtSilyProstr, "nTxtSilyProstr");
    m_pTxtNdMd = text(&m_nTxtNdMd, "nTxtNdMd");
    m_pTxtPozn = text(&m_nTxtPozn, "nTxtPozn");
    // The row belongs to the one row that names it, and goes with it.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

CRsAnPrjRoz::~CRsAnPrjRoz() = default;

std::vector<const QString*> CRsAnPrjRoz::Texts() const
{
    // The order here is the order in which CollectKatListText joins the texts.
    return {&m_strIdeKatList,  &m_strNazKatList,   &m_strOblKatList,     &m_strSchvalKatList, &m_strSuKatList,
            &m_strNcrsKatList, &m_strNarizKatList, &m_strProvadiKatList, &m_strSpolupKatList, &m_strStavKatList};
}

std::vector<std::pair<long*, CRsTxt*>> CRsAnPrjRoz::Links()
{
    // The pairs point at this object's members, so PrepareCopy can write a new key through them;
    // they must not outlive the object.
    return {{&m_nTxtPopReal, m_pTxtPopReal},
            {&m_nTxtNormy, m_pTxtNormy},
            {&m_nTxtSilyProstr, m_pTxtSilyProstr},
            {&m_nTxtNdMd, m_pTxtNdMd},
            {&m_nTxtPozn, m_pTxtPozn}};
}

bool CRsAnPrjRoz::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    // The copy never shares a long text with its original; a text that is gone is left out.
    for (const auto& [link, lookup] : Links()) {
        // An unset link stays as it is; a set one takes the key that CopyRow returns.
        if (ZyrIsSetKey(*link))
            *link = CRsTxt::CopyRow(GetDatabase(), *link);
    }
    return true;
}

void CRsAnPrjRoz::InitForDelete()
{
    CRsBase::InitForDelete();
    // Deleted on its own, the sheet takes its long texts along; within another row's delete the
    // master decides.
    if (IsChild() || IsCascadeChild())
        return;
    for (const auto& [link, lookup] : Links()) {
        if (lookup)
            lookup->SetUsed();
    }
}

void CRsAnPrjRoz::DefineUniqueKey()
{
    // One filled text or one set link is enough to make the sheet count: with only NazKatList
    // filled, the base rule applies.
    bool empty = true;
    for (const QString* text : Texts())
        empty = empty && text->isEmpty();
    for (const auto& [link, lookup] : Links())
        empty = empty && !ZyrIsSetKey(*link);
    // An empty sheet is never taken for a duplicate of another.
    if (!empty)
        CRsBase::DefineUniqueKey();
}

QString CRsAnPrjRoz::CollectKatListText() const
{
    QString text;
    for (const QString* value : Texts()) {
        if (!value->isEmpty())
            text += *value + QLatin1Char(' ');
    }
    // Links hands out writable pointers and so is not const; the cast holds only because this loop
    // just reads through them.
    for (const auto& [link, lookup] : const_cast<CRsAnPrjRoz*>(this)->Links()) {
        // A link alone is not enough: a lookup that is not in use adds nothing, even when its key
        // is set.
        if (ZyrIsSetKey(*link) && lookup && lookup->IsUsed())
            text += lookup->GetDataTxt() + QLatin1Char(' ');
    }
    return text;
}
