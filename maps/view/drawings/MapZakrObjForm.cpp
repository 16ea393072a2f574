#include "maps/view/drawings/MapZakrObjForm.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrEnlargeControl.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/drawings/MapZakrEd.h"
#include "maps/view/mapwindow/TrMapObjOpen.h"
#include "maps/view/objects/ShpSkupCb.h"
#include "maps/view/profiles/MapEd.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"

#include <QPushButton>
#include <memory>

namespace {

// The entity that a layer's data type names: its recordset and the list class that prepares it,
// the list that picks it, its table, its name column and the column (and alias) of its map object.
struct SEntityKind
{
    long dataType;
    const char* recordset;
    const char* list;
    int templateId;
    const char* table;
    const char* nameColumn;
    const char* shapeColumn = "nShp";
    const char* shapeAlias = "Shp";
    bool qualified = false;
    const char* moreText = nullptr;
};

constexpr SEntityKind kEntities[] = {
    {.dataType = 0,
     .recordset = "CRsOrg",
     .list = "COrgExtList",
     .templateId = 1234,
     .table = "Org",
     .nameColumn = "NazOrg",
     .moreText = "O organizaci více"},
    {.dataType = 1,
     .recordset = "CRsBudovy",
     .list = "CBudovyList",
     .templateId = kTplBudovyList,
     .table = "Budovy",
     .nameColumn = "NazBudovy",
     .moreText = "O budově více"},
    {.dataType = 2,
     .recordset = "CRsSklady",
     .list = "CSkladyList",
     .templateId = kTplSkladyList,
     .table = "Sklady",
     .nameColumn = "NazSkladu",
     .moreText = "O skladu více"},
    {.dataType = 3,
     .recordset = "CRsRizMista",
     .list = "CRizMistaList",
     .templateId = kTplRizMistaList,
     .table = "RizMista",
     .nameColumn = "NazRizMista",
     .qualified = true,
     .moreText = "O místě vzniku více"},
    {.dataType = 4,
     .recordset = "CRsPracov",
     .list = "CPracovList",
     .templateId = kTplPracovList,
     .table = "Pracov",
     .nameColumn = "NazPracov",
     .moreText = "O pracovišti více"},
    {.dataType = 5,
     .recordset = "CRsRizMista",
     .list = "CRizMistaList",
     .templateId = kTplRizMistaList,
     .table = "RizMista",
     .nameColumn = "NazRizMista",
     .shapeColumn = "nShpBod",
     .shapeAlias = "ShpBod",
     .qualified = true,
     .moreText = "O bodu vzniku více"},
    {.dataType = 6,
     .recordset = "CRsOhrozeni",
     .list = "COhrozeniList",
     .templateId = 1177,
     .table = "Ohrozeni",
     .nameColumn = "NazOhrozeni",
     .moreText = "O ohrožení více"},
    {.dataType = 7,
     .recordset = "CRsRizMista",
     .list = "CRizMistaList",
     .templateId = kTplRizMistaList,
     .table = "RizMista",
     .nameColumn = "NazRizMista",
     .shapeColumn = "nShpUsek",
     .shapeAlias = "ShpUsek",
     .qualified = true,
     .moreText = "O úseku vzniku více"},
    {.dataType = 10,
     .recordset = "CRsInfraDopravny",
     .list = "CInfraDopravnyList",
     .templateId = 1081,
     .table = "InfraDopravny",
     .nameColumn = "NazDopravny",
     .moreText = "O dopravně více"},
    {.dataType = 11,
     .recordset = "CRsInfraUseky",
     .list = "CInfraUsekyList",
     .templateId = 1101,
     .table = "InfraUseky",
     .nameColumn = "IdeUseku",
     .moreText = "O trať. úseku více"},
    {.dataType = 12,
     .recordset = "CRsInfraMosty",
     .list = "CInfraMostyList",
     .templateId = 1087,
     .table = "InfraMosty",
     .nameColumn = "NazMostu",
     .moreText = "O žel. mostu více"},
    {.dataType = 13,
     .recordset = "CRsInfraTunely",
     .list = "CInfraTunelyList",
     .templateId = 1096,
     .table = "InfraTunely",
     .nameColumn = "NazTunelu",
     .moreText = "O žel. tunelu více"},
    {.dataType = 14,
     .recordset = "CRsVlaky",
     .list = "CVlakyList",
     .templateId = 1478,
     .table = "Vlaky",
     .nameColumn = "NazVlaku",
     .moreText = "O vlaku více"},
};

const SEntityKind* EntityKind(long dataType)
{
    for (const SEntityKind& kind : kEntities) {
        if (kind.dataType == dataType)
            return &kind;
    }
    return nullptr;
}

// The map objects themselves: points, segments and areas have no entity of their own.
bool IsMapObjectType(long dataType)
{
    return dataType >= 100 && dataType <= 102;
}

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

CMapZakrObjForm::CMapZakrObjForm()
    : CEntityForm(
          {.templateId = kTplMapZakrObjForm,
           .newTemplateId = kTplMapZakrObjFormAdd,
           .focusId = kNazShpSkup,
           .controls =
               {
                   {
                       .id = kNazZakr,
                       .field = ZyrReadOnlyField,
                       .column = "MapZakr.NazZakr",
                       .label = "Zákres:",
                       .group = kZakres,
                       .resize = EZyrResize::Right,
                   },
                   {.id = kIdeZakr,
                    .field = ZyrReadOnlyField,
                    .column = "MapZakr.IdeZakr",
                    .group = kZakres,
                    .row = kNazZakr,
                    .resize = EZyrResize::RightMove},
                   {.id = kZakresVice,
                    .field = ZyrCommandButtonField,
                    .label = "O zákresu více",
                    .group = kZakres,
                    .row = kNazZakr,
                    .resize = EZyrResize::RightMove,
                    .more = {.templateId = kTplMapZakrForm, .field = kNazZakr, .itsNode = true}},
                   {
                       .id = kNazZakrVrstvy,
                       .field = ZyrReadOnlyField,
                       .column = "MapZakrVrstvy.NazZakrVrstvy",
                       .label = "Zákresná vrstva:",
                       .group = kZakres,
                       .resize = EZyrResize::Right,
                   },
                   {
                       .id = kPorVrstvy,
                       .field = ZyrReadOnlyLongField,
                       .column = "MapZakrVrstvy.PorVrstvy",
                       .label = "Pořadí vrstvy:",
                       .group = kZakres,
                       .resize = EZyrResize::RightMove,
                   },
                   {
                       .id = kNazShpSkup,
                       .field = QelField<QS::NazShpSkup>,
                       .column = "ShpSkup.NazShpSkup",
                       .label = "Skupina mapových objektů:",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::Right,
                   },
                   {
                       .id = kPorObj,
                       .field = ZyrLongField,
                       .column = "PorObj",
                       .label = "Pořadí objektu:",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::RightMove,
                   },
                   {.id = kNazShp,
                    .field = QelField<QE::NazShp>,
                    .column = "Shp.NazShp",
                    .label = "Název mapového objektu:",
                    .required = kCapNazShp,
                    .group = kZakresnyObjekt,
                    .resize = EZyrResize::Right},
                   {.id = kPickShp,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kZakresnyObjekt,
                    .row = kNazShp,
                    .resize = EZyrResize::RightMove,
                    .picks = kNazShp},
                   {.id = kIdeShp,
                    .field = QelField<QE::IdeShp>,
                    .column = "Shp.IdeShp",
                    .group = kZakresnyObjekt,
                    .follows = kNazShp,
                    .link = EZyrControlLink::Linked,
                    .row = kNazShp,
                    .resize = EZyrResize::RightMove},
                   {.id = kPickIdeShp,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kZakresnyObjekt,
                    .row = kNazShp,
                    .resize = EZyrResize::RightMove,
                    .picks = kIdeShp},
                   {
                       .id = kShpVice,
                       .field = ZyrCommandButtonField,
                       .label = "O map.objektu více",
                       .group = kZakresnyObjekt,
                       .row = kNazShp,
                       .resize = EZyrResize::RightMove,
                       .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true},
                   },
                   {
                       .id = kJeXY,
                       .field = ZyrCheckField,
                       .column = "Shp.JeXY",
                       .label = "Má souřadnice ?",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::RightMove,
                   },
                   {
                       .id = kNazZakrObj,
                       .field = QelField<QE::NazZakrObj>,
                       .column = "NazZakrObj",
                       .label = "Nadpis zákresného objektu:",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::Right,
                   },
                   {.id = kPickEntity,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kZakresnyObjekt,
                    .row = kNazZakrObj,
                    .resize = EZyrResize::RightMove},
                   {.id = kEntitaVice,
                    .field = ZyrCommandButtonField,
                    .label = "O speciálním více",
                    .group = kZakresnyObjekt,
                    .row = kNazZakrObj,
                    .resize = EZyrResize::RightMove},
                   {
                       .id = kJeNarusen,
                       .field = ZyrCheckField,
                       .column = "JeNarusen",
                       .label = "Je narušen ?",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::RightMove,
                   },
                   {
                       .id = kProcNaruseni,
                       .field = ZyrLongField,
                       .column = "ProcNaruseni",
                       .label = "Narušení [%]:",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::RightMove,
                   },
                   {
                       .id = kPoznMapZakrObj,
                       .field = ZyrLongTextField,
                       .column = "Pozn",
                       .label = "Poznámka k zákresnému objektu:",
                       .group = kZakresnyObjekt,
                       .resize = EZyrResize::BottomRight,
                   },
               },
           .groups = {{.id = kZakres, .caption = "Objekt v ", .resize = EZyrResize::Right},
                      {.id = kZakresnyObjekt, .caption = "Zákresný objekt", .resize = EZyrResize::BottomRight}}})
{
}

