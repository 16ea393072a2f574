/*
 * Adds technical texts to a means resource row from two parameter tables, that of the catalogue
 * item and that of the resource itself, and by default narrows the list to items of interest in
 * stock. The constructor prepares both parameter recordsets once. For each row OnRowChanged only
 * changes their filters and passes them to TakeParameters, which recognises a parameter type by
 * its GUID. The source of a text is fixed: three come from the item and nine from the resource.
 */
#include "registers/resources/RsAnZdrojeProstrZajTech.h"

#include "product/core/RsTypy.h"
#include "registers/resources/ParameterRows.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsProstrPar.h"

CRsAnZdrojeProstrZajTech::CRsAnZdrojeProstrZajTech(CZyrDatabase* pDatabase)
    : CZyrDynCreate(pDatabase), m_pProstrPar(std::make_unique<CRsProstrPar>(GetDatabase())),
      m_pAnZdrojePar(std::make_unique<CRsAnZdrojePar>(GetDatabase()))
{
    // Only this text is tied to a column of the select. The twelve below are registered by name
    // alone, as their values come from the parameter recordsets.
    AddVariable(QStringLiteral("varZT_Majetek"), &m_varZT_Majetek, QStringLiteral("DruhZasob.IdeDruhZasob"));
    for (const auto& [name, member] :
         std::initializer_list<std::pair<const char*, QString*>>{{"varZT_DruhTP", &m_varZT_DruhTP},
                                                                 {"varZT_TypPalivo", &m_varZT_TypPalivo},
                                                                 {"varZT_RegZn", &m_varZT_RegZn},
                                                                 {"varZT_VyrCis", &m_varZT_VyrCis},
                                                                 {"varZT_CisMotor", &m_varZT_CisMotor},
                                                                 {"varZT_VykonKVA", &m_varZT_VykonKVA},
                                                                 {"varZT_RokVyr", &m_varZT_RokVyr},
                                                                 {"varZT_Barva", &m_varZT_Barva},
                                                                 {"varZT_PocKm", &m_varZT_PocKm},
                                                                 {"varZT_PocMh", &m_varZT_PocMh},
                                                                 {"varZT_CisPoj", &m_varZT_CisPoj},
                                                                 {"varZT_Vin", &m_varZT_Vin}})
        AddVariable(QString::fromLatin1(name), member);
    // TakeParameters lets a later row overwrite an earlier one, so the order by w_datupd decides
    // which of two rows of the same type is shown. The type's GUID has to stay among the columns,
    // since the rows are matched by it.
    PrepareParameterRows(*m_pProstrPar, *m_pProstrPar->m_pTypyPar,
                         QStringLiteral("TypyPar.gTypu, TypyPar.NazTypu, HodnParNum, HodnParText"),
                         QStringLiteral("ProstrPar.w_datupd"));
    PrepareParameterRows(*m_pAnZdrojePar, *m_pAnZdrojePar->m_pTypyPar,
                         QStringLiteral("TypyPar.gTypu, TypyPar.NazTypu, HodnParNum, HodnParText, HodnParDat"),
                         QStringLiteral("AnZdrojePar.w_datupd"));
}

CRsAnZdrojeProstrZajTech::~CRsAnZdrojeProstrZajTech() = default;

QString CRsAnZdrojeProstrZajTech::GetBaseFilter() const
{
    QString filter = CRsAnZdrojeProstr::GetBaseFilter();
    // Both conditions depend on the joined catalogue item: when it is not used, the stock
    // condition is left out as well.
    if (!m_pProstr || !m_pProstr->IsUsed() || !m_bZajTechOnly)
        return filter;
    // With a base filter F, an item source P and the own source R the result is F AND P.JeZajTech
    // = 'A' AND R.MnoStav > 0. An empty base filter lets the first term stand without a leading
    // AND. A resource with a stock of 0 is not listed.
    for (const QString& term : {m_pProstr->GetSourceName() + QStringLiteral(".JeZajTech = 'A'"),
                                GetSourceName() + QStringLiteral(".MnoStav > 0")})
        filter = filter.isEmpty() ? term : filter + QStringLiteral(" AND ") + term;
    return filter;
}

