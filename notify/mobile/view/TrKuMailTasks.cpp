#include "notify/mobile/view/TrKuMailTasks.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnVystHrany.h"
#include "measures/RsOpa.h"
#include "notify/mobile/view/KuNazAnPrj.h"
#include "product/core/QelParam.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojeStru.h"

#include <QWidget>
#include <vector>

namespace {

constexpr long kRowset = 50;

CTrKuMailTasks::Runner& SheetRunner()
{
    static CTrKuMailTasks::Runner runner;
    return runner;
}

long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

} // namespace

CTrKuMailTasks::CTrKuMailTasks(long nMobileResource, QObject* form)
    : CZyrTransaction(form), m_nMobileResource(nMobileResource)
{
    SetUseTransaction(false);
}

CTrKuMailTasks::~CTrKuMailTasks() = default;

void CTrKuMailTasks::SetRunner(Runner runner)
{
    SheetRunner() = std::move(runner);
}

bool CTrKuMailTasks::DoPrepare()
{
    m_pSheet = std::make_unique<CKuNazAnPrjSheet>(qobject_cast<QWidget*>(GetCallingWindow()));
    m_pSheet->AddPages();
    const Runner& runner = SheetRunner();
    const int result = runner ? runner(*m_pSheet) : m_pSheet->DoModal();
    CRsOpaKp* buffer = m_pSheet->m_page.GetBuffer();
    if (result != kCmdWizFinish || !buffer)
        return false;
    m_nKodReseni = buffer->m_nKodReseni;
    m_strIdeAnPrj = buffer->m_strIdeAnPrj;
    // The identifier is matched exactly, within the own node and the chosen kind.
    // On the main connection: the command has not connected its own yet.
    CRsAnPrj event(nullptr, false);
    event.InitializeWithoutLookups();
    event.SetFilter(SqlKeyTerm(QStringLiteral("AnPrj.nUzlu"), QLatin1StringView(" = "), OwnNode()) +
                    QStringLiteral(" AND ") +
                    SqlKeyTerm(QStringLiteral("AnPrj.KodReseni"), QLatin1StringView(" = "), m_nKodReseni) +
                    QStringLiteral(" AND AnPrj.IdeAnPrj = ") + SqlTextLiteral(m_strIdeAnPrj));
    event.OpenOrThrow();
    if (event.IsEOF()) {
        ShowMessage(QStringLiteral("Mimořádná událost ") + m_strIdeAnPrj + QStringLiteral(" nebyla nalezena !"),
                    EZyrMessage::Plain);
        return false;
    }
    m_nAnPrj = event.m_nAnPrj;
    m_strNazAnPrj = event.m_strNazAnPrj;
    buffer->m_strNazAnPrj = m_strNazAnPrj;
    event.Close();
    return true;
}

void CTrKuMailTasks::AddLine()
{
    m_messages.Add(m_strLine);
    m_strLine.clear();
}

void CTrKuMailTasks::AddLine(const QString& text)
{
    m_strLine += text;
    AddLine();
}