CMapZakrObjForm::~CMapZakrObjForm() = default;

bool CMapZakrObjForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    if (pSet->IsOpen() || m_pContextLayer)
        return true;
    auto& object = static_cast<CRsMapZakrObj&>(*pSet);
    object.Initialize();
    CRsMapZakrVrstvy& layer = *object.m_pMapZakrVrstvy;
    layer.SetUsed();
    layer.Initialize();
    layer.m_pMapZakr->SetUsed();
    layer.m_pMapZakr->Initialize();
    CRsShp& shape = *object.m_pShp;
    shape.SetUsed();
    shape.Initialize();
    shape.m_pShpSkup->SetUsed();
    shape.m_pShpSkup->Initialize();
    m_pContextLayer = std::make_unique<CRsMapZakrVrstvy>(object.GetDatabase());
    m_nDataType = 0;
    if (const long key = m_context.ZakrFlag; key > 0) {
        CRsMapZakrVrstvy& context = *m_pContextLayer;
        context.Initialize();
        context.m_pMapZakr->SetUsed();
        context.SetKeyFilter(key);
        if (context.Open() && !context.IsEOF()) {
            // A new object shows, and is saved into, the context layer of its drawing.
            layer.SetTemplate(&context);
            layer.m_pMapZakr->SetTemplate(context.m_pMapZakr);
            m_nDataType = context.m_nKodTypuDat == kPseudoNullLong ? 0 : context.m_nKodTypuDat;
            shape.SetDefaultMapObjKind(DataTypeToMapObjKind(m_nDataType));
        }
    }
    return true;
}

