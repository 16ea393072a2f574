#include "measures/RsAnVystZdroje.h"

#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsAnZdroje.h"

#include <QRegularExpression>
#include <cmath>

CRsAnVystZdroje::CRsAnVystZdroje(CZyrDatabase* pDatabase) : CRsAnVystZdroje(pDatabase, true) {}

CRsAnVystZdroje::CRsAnVystZdroje(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystZdroje"));
    AddKeyColumn(QStringLiteral("nAnVystZdroje"), &m_nAnVystZdroje);
    AddGuidColumn(QStringLiteral("gAnVystZdroje"), &m_gAnVystZdroje);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("StavZac"), &m_dStavZac);
    AddColumn(QStringLiteral("StavKon"), &m_dStavKon);
    AddColumn(QStringLiteral("StavMin"), &m_dStavMin);
    AddColumn(QStringLiteral("PozMax"), &m_dPozMax);
    AddColumn(QStringLiteral("PozKum"), &m_dPozKum);
    AddColumn(QStringLiteral("RozStavPozMax"), &m_dRozStavPozMax);
    AddColumn(QStringLiteral("RozStavPozMin"), &m_dRozStavPozMin);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);

    if (withLookups) {
        m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
        AddMainProjectLookup(pDatabase);
        m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
    }

    AddVariable(QStringLiteral("varPozKumHod"), &m_varPozKumHod, QStringLiteral("PozKum"));
    AddVariable(QStringLiteral("varOsobyFull"), &m_varOsobyFull);
    AddVariable(QStringLiteral("varOsobyFullPrijmeni"), &m_varOsobyFullPrijmeni, QStringLiteral("Prijmeni, Jmeno"));
    // The change of state that the lists select as "StavKon - StavZac" is a number like its parts.
    SetFieldDecimals(QStringLiteral("ZmnStav"), kShownAsDouble);
}

CRsAnVystZdroje::~CRsAnVystZdroje() = default;

QString CRsAnVystZdroje::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu vygenerovanou sumu zdroje odstranit ?");
}

QString CRsAnVystZdroje::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o odstranění vygenerované sumy zdroje !\n\n");
}

void CRsAnVystZdroje::OnRowChanged()
{
    CZyrRecordset::OnRowChanged();
    for (QString* text : {&m_varPozKumHod, &m_varOsobyFull, &m_varOsobyFullPrijmeni})
        text->clear();
    if (IsEOF() || IsBOF())
        return;
    const auto text = [this](const char* name) { return GetFieldTextByName(QString::fromLatin1(name), true, true); };
    const QString needTime = text("PozKum");
    if (!needTime.isEmpty()) {
        // Whole hours and minutes; the seconds left over are dropped.
        const long seconds = long(std::trunc(needTime.toDouble()));
        const long hours = seconds / 3600;
        const long minutes = seconds % 3600 / 60;
        if (hours > 0)
            m_varPozKumHod = QString::number(hours) + QLatin1Char('h');
        if (minutes > 0)
            m_varPozKumHod += (m_varPozKumHod.isEmpty() ? QString() : QStringLiteral(" ")) + QString::number(minutes) +
                              QLatin1Char('m');
    }
    const QString before = text("TitulPred");
    const QString first = text("Jmeno");
    const QString surname = text("Prijmeni");
    const QString after = text("TitulZa");
    m_varOsobyFullPrijmeni = CRsOsoby::SurnameFirst(before, first, surname, after);
    if (m_bFullPersonName)
        m_varOsobyFull = QStringList{before, first, surname, after}
                             .filter(QRegularExpression(QStringLiteral(".")))
                             .join(QLatin1Char(' '));
}

CRsAnVystZdrojeLong::CRsAnVystZdrojeLong(CZyrDatabase* pDatabase, bool withLookups)
    : CZyrDynCreate(pDatabase, withLookups)
{
    for (const char* field :
         {"PozKum", "PozMax", "RozStavPozMax", "RozStavPozMin", "StavKon", "StavMin", "StavZac", "ZmnStav"})
        SetFieldDecimals(QString::fromLatin1(field), 0);
}
