/*
 * Maps table TpOpa to members and derives three computed values from each row. OnRowChanged and
 * CalculateFields both feed Compute, which joins the two name columns and passes the number to
 * SplitTpOpaIdent. SplitTpOpaName undoes that join, so a long description is split before saving
 * and read back whole.
 */
#include "codelists/RsTpOpa.h"

CRsTpOpa::CRsTpOpa(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TpOpa"));
    SetParentColumn(&m_nTpOpaVys, QStringLiteral("nTpOpaVys"));
    AddKeyColumn(QStringLiteral("nTpOpa"), &m_nTpOpa);
    AddGuidColumn(QStringLiteral("gTpOpa"), &m_gTpOpa);
    AddColumn(QStringLiteral("nTpOpaVys"), &m_nTpOpaVys);
    AddColumn(QStringLiteral("KodTpOpa"), &m_nKodTpOpa);
    AddColumn(QStringLiteral("IdeTpOpa"), &m_strIdeTpOpa);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeTpOpa"));
    AddColumn(QStringLiteral("NazTpOpa"), &m_strNazTpOpa);
    AddColumn(QStringLiteral("Naz2TpOpa"), &m_strNaz2TpOpa);
    AddColumn(QStringLiteral("PorTpOpa"), &m_nPorTpOpa);
    AddColumn(QStringLiteral("SkupTpOpa"), &m_strSkupTpOpa);
    AddColumn(QStringLiteral("WbsTpOpa"), &m_strWbsTpOpa);
    AddColumn(QStringLiteral("ToNariz"), &m_strToNariz);
    AddColumn(QStringLiteral("ToOrgan"), &m_strToOrgan);
    AddColumn(QStringLiteral("ToSpolup"), &m_strToSpolup);
    AddColumn(QStringLiteral("ToProvadi"), &m_strToProvadi);
    AddColumn(QStringLiteral("ToNormy"), &m_strToNormy);
    AddColumn(QStringLiteral("ToPredp"), &m_strToPredp);
    AddColumn(QStringLiteral("ToStav"), &m_strToStav);
    AddColumn(QStringLiteral("ToPozn"), &m_strToPozn);
    AddColumn(QStringLiteral("JePlatny"), &m_strJePlatny);
    AddColumn(QStringLiteral("ToNcrs"), &m_strToNcrs);
    AddVariable(QStringLiteral("varNazCelkTpOpa"), &m_varNazCelkTpOpa, QStringLiteral("NazTpOpa"));
    AddVariable(QStringLiteral("varIdeObl"), &m_varIdeObl, QStringLiteral("IdeTpOpa"));
    AddVariable(QStringLiteral("varIdeOper"), &m_varIdeOper, QStringLiteral("IdeTpOpa"));
    // A missing catalogue row is never inserted from a master.
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

void CRsTpOpa::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_strJePlatny.isEmpty())
        m_strJePlatny = QStringLiteral("A");
    // Unlike JePlatny, the code is overwritten without a check, so a value set before this call is
    // lost.
    m_nKodTpOpa = 0;
}

void CRsTpOpa::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Reads the texts by column name, whereas CalculateFields takes them from the bound members.
    Compute(GetFieldTextByName(QStringLiteral("NazTpOpa")), GetFieldTextByName(QStringLiteral("Naz2TpOpa")),
            GetFieldTextByName(QStringLiteral("IdeTpOpa")));
}

void CRsTpOpa::CalculateFields()
{
    Compute(m_strNazTpOpa, m_strNaz2TpOpa, m_strIdeTpOpa);
}

void CRsTpOpa::Compute(const QString& name, const QString& name2, const QString& number)
{
    // Joined without a separator, because the split cuts at a fixed size, possibly inside a word.
    m_varNazCelkTpOpa = name + name2;
    SplitTpOpaIdent(number, m_varIdeObl, m_varIdeOper);
}

void CRsTpOpa::ClearComputedFields()
{
    m_varNazCelkTpOpa.clear();
    m_varIdeObl.clear();
    m_varIdeOper.clear();
}

// The text must not be the same object as either output, since both are cleared before it is read.
void CRsTpOpa::SplitTpOpaName(const QString& text, QString& first, QString& second) const
{
    first.clear();
    second.clear();
    int size = GetFieldPrecisionByName(QStringLiteral("NazTpOpa"));
    // Before the first open the size is the declared one.
    for (const CZyrColumn& column : GetColumns()) {
        if (size <= 0 && column.name == QLatin1String("NazTpOpa"))
            size = column.length;
    }
    // With size 255, a text of 265 characters gives 255 and 10, while one of exactly 255 stays
    // whole. With no known size nothing is split.
    if (size <= 0 || text.size() <= size) {
        first = text;
        return;
    }
    first = text.left(size);
    second = text.mid(size);
}

void SplitTpOpaIdent(const QString& number, QString& area, QString& operation)
{
    area = number;
    operation.clear();
    if (CZyrRecordset::CountDots(number) != 4)
        return;
    // The area keeps its trailing dot: "1.2.3.4.05" gives "1.2.3.4." and "05".
    operation = number.right(2);
    area = number.left(number.size() - 2);
}
