/*
 * Maps table Nst with its stored file as a lookup, and checks, numbers and names the transfer
 * files kept there. The kind set by a derived class drives the rest: it filters what is read, is
 * written into the row on defaults and on save, and stands in for a missing kind in the unique
 * keys. The direction text is derived again on each row change and when defaults are set.
 */
#include "stock/reserves/RsNst.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/RsSoub.h"

#include <QFileInfo>

namespace {

const QString kTypColumn = QStringLiteral("Nst.TypNst");
const QString kIdeColumn = QStringLiteral("IdeNst");

} // namespace

CRsNst::CRsNst(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Nst"));
    AddKeyColumn(QStringLiteral("nNst"), &m_nNst);
    AddGuidColumn(QStringLiteral("gNst"), &m_gNst);
    AddColumn(QStringLiteral("nSoub"), &m_nSoub);
    AddColumn(kIdeColumn, &m_strIdeNst);
    AddColumn(QStringLiteral("NazNst"), &m_strNazNst);
    AddColumn(QStringLiteral("GidUzlu"), &m_strGidUzlu);
    AddColumn(QStringLiteral("PoznNst"), &m_strPoznNst);
    AddColumn(QStringLiteral("JeProAkt"), &m_strJeProAkt);
    AddColumn(QStringLiteral("JeVAkt"), &m_strJeVAkt);
    AddColumn(QStringLiteral("TypNst"), &m_nTypNst);
    AddColumn(QStringLiteral("KodNst"), &m_nKodNst);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    m_pSoub = AddLookup(&m_nSoub, QStringLiteral("nSoub"), std::make_unique<CRsSoub>(pDatabase));
    AddVariable(QStringLiteral("varTyp"), &m_varTyp, kTypColumn);
}

// Defined here, where RsSoub.h completes CRsSoub; the header just forward-declares it.
CRsNst::~CRsNst() = default;

QString CRsNst::FileSizeError(const QString& path)
{
    // Whole KB, rounded down: 1048577023 bytes still count as 1024000 KB and pass, one byte more
    // is refused. Qt reports size 0 for a file that does not exist, which gives no message.
    const qint64 kb = QFileInfo(path).size() / 1024;
    if (kb <= kMaxFileKb)
        return QString();
    return QStringLiteral("Soubor dokumentu '") + path +
           QStringLiteral("' je větší než je maximálně povoleno!\n(max: ") + QString::number(kMaxFileKb) +
           QStringLiteral(" KB, je: ") + QString::number(kb) + QStringLiteral(" KB)");
}

QString CRsNst::FileExtensionError(const QString& path)
{
    // Only the part after the last dot counts, in either case: "a.NST1" passes, "a.nst.zip" does
    // not.
    if (QFileInfo(path).suffix().toLower().startsWith(QLatin1String("nst")))
        return QString();
    return QStringLiteral("Soubor dokumentu '") + path + QStringLiteral("' nemá příponu 'nst' !");
}

QString CRsNst::GetBaseFilter() const
{
    if (m_nKind == kPseudoNullLong)
        return QString();
    return GetSourceName() + QStringLiteral(".KodNst = ") + QString::number(m_nKind);
}

void CRsNst::ClearLookupText()
{
    m_nSoub = kPseudoNullLong;
}

void CRsNst::InitForDelete()
{
    CRsBase::InitForDelete();
    m_pSoub->SetUsed();
}

void CRsNst::InitializeWithStoredFile()
{
    Initialize();
    m_pSoub->Initialize();
    m_pSoub->SetUsed();
}

void CRsNst::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearComputedFields();
}

void CRsNst::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearComputedFields();
    if (IsEOF())
        return;
    // A record reads its members; a list row fetches only some columns, the direction among them.
    CalculateFields();
    // Index 0 is treated as not fetched; the text made from the member then stands. A fetched
    // column overrides it, and an empty one clears it.
    if (GetFetchColumnIndex(kTypColumn) == 0)
        return;
    const QString direction = GetFieldTextByName(kTypColumn, true, true);
    m_varTyp = direction.isEmpty() ? QString() : CTypNst().CodeListTextAt(direction.toLong());
}

void CRsNst::ClearComputedFields()
{
    m_varTyp.clear();
}

void CRsNst::CalculateFields()
{
    m_varTyp = CTypNst().CodeListTextAt(m_nTypNst);
}

void CRsNst::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Fills the direction only if the base defaults left it unset; the null mark is removed
    // together with the assignment, and CalculateFields then brings the text into line.
    if (m_nTypNst == kPseudoNullLong) {
        m_nTypNst = kProOchr;
        SetFieldNull(&m_nTypNst, false);
    }
    CalculateFields();
    if (m_nKind != kPseudoNullLong)
        m_nKodNst = m_nKind;
}

bool CRsNst::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Must precede the numbering, whose condition contains m_nKodNst. For an update file of node 7
    // it selects the rows with nUzlu 7 and KodNst 1.
    if (m_nKind != kPseudoNullLong)
        m_nKodNst = m_nKind;
    if (m_strIdeNst.isEmpty())
        m_strIdeNst =
            AutoIdentifierWithin(QStringLiteral("nUzlu = ") + QString::number(m_nUzlu) + QStringLiteral(" AND ") +
                                     QStringLiteral(" KodNst = ") + QString::number(m_nKodNst),
                                 kIdeColumn, 5);
    // Comes after the identifier, which it contains; a name or identifier already entered is kept.
    if (m_strNazNst.isEmpty())
        m_strNazNst = QStringLiteral("Soubor ") + m_strIdeNst;
    return true;
}

void CRsNst::DefineUniqueKey()
{
    // A row not saved yet has no kind of its own; the class's stands for it.
    long* kind = m_nKodNst == kPseudoNullLong && m_nKind != kPseudoNullLong ? &m_nKind : &m_nKodNst;
    // Two separate filters: identifier and name must each be unique within node and kind, not just
    // the pair of them.
    for (QString* text : {&m_strIdeNst, &m_strNazNst}) {
        CZyrUniqFilter unique(this);
        unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        unique.AddLong(kind, QStringLiteral("KodNst"), true);
        unique.AddText(text, text == &m_strIdeNst ? kIdeColumn : QStringLiteral("NazNst"));
        AddUniqueFilter(unique);
    }
}