void CMapZakrObjForm::OnInitialUpdate()
{
    auto* group = dynamic_cast<CZyrComboBox*>(GetControl(kNazShpSkup));
    if (auto* name = dynamic_cast<CNazShpEd*>(GetControl(kNazShp)))
        name->m_pGroupCombo = group;
    if (auto* identifier = dynamic_cast<CIdeShpEd*>(GetControl(kIdeShp)))
        identifier->m_pGroupCombo = group;
    CEntityForm::OnInitialUpdate();
}

void CMapZakrObjForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (QWidget* coordinates = GetControl(kJeXY))
        coordinates->setEnabled(false);
    const bool hidden = IsMapObjectType(m_nDataType);
    for (const int id : {kPickEntity, kEntitaVice}) {
        if (QWidget* button = GetControl(id))
            button->setVisible(!hidden);
    }
    const SEntityKind* kind = EntityKind(m_nDataType);
    if (auto* more = dynamic_cast<QPushButton*>(GetControl(kEntitaVice)))
        more->setText(kind ? QString::fromUtf8(kind->moreText) : QStringLiteral("O speciálním více"));
}

void CMapZakrObjForm::DoDataExchange(CDataExchange* pDX)
{
    const QString percent = ZyrGetWindowText(GetControl(kProcNaruseni)).trimmed();
    const auto* disrupted = dynamic_cast<const QAbstractButton*>(GetControl(kJeNarusen));
    CEntityForm::DoDataExchange(pDX);
    // A disrupted object has a degree of 1 to 100 %, an undisrupted one none or 0.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset() || percent.isEmpty())
        return;
    bool number = false;
    const long value = percent.toLong(&number);
    if (!number)
        return;
    pDX->PrepareCtrl(kProcNaruseni);
    if (disrupted && disrupted->isChecked())
        DDV_MinMaxLong(pDX, value, 1, 100);
    else
        DDV_MinMaxLong(pDX, value, 0, 0);
}

bool CMapZakrObjForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazShp || nCtrlId == kIdeShp) && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

bool CMapZakrObjForm::ValidateRecord()
{
    // An object without a heading is headed by its map object's name.
    if (GetRecordset() && Record().m_strNazZakrObj.isEmpty() && Record().m_pShp)
        Record().m_strNazZakrObj = Record().m_pShp->m_strNazShp;
    return CEntityForm::ValidateRecord();
}

