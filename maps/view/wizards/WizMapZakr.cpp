/*
 * Assembles the map-drawing wizard from its three own pages and the search pages that the
 * data-type combos own, and looks up the map profile the map is to use. The sheet shows the search
 * pages without owning them, so AddPages puts them in and the destructor takes them out again. The
 * profile key found here and the layer queries collected by AddEntityLayer together form the
 * wizard's result.
 */
#include "maps/view/wizards/WizMapZakr.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "maps/RsMapPodkl.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "query/view/pages/WizQPage.h"

#include <QEvent>

CWizMapZakr::CWizMapZakr(QWidget* parent) : CWizQOpen(parent) {}

CWizMapZakr::~CWizMapZakr()
{
    // The combos own their search pages: they leave the sheet while its pages are whole, so that
    // none of them becomes the shown page of a sheet being taken apart.
    for (size_t i = 0; i < WizMapZakrIds::kTypeCombos.size(); ++i) {
        // Runs in the destructor's body, while m_pageTypObj and its combos still exist; the
        // members are destroyed only afterwards.
        if (CKodTypuDatQueryCb* combo = m_pageTypObj.GetCombo(i))
            for (const std::unique_ptr<CWizQPage>& page : combo->GetSearchPages())
                page->setParent(nullptr);
    }
}

void CWizMapZakr::AddPages()
{
    AddPage(&m_pageSel);
    AddPage(&m_pageTypObj);
    AddPage(&m_pageZakrObj);
    // Each combo's own search pages, reached by its button, lead back to the data-type page.
    for (size_t i = 0; i < WizMapZakrIds::kTypeCombos.size(); ++i) {
        CKodTypuDatQueryCb* combo = m_pageTypObj.GetCombo(i);
        if (!combo)
            continue;
        for (const std::unique_ptr<CWizQPage>& page : combo->GetSearchPages()) {
            page->SetNextPage(CWizMapZakrTypObj::kTemplate);
            AddPage(page.get());
        }
    }
}

const CRsShp* CWizMapZakr::GetCurrentMapObject() const
{
    return m_pageTypObj.GetMapObject();
}

void CWizMapZakr::ShowPage(CZyrPropertyPageEx* page)
{
    ActivatePage(page);
}

bool CWizMapZakr::event(QEvent* event)
{
    // The search sheet's caption gives way to the wizard's own.
    const bool handled = CWizQOpen::event(event);
    // Set after the base class has handled the event, so that this caption is the one that stays,
    // at each showing.
    if (event->type() == QEvent::Show)
        setWindowTitle(ZyrUiString(kStrWizMapZakrCaption));
    return handled;
}

QString CWizMapZakr::GetLastProfileName()
{
    return GetProfileString(kSection, kLastProfileEntry, QString());
}

void CWizMapZakr::SaveLastProfileName(const QString& name)
{
    WriteProfileString(kSection, kLastProfileEntry, name);
}

// Only a found row changes m_nProfile; on every false return the earlier key stays. A database
// error and a missing profile each show their own message, while a failed open just returns false.
bool CWizMapZakr::FindMapProfile(const QString& name, long node)
{
    CRsMapPodkl profiles(ZyrAppDatabase());
    try {
        profiles.InitializeWithoutLookups();
        profiles.SetMultiFetch(10, QStringLiteral("nMapPodkl"));
        profiles.SetFilter(QStringLiteral("NazMapPodkl = ") + SqlTextLiteral(name) + QStringLiteral(" AND ") +
                           SqlKeyTerm(QStringLiteral("MapPodkl.nUzlu"), QLatin1StringView(" = "), node));
        if (!profiles.Open())
            return false;
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Mapový profil '") + name + QStringLiteral("' se nepodařilo načíst"), e);
        return false;
    }
    if (profiles.IsEOF()) {
        ZyrWarn(QStringLiteral("Pro zadaný uzel nebyl nalezen mapový profil '") + name + QStringLiteral("' !'"));
        return false;
    }
    // Takes the first row's key. Text that is no number converts to 0, the value that means no
    // profile.
    m_nProfile = profiles.GetFieldTextByName(QStringLiteral("nMapPodkl"), true).trimmed().toLong();
    profiles.Close();
    return true;
}
