/*
 * Lets the user edit one value of the system table through a one-page sheet. DoPrepare reads the
 * stored text, puts it into the page that fits the mode and runs the sheet; Exec reads the page's
 * record back and writes the text. The sheet is a member because Exec still needs its pages after
 * the dialog has ended. The default profile is stored as a key but shown as a name, so it is
 * translated in both directions.
 */
#include "maps/view/wizards/TrWizMapParam.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/system/TrZyrSysInit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/TextHelpers.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsShpZdroje.h"
#include "maps/view/wizards/WizMapParam.h"

#include <QWidget>

namespace {

CTrWizMapParam::Runner& SheetRunner()
{
    // One runner shared by all instances; while it is empty, DoPrepare shows the sheet modally.
    static CTrWizMapParam::Runner runner;
    return runner;
}

// The system recordset of the application's class, which knows the product's rows, on the database.
std::unique_ptr<CRsZyrSys> SystemRecordset(CZyrDatabase* database)
{
    if (CRsZyrSys* system = ZyrAppSysRecordset()) {
        std::unique_ptr<CZyrRecordset> copy = system->GetRuntimeClass()->CreateObject(database);
        if (auto* typed = dynamic_cast<CRsZyrSys*>(copy.get())) {
            // Released only after the cast has succeeded; otherwise copy frees the object and the
            // plain recordset below is used.
            copy.release();
            return std::unique_ptr<CRsZyrSys>(typed);
        }
    }
    return std::make_unique<CRsZyrSys>(database);
}

} // namespace

void CTrWizMapParam::SetRunner(Runner runner)
{
    SheetRunner() = std::move(runner);
}

// The values are the whole program's: the transaction's default right, writing, is asked.
CTrWizMapParam::CTrWizMapParam(long mode, QObject* callingWindow) : CZyrTransaction(callingWindow), m_nMode(mode) {}

CTrWizMapParam::~CTrWizMapParam() = default;

bool CTrWizMapParam::DoPrepare()
{
    m_pSheet = std::make_unique<CWizMapParam>(qobject_cast<QWidget*>(GetCallingWindow()));
    const QString value = SystemRecordset(nullptr)->GetValue(m_nMode).trimmed();
    if (m_nMode == kGpsLastRead) {
        CZyrDateTime date;
        // Text that does not parse leaves the page's date as it was.
        if (!value.isEmpty() && date.ParseText(value))
            m_pSheet->m_pageGpsLastRead.m_datGps = date;
    } else if (!value.isEmpty()) {
        // A profile deleted since shows no name.
        CRsMapPodkl profile(nullptr);
        profile.InitializeWithoutLookups();
        profile.SetKeyFilter(CZyrRecordset::TextToLong(value));
        if (profile.Open() && !profile.IsEOF())
            m_pSheet->m_pageNazMapPodkl.m_strNazMapPodkl = profile.m_strNazMapPodkl;
    }
    m_pSheet->AddPageForMode(m_nMode);
    const Runner& runner = SheetRunner();
    return (runner ? runner(*m_pSheet) : m_pSheet->DoModal()) == kCmdWizFinish;
}

bool CTrWizMapParam::Exec()
{
    std::unique_ptr<CRsZyrSys> system = SystemRecordset(GetDatabase());
    CTrZyrSysInit init(*system);
    // The write below is reached only if this preparation of the system recordset succeeded.
    if (!init.Execute())
        return false;
    // Stays empty when the page holds no date or name, or the name is not found; SetValue then
    // stores the empty text.
    QString text;
    if (m_nMode == kGpsLastRead) {
        const CRsShpZdroje* record = m_pSheet->m_pageGpsLastRead.GetRecord();
        if (record && !record->m_DatPozice.IsNullDate())
            text = record->m_DatPozice.Format();
    } else if (const CRsMapPodkl* record = m_pSheet->m_pageNazMapPodkl.GetRecord();
               record && !record->m_strNazMapPodkl.isEmpty()) {
        CRsMapPodkl profiles(GetDatabase());
        profiles.InitializeWithoutLookups();
        // A name found under key 17 is stored as "17", which DoPrepare turns back into the name.
        if (const long key = profiles.FindByName(record->m_strNazMapPodkl); key > 0)
            text = QString::number(key);
        else
            ShowMessage(QStringLiteral("Nebyl nalezen mapový profil s názvem '") +
                            ZyrQuotedValue(record->m_strNazMapPodkl) + QStringLiteral("' !"),
                        EZyrMessage::Warning);
    }
    return system->SetValue(m_nMode, text);
}
