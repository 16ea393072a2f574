/*
 * Binds CRsTpOpa to table TpOpa, whose rows form a tree through nTpOpaVys, and keeps three
 * computed variables beside the columns. Compute fills them from the two name parts and the
 * identifier, whether the texts come from the row's fields or from the members. SplitTpOpaName
 * does the reverse for the name, cutting a long text into the two columns.
 */
#include "registers/codes/RsTpOpa.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsTpOpa::CRsTpOpa(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("TpOpa"));
    SetKeyMember(&m_nTpOpa);
    SetKeyColumn(QStringLiteral("nTpOpa"));
    SetGuidColumn(&m_gTpOpa, QStringLiteral("gTpOpa"));
    SetParentColumn(&m_nTpOpaVys, QStringLiteral("nTpOpaVys"));
    AddColumn(QStringLiteral("nTpOpa"), &m_nTpOpa);
    AddColumn(QStringLiteral("gTpOpa"), &m_gTpOpa, kTextLength);
    AddColumn(QStringLiteral("nTpOpaVys"), &m_nTpOpaVys);
    AddColumn(QStringLiteral("KodTpOpa"), &m_nKodTpOpa);
    AddColumn(QStringLiteral("IdeTpOpa"), &m_strIdeTpOpa, kTextLength);
    AddColumn(QStringLiteral("NazTpOpa"), &m_strNazTpOpa, kTextLength);
    AddColumn(QStringLiteral("Naz2TpOpa"), &m_strNaz2TpOpa, kTextLength);
    AddColumn(QStringLiteral("PorTpOpa"), &m_nPorTpOpa);
    const std::pair<const char*, QString*> texts[] = {
        {"SkupTpOpa", &m_strSkupTpOpa}, {"WbsTpOpa", &m_strWbsTpOpa}, {"ToNariz", &m_strToNariz},
        {"ToOrgan", &m_strToOrgan},     {"ToSpolup", &m_strToSpolup}, {"ToProvadi", &m_strToProvadi},
        {"ToNormy", &m_strToNormy},     {"ToPredp", &m_strToPredp},   {"ToStav", &m_strToStav},
        {"ToPozn", &m_strToPozn},       {"JePlatny", &m_strJePlatny}, {"ToNcrs", &m_strToNcrs},
    };
    // The column names are plain char pointers here, so they are converted at run time;
    // QStringLiteral accepts only literals.
    for (const auto& [column, member] : texts)
        AddColumn(QString::fromLatin1(column), member, kTextLength);
    AddVariable(QStringLiteral("varNazCelkTpOpa"), &m_varNazCelkTpOpa, QStringLiteral("NazTpOpa"));
    AddVariable(QStringLiteral("varIdeObl"), &m_varIdeObl, QStringLiteral("IdeTpOpa"));
    AddVariable(QStringLiteral("varIdeOper"), &m_varIdeOper, QStringLiteral("IdeTpOpa"));
    // A missing catalogue row is never inserted from a master.
    CCodeListRules::SetLookupSwitches(*this, false);
}

void CRsTpOpa::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeTpOpa, QStringLiteral("IdeTpOpa"));
    AddUniqueFilter(unique);
}

// Runs after the base defaults: a JePlatny already set there is kept, while the code is reset to 0
// in every case.
void CRsTpOpa::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_strJePlatny.isEmpty())
        m_strJePlatny = QStringLiteral("A");
    m_nKodTpOpa = 0;
}

// Reads the texts from the fields of the current row by name, whereas CalculateFields uses the
// members.
void CRsTpOpa::OnRowChanged()
{
    CRsBase::OnRowChanged();
    Compute(GetFieldTextByName(QStringLiteral("NazTpOpa")), GetFieldTextByName(QStringLiteral("Naz2TpOpa")),
            GetFieldTextByName(QStringLiteral("IdeTpOpa")));
}

void CRsTpOpa::CalculateFields()
{
    Compute(m_strNazTpOpa, m_strNaz2TpOpa, m_strIdeTpOpa);
}

// The parts are joined without a separator, so a name cut by SplitTpOpaName comes back unchanged.
void CRsTpOpa::Compute(const QString& name, const QString& name2, const QString& number)
{
    m_varNazCelkTpOpa = name + name2;
    SplitTpOpaIdent(number, m_varIdeObl, m_varIdeOper);
}

void CRsTpOpa::ClearComputedFields()
{
    m_varNazCelkTpOpa.clear();
    m_varIdeObl.clear();
    m_varIdeOper.clear();
}

// Both results are cleared before text is read, so text must not be the same object as first or
// second. With a size of 255, a text of 300 characters gives 255 in first and 45 in second.
void CRsTpOpa::SplitTpOpaName(const QString& text, QString& first, QString& second) const
{
    first.clear();
    second.clear();
    int size = GetFieldPrecisionByName(QStringLiteral("NazTpOpa"));
    // Before the first open the size is the declared one.
    for (const CZyrColumn& column : GetColumns()) {
        // Testing size inside the loop lets a positive field precision win over the declared
        // length.
        if (size <= 0 && column.name == QLatin1String("NazTpOpa"))
            size = column.length;
    }
    // With no known size the text is left whole in first.
    if (size <= 0 || text.size() <= size) {
        first = text;
        return;
    }
    first = text.left(size);
    second = text.mid(size);
}

// Only a number with four dots has an operation part, its last two characters: "1.2.3.4.05" gives
// area "1.2.3.4." with the dot kept, and operation "05". "1.2.3" goes whole into area and leaves
// operation empty.
void SplitTpOpaIdent(const QString& number, QString& area, QString& operation)
{
    area = number;
    operation.clear();
    if (CZyrRecordset::CountDots(number) != 4)
        return;
    operation = number.right(2);
    area = number.left(number.size() - 2);
}
