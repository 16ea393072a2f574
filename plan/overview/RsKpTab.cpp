/*
 * Binds the rows of table KpTab to members and derives from them the texts that lists show. On a
 * change of row OnRowChanged clears the texts and works them out again from the stored codes,
 * asking the chapter lookup for the source list when a column needs its caption. On the way to the
 * database the row kind given by GetRowKind steers the defaults, the filter and the numbering,
 * while IsBlank decides whether a new row declares a key at all.
 */
#include "plan/overview/RsKpTab.h"

#include "plan/PlanNumbering.h"
#include "plan/RsKpObj.h"
#include "plan/overview/TabCodes.h"

CRsKpTab::CRsKpTab(CZyrDatabase* pDatabase) : CRsKpTab(pDatabase, true) {}

CRsKpTab::CRsKpTab(CZyrDatabase* pDatabase, bool attachLookup) : CZyrDynCreate(pDatabase)
{
    InitColumns();
    if (attachLookup)
        m_pKpObj = AddLookup(&m_nKpObj, QStringLiteral("nKpObj"), std::make_unique<CRsKpObj>(pDatabase));
}

CRsKpTab::~CRsKpTab() = default;

void CRsKpTab::InitColumns()
{
    SetDefaultSQL(QStringLiteral("KpTab"));
    AddKeyColumn(QStringLiteral("nKpTab"), &m_nKpTab);
    AddGuidColumn(QStringLiteral("gKpTab"), &m_gKpTab);
    AddColumn(QStringLiteral("nKpObj"), &m_nKpObj);
    AddColumn(QStringLiteral("KodKpTab"), &m_nKodKpTab);
    AddColumn(QStringLiteral("PorCisKpTab"), &m_nPorCisKpTab);
    AddColumn(QStringLiteral("Sloupec"), &m_strSloupec);
    AddColumn(QStringLiteral("Sirka"), &m_nSirka);
    AddColumn(QStringLiteral("Zarovnani"), &m_nZarovnani);
    AddColumn(QStringLiteral("Vlastni"), &m_strVlastni);
    AddColumn(QStringLiteral("Podminka"), &m_nPodminka);
    AddColumn(QStringLiteral("Hodnota"), &m_strHodnota);
    AddColumn(QStringLiteral("Spojeni"), &m_nSpojeni);
    AddColumn(QStringLiteral("Smer"), &m_nSmer);
    AddVariable(QStringLiteral("varSloupec"), &m_varSloupec, QStringLiteral("Sloupec"));
    AddVariable(QStringLiteral("varZarovnani"), &m_varZarovnani, QStringLiteral("Zarovnani"));
    AddVariable(QStringLiteral("varPodminka"), &m_varPodminka, QStringLiteral("Podminka"));
    AddVariable(QStringLiteral("varHodnota"), &m_varHodnota, QStringLiteral("Hodnota"));
    AddVariable(QStringLiteral("varSpojeni"), &m_varSpojeni, QStringLiteral("Spojeni"));
    AddVariable(QStringLiteral("varSmer"), &m_varSmer, QStringLiteral("Smer"));
}

bool CRsKpTab::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    // Set after the base class has prepared the copy, so that the target chapter wins over the
    // chapter copied from.
    if (m_nTargetKpObj > 0)
        m_nKpObj = m_nTargetKpObj;
    return true;
}

QString CRsKpTab::GetBaseFilter() const
{
    const QString own = CRsBase::GetBaseFilter();
    if (GetRowKind() == kPseudoNullLong)
        return own;
    // The condition carries the source name, so it fits the alias in use. For kind 1 an own filter
    // X becomes "(X) AND <source>.KodKpTab = 1"; the brackets keep an OR inside X from escaping
    // the kind. A filter that already holds the condition is returned as it is.
    const QString kind = GetSourceName() + QStringLiteral(".KodKpTab = ") + QString::number(GetRowKind());
    if (own.isEmpty() || own.contains(kind))
        return own.isEmpty() ? kind : own;
    return u'(' + own + QStringLiteral(") AND ") + kind;
}

void CRsKpTab::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // Gives a new row its kind; without it BeforeSave would find the null marker and leave the row
    // unnumbered.
    m_nKodKpTab = GetRowKind();
}

