/*
 * Reads the exchange parameters of one resource and puts their values and notes into six texts
 * that a view shows as extra columns. The constructor prepares one parameter recordset, which Read
 * then filters, opens and closes anew for each resource. AddVariables ties the view to the members
 * here, so a later Read or Clear changes what the view shows without binding again.
 */
#include "registers/resources/ExchangeParameterTexts.h"

#include "product/core/RsTypy.h"
#include "registers/resources/ParameterRows.h"
#include "registers/resources/RsAnZdrojePar.h"

#include <initializer_list>
#include <utility>

CExchangeParameterTexts::CExchangeParameterTexts(CZyrDatabase* database)
    : m_pParameters(std::make_unique<CRsAnZdrojePar>(database))
{
    PrepareParameterRows(*m_pParameters, *m_pParameters->m_pTypyPar,
                         QStringLiteral("TypyPar.gTypu, TypyPar.NazTypu, HodnParNum, HodnParText, HodnParDat, "
                                        "HodnParLog, Pozn"),
                         QStringLiteral("AnZdrojePar.w_datupd"));
}

CExchangeParameterTexts::~CExchangeParameterTexts() = default;

void CExchangeParameterTexts::AddVariables(CZyrRecordset& view)
{
    // The view gets the addresses of the members, so this object has to live as long as the view
    // uses these columns.
    for (const auto& [name, member] :
         std::initializer_list<std::pair<const char*, QString*>>{{"varOP_ObmenaOd", &m_varOP_ObmenaOd},
                                                                 {"varOP_ObmenaDo", &m_varOP_ObmenaDo},
                                                                 {"varOP_ExpirDo", &m_varOP_ExpirDo},
                                                                 {"varOP_ObmenaOd_Pozn", &m_varOP_ObmenaOd_Pozn},
                                                                 {"varOP_ObmenaDo_Pozn", &m_varOP_ObmenaDo_Pozn},
                                                                 {"varOP_ExpirDo_Pozn", &m_varOP_ExpirDo_Pozn}})
        view.AddVariable(QString::fromLatin1(name), member);
}

void CExchangeParameterTexts::Clear()
{
    for (QString* text : {&m_varOP_ObmenaOd, &m_varOP_ObmenaDo, &m_varOP_ExpirDo, &m_varOP_ObmenaOd_Pozn,
                          &m_varOP_ObmenaDo_Pozn, &m_varOP_ExpirDo_Pozn})
        text->clear();
}

bool CExchangeParameterTexts::IsEmpty() const
{
    // A note counts as well: an empty value with a filled note makes the result false.
    for (const QString* text : {&m_varOP_ObmenaOd, &m_varOP_ObmenaDo, &m_varOP_ExpirDo, &m_varOP_ObmenaOd_Pozn,
                                &m_varOP_ObmenaDo_Pozn, &m_varOP_ExpirDo_Pozn}) {
        if (!text->isEmpty())
            return false;
    }
    return true;
}

void CExchangeParameterTexts::Read(long resource)
{
    // Comes first so that a resource without such parameters, or a failed open, leaves empty texts
    // and not those of the previous resource.
    Clear();
    // Pairs each parameter type with the members it fills. A further type needs its members in
    // AddVariables, Clear and IsEmpty too.
    const struct
    {
        const char* guid;
        QString* value;
        QString* note;
    } exchanges[] = {
        {"9B18478A-71A4-4B9B-B69A-914D437A8C14", &m_varOP_ObmenaOd, &m_varOP_ObmenaOd_Pozn},
        {"2CFD40F3-3628-4C79-89C3-B871870081F0", &m_varOP_ObmenaDo, &m_varOP_ObmenaDo_Pozn},
        {"F989056C-D259-4A39-8398-01BB77F69A9C", &m_varOP_ExpirDo, &m_varOP_ExpirDo_Pozn},
    };
    m_pParameters->SetFilter(QStringLiteral("nAnZdroje = ") + QString::number(resource));
    m_pParameters->OpenOrThrow();
    // The rows come in the order of their change: a later one of a type wins.
    for (; !m_pParameters->IsEOF(); m_pParameters->MoveNextRow()) {
        const QString type = m_pParameters->GetFieldTextByName(QStringLiteral("TypyPar.gTypu"));
        for (const auto& exchange : exchanges) {
            // The case of the hexadecimal digits in a GUID carries no meaning, so it must not
            // decide the match.
            if (type.compare(QLatin1String(exchange.guid), Qt::CaseInsensitive) != 0)
                continue;
            *exchange.value = m_pParameters->GetFieldTextByName(QStringLiteral("varHodnPar"));
            *exchange.note = m_pParameters->GetFieldTextByName(QStringLiteral("Pozn"));
        }
    }
    // The recordset is kept for the next call, which sets another filter and opens it again.
    m_pParameters->Close();
}