bool CMapZakrObjForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (nCtrlId == kPickShp || nCtrlId == kPickIdeShp || nCtrlId == kShpVice) {
        // A map object picked by either edit, or handed back by its form, fills both edits.
        const bool taken =
            CEntityForm::ExchangeSingleControl(kPickShp, pValue, bSave, pSource ? pSource : Record().m_pShp.get());
        if (taken && !bSave)
            UpdateFormData(false);
        return taken;
    }
    if (nCtrlId != kPickEntity)
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A picked entity heads the object and gives it its map object.
    const SEntityKind* kind = EntityKind(m_nDataType);
    if (!kind || !pValue || !GetRecordset())
        return false;
    // A row read in rowsets has its columns as texts, a row read alone in its members.
    const QString name = pValue->IsMultiFetch() ? pValue->GetFieldTextByName(Latin(kind->nameColumn), true)
                                                : QelRowText(pValue, Latin(kind->nameColumn));
    const CZyrBoundColumn column = ZyrFindBoundColumn(pValue, Latin(kind->shapeColumn));
    const long shape = pValue->IsMultiFetch() || !column
                           ? CZyrRecordset::TextToLong(pValue->GetFieldTextByName(Latin(kind->shapeColumn), true))
                           : *static_cast<const long*>(column.Member());
    if (!TakeRowOfClass(kPickShp, Record().m_pShp, shape, ZyrRecordsetClassOf<CRsShp>()))
        return false;
    QelSetRowText(&Record(), QStringLiteral("NazZakrObj"), name);
    UpdateFormData(false);
    return true;
}

bool CMapZakrObjForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPickEntity:
        OnPickEntity();
        return true;
    case kEntitaVice:
        OnEntityMore();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

CZyrRecordset* CMapZakrObjForm::EntityRecordset(long dataType)
{
    const SEntityKind* kind = EntityKind(dataType);
    if (!kind || !GetRecordset())
        return nullptr;
    // The places of origin serve three types with one recordset.
    const long slot = kind->qualified ? 3 : dataType;
    if (auto found = m_entities.find(slot); found != m_entities.end())
        return found->second.get();
    std::unique_ptr<CZyrRecordset> entities =
        ZyrCreateRecordsetOfClass(Latin(kind->recordset), GetRecordset()->GetDatabase());
    const CZyrViewFactory listClass = ZyrFindViewClass(Latin(kind->list));
    if (!entities || !listClass)
        return nullptr;
    // The entity's own list prepares the recordset as it prepares its rows.
    std::unique_ptr<CZyrView> view(listClass());
    if (auto* list = dynamic_cast<CZyrListView*>(view.get()); !list || !list->AcceptRecordset(entities.get()))
        return nullptr;
    if (dataType == 6) {
        entities->SetFilter(QString());
        entities->SetSort(QString());
    }
    return (m_entities[slot] = std::move(entities)).get();
}

QString CMapZakrObjForm::EntityCondition(long dataType)
{
    const SEntityKind* kind = EntityKind(dataType);
    if (!kind)
        return QString();
    auto* heading = dynamic_cast<CZyrEdit*>(GetControl(kNazZakrObj));
    const QString typed = ZyrGetWindowText(GetControl(kNazShp));
    const QString column =
        kind->qualified ? Latin(kind->shapeAlias) + QStringLiteral(".NazShp") : QStringLiteral("NazShp");
    QString condition = heading ? heading->GetQueryCondition() : QString();
    condition = SqlAnd(condition, column + QStringLiteral(" IS NOT NULL"));
    if (!typed.isEmpty())
        condition = SqlAnd(condition, SqlLike(column, typed, EZyrLike::Prefix));
    condition.replace(QStringLiteral("NazZakrObj"), Latin(kind->nameColumn));
    condition.replace(QStringLiteral("MapZakrObj"), Latin(kind->table));
    return condition;
}

void CMapZakrObjForm::OnPickEntity()
{
    const SEntityKind* kind = EntityKind(m_nDataType);
    CZyrRecordset* entities = EntityRecordset(m_nDataType);
    if (!kind || !entities)
        return;
    if (entities->IsOpen())
        entities->Close();
    OpenLookup(kind->templateId, kPickEntity, entities, EntityCondition(m_nDataType), QString());
}

void CMapZakrObjForm::OnEntityMore()
{
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nShp))
        return;
    if (GetState() != kBrowse && !SaveRecord())
        return;
    CTrMapObjOpen(this, Record().m_nShp, m_nDataType).Execute();
}