bool CRsKpTab::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A row that already has a number keeps it. Without a chapter or a kind there is no sequence
    // to number in, and the row is saved without a number.
    if (m_nPorCisKpTab != kPseudoNullLong || m_nKpObj == kPseudoNullLong || m_nKodKpTab == kPseudoNullLong)
        return true;
    m_nPorCisKpTab =
        PlanNextNumber(*this,
                       QStringLiteral("nUzlu = ") + QString::number(m_nUzlu) + QStringLiteral(" AND KodKpTab = ") +
                           QString::number(m_nKodKpTab) + QStringLiteral(" AND nKpObj = ") + QString::number(m_nKpObj),
                       QStringLiteral("PorCisKpTab"));
    return true;
}

void CRsKpTab::DefineUniqueKey()
{
    // Only a row being added is held back; a stored row whose fields were emptied still declares
    // its key and can be saved.
    if (IsAdding() && IsBlank())
        return;
    CRsBase::DefineUniqueKey();
}

bool CRsKpTabCol::IsBlank() const
{
    // The kind is not tested, since SetDefaultValues fills it even in a row the user has not
    // touched.
    return m_strSloupec.isEmpty() && m_nSirka == kPseudoNullLong && m_nZarovnani == kPseudoNullLong;
}

bool CRsKpTabFilter::IsBlank() const
{
    // The join is not tested: a row in which only the join is set still counts as blank.
    return m_strSloupec.isEmpty() && m_nPodminka == kPseudoNullLong && m_strHodnota.isEmpty();
}

bool CRsKpTabSort::IsBlank() const
{
    return m_strSloupec.isEmpty();
}

void CRsKpTab::ClearTexts()
{
    for (QString* text : {&m_varSloupec, &m_varZarovnani, &m_varPodminka, &m_varHodnota, &m_varSpojeni, &m_varSmer})
        text->clear();
}

void CRsKpTab::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    ClearTexts();
}

// The caption depends on the chapter's source list, so the chapter is read through the lookup,
// which is left closed and filtered to that chapter. Without a registered callback the stored
// column name itself is returned; without a lookup, or when the chapter is not found, the result
// is empty.
QString CRsKpTab::ColumnCaptionOf(const QString& column, long chapter)
{
    if (!s_columnCaption)
        return column;
    if (!m_pKpObj)
        return QString();
    CRsKpObj& lookup = *m_pKpObj;
    const bool wasOpen = lookup.IsOpen();
    if (wasOpen)
        lookup.Close();
    lookup.SetKeyFilter(chapter);
    QString caption;
    if (lookup.Open()) {
        if (!lookup.IsEOF())
            caption = s_columnCaption(lookup.m_nKodTab, column);
        lookup.Close();
    }
    return caption;
}

void CRsKpTab::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearTexts();
    if (IsEOF())
        return;
    // With multi-row fetch the values are read from the fetched row by field name, otherwise from
    // the bound members. Both ways end in text, which is why the codes are turned back with
    // TextToLong below.
    const auto text = [this](const char* name, const QString& plain) {
        return IsMultiFetch() ? GetFieldTextByName(QLatin1String(name), true, true) : plain;
    };
    const auto number = [&text](const char* name, long member) {
        return text(name, member == kPseudoNullLong ? QString() : QString::number(member));
    };
    const QString column = text("Sloupec", m_strSloupec);
    const QString chapter = number("nKpObj", m_nKpObj);
    if (!column.isEmpty() && !chapter.isEmpty())
        m_varSloupec = ColumnCaptionOf(column, TextToLong(chapter));
    // An empty code gives an empty text instead of the text of code 0. An alignment of 2 becomes
    // "2" and then "Vpravo".
    const auto codeText = [&number](const char* name, long member, const CCodeList& codes) {
        const QString code = number(name, member);
        return code.isEmpty() ? QString() : codes.CodeListTextAt(TextToLong(code));
    };
    m_varZarovnani = codeText("Zarovnani", m_nZarovnani, CTabColAlign());
    m_varPodminka = codeText("Podminka", m_nPodminka, CTabFilterCond());
    m_varSpojeni = codeText("Spojeni", m_nSpojeni, CTabFilterJoin());
    m_varSmer = codeText("Smer", m_nSmer, CTabSortDirect());
    // The value is shown only beside a column; a condition without one leaves the text empty.
    if (const QString value = text("Hodnota", m_strHodnota); !value.isEmpty() && !column.isEmpty())
        m_varHodnota = value;
}