bool CTrKuMailTasks::Exec()
{
    CRsAnZdrojeStruMobilySily forces(GetDatabase());
    forces.Initialize();
    CRsAnZdroje& force = *forces.m_pAnZdrojeNiz;
    force.Initialize();
    force.SetUsed();
    for (CZyrRecordset* owner : std::initializer_list<CZyrRecordset*>{force.m_pOrg.get(), force.m_pOrgStrukt.get(),
                                                                      force.m_pFunkce.get(), force.m_pOsoby.get()}) {
        owner->InitializeWithoutLookups();
        owner->SetUsed();
    }
    forces.SetMultiFetch(kRowset, QStringLiteral("AnZdrojeStru.nAnZdroje, NazAnZdroje, IdeAnZdroje, Org.NazOrg, "
                                                 "NazOrgStrukt, NazFunkce, Prijmeni, Jmeno, IdeOsoby"));
    forces.SetFilter(
        SqlKeyTerm(QStringLiteral("AnZdrojeStru.nAnZdrojeVys"), QLatin1StringView(" = "), m_nMobileResource));
    forces.SetSort(QStringLiteral("NazAnZdroje"));
    forces.OpenOrThrow();
    if (forces.IsEOF()) {
        ShowMessage(QStringLiteral("Mobilní zdroj nemá žádné podřízené síly !"), EZyrMessage::Plain);
        return false;
    }
    AddLine();
    AddLine(QStringLiteral("/*** Krizová situace: ***/"));
    AddLine(m_strNazAnPrj + QStringLiteral(" (") + m_strIdeAnPrj + QStringLiteral(")"));
    if (m_nKodReseni == 0)
        AddLine(QStringLiteral("/* simulovaná */"));
    else if (m_nKodReseni == 1)
        AddLine(QStringLiteral("/* skutečná */"));
    else
        AddLine();
    // The forces are read first: their tasks are read on the same connection.
    struct SForce
    {
        long key;
        QString name, identifier, organisation, unit, function, surname, firstName, person;
    };
    std::vector<SForce> read;
    const auto field = [&forces](const char* name) {
        return forces.GetFieldTextByName(QString::fromLatin1(name), true, true);
    };
    for (; !forces.IsEOF(); forces.MoveNextRow())
        read.push_back({.key = CZyrRecordset::TextToLong(field("AnZdrojeStru.nAnZdroje")),
                        .name = field("NazAnZdroje"),
                        .identifier = field("IdeAnZdroje"),
                        .organisation = field("Org.NazOrg"),
                        .unit = field("NazOrgStrukt"),
                        .function = field("NazFunkce"),
                        .surname = field("Prijmeni"),
                        .firstName = field("Jmeno"),
                        .person = field("IdeOsoby")});
    forces.Close();
    int count = 0;
    for (const SForce& f : read) {
        AddLine();
        AddLine(QStringLiteral("/** Zdroj ") + QString::number(++count) + QStringLiteral(": **/"));
        AddLine(f.name + QStringLiteral(" (") + f.identifier + QStringLiteral(")"));
        if (!f.surname.isEmpty())
            AddLine(f.surname + (f.firstName.isEmpty() ? QString() : QStringLiteral(" ")) + f.firstName +
                    QStringLiteral(" (") + f.person + QStringLiteral(")"));
        for (const QString* text : {&f.function, &f.unit, &f.organisation}) {
            if (!text->isEmpty())
                AddLine(*text);
        }
        AddLine();
        AddLine(QStringLiteral("/* Úkoly: */"));
        AddTasksOfResource(f.key);
    }
    return true;
}

void CTrKuMailTasks::AddTasksOfResource(long nForce)
{
    CRsAnVystHrany plan(GetDatabase());
    plan.Initialize();
    plan.EnableTimeTexts();
    CRsAnHrany& task = *plan.m_pAnHrany;
    task.Initialize();
    task.SetUsed();
    task.m_pAnPrj->InitializeWithoutLookups();
    task.m_pAnPrj->SetUsed();
    plan.m_pAnPrjHlv->InitializeWithoutLookups();
    plan.m_pAnPrjHlv->SetUsed();
    auto* requirements = task.AddDetail(QStringLiteral("nAnHrany"), QStringLiteral("AnHrany_nAnHrany_Mf"),
                                        std::make_unique<CRsAnHranyPoz>(GetDatabase(), false));
    requirements->InitializeWithoutLookups();
    plan.SetMultiFetch(kRowset, QStringLiteral("IdeAnHrany, NazAnHrany, AnPrj.NazAnPrj, CasZac, CasKon, "
                                               "AnPrjHlv.DatZac, (CasKon - CasZac) AS TrvKonZac"));
    plan.SetFilter(SqlKeyTerm(QStringLiteral("AnVystHrany.nAnPrjHlv"), QLatin1StringView(" = "), m_nAnPrj) +
                   QStringLiteral(" AND PorPrjHrany>0 AND ") +
                   SqlKeyTerm(QStringLiteral("AnHranyPoz.nAnZdroje"), QLatin1StringView(" = "), nForce) +
                   QStringLiteral(" AND AnHrany.KodStavu = 0"));
    plan.SetSort(QStringLiteral("WBSKod, PorPrjHrany, NazAnHrany"));
    plan.OpenOrThrow();
    if (plan.IsEOF()) {
        AddLine(QStringLiteral("Bez úkolu."));
        return;
    }
    const auto field = [&plan](const char* name) {
        return plan.GetFieldTextByName(QString::fromLatin1(name), true, true);
    };
    int count = 0;
    for (; !plan.IsEOF(); plan.MoveNextRow()) {
        if (++count > 1)
            AddLine();
        AddLine(QString::number(count) + QStringLiteral(". ") + field("NazAnHrany") + QStringLiteral(" (") +
                field("IdeAnHrany") + QStringLiteral(")"));
        AddLine(QStringLiteral("V postupu: ") + field("AnPrj.NazAnPrj"));
        AddLine(QStringLiteral("(od: ") + plan.m_varDatZac + QStringLiteral(" do: ") + plan.m_varDatKon +
                QStringLiteral("; ") + plan.m_varTrvKonZac + QStringLiteral(")"));
    }
    plan.Close();
}