void CRsAnZdrojeProstrZajTech::OnBeforeOpen()
{
    CRsAnZdrojeProstr::OnBeforeOpen();
    // A resource that lacks a parameter gets no assignment for its text, so without this clearing
    // it could show the value of a row read before.
    for (QString* text : {&m_varZT_Majetek, &m_varZT_DruhTP, &m_varZT_TypPalivo, &m_varZT_RegZn, &m_varZT_VyrCis,
                          &m_varZT_CisMotor, &m_varZT_VykonKVA, &m_varZT_RokVyr, &m_varZT_Barva, &m_varZT_PocKm,
                          &m_varZT_PocMh, &m_varZT_CisPoj, &m_varZT_Vin})
        text->clear();
}

void CRsAnZdrojeProstrZajTech::TakeParameters(CZyrRecordset& parameters,
                                              const std::vector<std::pair<QString, QString*>>& types)
{
    parameters.OpenOrThrow();
    for (; !parameters.IsEOF(); parameters.MoveNextRow()) {
        const QString type = parameters.GetFieldTextByName(QStringLiteral("TypyPar.gTypu"));
        // The search does not stop at the first match, so one type could fill several texts. Types
        // not in the list are passed over, and an empty value in a later row also replaces an
        // earlier one.
        for (const auto& [guid, text] : types) {
            if (type.compare(guid, Qt::CaseInsensitive) == 0)
                *text = parameters.GetFieldTextByName(QStringLiteral("varHodnPar"));
        }
    }
    // Closed after each use, so that the next resource can set another filter and open the
    // recordset again.
    parameters.Close();
}

void CRsAnZdrojeProstrZajTech::OnRowChanged()
{
    CRsAnZdrojeProstr::OnRowChanged();
    if (IsEOF())
        return;
    // Anything but property counts among the reserves.
    m_varZT_Majetek = GetFieldTextByName(QStringLiteral("DruhZasob.IdeDruhZasob"));
    // An empty kind also ends up as PKW, so the text is never empty on a row.
    if (m_varZT_Majetek != QStringLiteral("MAJ"))
        m_varZT_Majetek = QStringLiteral("PKW");
    // A resource without a catalogue item skips this query and keeps the three item texts empty.
    if (const QString item = GetFieldTextByName(QStringLiteral("Prostr.nProstr"), true); !item.isEmpty()) {
        m_pProstrPar->SetFilter(QStringLiteral("nProstr = ") + QString::number(TextToLong(item)));
        TakeParameters(*m_pProstrPar, {{QStringLiteral("30E7C507-F640-4CDE-A07A-0A852570F77B"), &m_varZT_DruhTP},
                                       {QStringLiteral("08D0504A-50FD-4855-8D07-CDFDF8C5F832"), &m_varZT_TypPalivo},
                                       {QStringLiteral("95C6A883-D889-470C-96B0-18CAAF40355B"), &m_varZT_VykonKVA}});
    }
    // The resource's own parameters are read for each row, whether or not it has a catalogue item.
    // Each row therefore costs up to two further queries.
    m_pAnZdrojePar->SetFilter(QStringLiteral("nAnZdroje = ") +
                              QString::number(TextToLong(GetFieldText(0, true, true))));
    TakeParameters(*m_pAnZdrojePar, {{QStringLiteral("B0DDAF35-A07C-4FCB-993E-A77D38995086"), &m_varZT_RegZn},
                                     {QStringLiteral("91F73DD1-AFE4-4FD8-81D6-435F44158F7A"), &m_varZT_VyrCis},
                                     {QStringLiteral("BBF5AEB4-96EC-4B12-AA9A-3A377164C9AD"), &m_varZT_CisMotor},
                                     {QStringLiteral("B8A0109E-A56D-4D93-BC74-5140B178DA9C"), &m_varZT_RokVyr},
                                     {QStringLiteral("C308008B-14A6-4F0B-9447-477FAFCC2FFC"), &m_varZT_Barva},
                                     {QStringLiteral("545C09FE-6E52-4D8E-A3A5-005263DF1A50"), &m_varZT_PocKm},
                                     {QStringLiteral("2008E4CD-832D-4BA7-AD74-A4046501C900"), &m_varZT_PocMh},
                                     {QStringLiteral("99CC42D8-7BA9-4961-A198-EBE633DF9DBF"), &m_varZT_CisPoj},
                                     {QStringLiteral("9642400E-35CC-4B7B-AF82-40F7FC3E915F"), &m_varZT_Vin}});
}
