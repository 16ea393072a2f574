/*
 * Leads from a key and a data type to a template opened with a filter. DoPrepare has to run before
 * Exec, because it reads the node that the register search is narrowed to. Exec then picks a row
 * of a static table by data type, and the search for matching rows decides between the form and
 * the list. A pseudo-null data type takes a separate path in which the key belongs to a drawing
 * layer and the node comes from that layer. Both paths set the current node before the template
 * opens and end in the same opening step.
 */
#include "maps/view/mapwindow/TrMapObjOpen.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineTemplateIds.h"
#include "maps/RsMapZakrVrstvy.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "risk/view/RiskTemplateIds.h"

#include <QWidget>

// How the register entry of a data type is found and shown: its recordset class and table, the
// column holding the map object, the templates for one and for several rows. A line or a siding
// is shown through its sections: the section's column names the line or siding that opens.
struct SMapObjEntity
{
    // The search key of the table: Exec takes the first entry with this code, so each code may
    // stand in it only once.
    long dataType;
    // The class is created by this name through the registry, so the text must match a registered
    // class.
    const char* recordset;
    // Qualifies the columns in the filter. It need not follow the class name: CRsShpBody,
    // CRsShpUseky and CRsShpPlochy all read Shp.
    const char* table;
    // One table can hold several map objects per row: RizMista is searched by nShp for type 3, by
    // nShpBod for type 5 and by nShpUsek for type 7.
    const char* column;
    int oneTemplate;
    // May stay 0 only where ownerTable is set, as that branch of OpenEntity does not read it.
    int manyTemplate = 0;
    const char* ownerTable = nullptr;  // the table that opens instead of the matching section
    const char* ownerColumn = nullptr; // the section's column with that table's key
};

namespace {

// Codes without an entry, such as 8 or 9, end in the warning about an unsupported type. An entry
// with an ownerTable needs an ownerColumn too, since OpenEntity converts both to text without a
// further check.
constexpr SMapObjEntity kEntities[] = {
    {.dataType = 0,
     .recordset = "CRsOrg",
     .table = "Org",
     .column = "nShp",
     .oneTemplate = kTplOrgExtForm,
     .manyTemplate = kTplOrgExtList},
    {.dataType = 1,
     .recordset = "CRsBudovy",
     .table = "Budovy",
     .column = "nShp",
     .oneTemplate = kTplBudovyForm,
     .manyTemplate = kTplBudovyList},
    {.dataType = 2,
     .recordset = "CRsSklady",
     .table = "Sklady",
     .column = "nShp",
     .oneTemplate = kTplSkladyForm,
     .manyTemplate = kTplSkladyList},
    {.dataType = 3,
     .recordset = "CRsRizMista",
     .table = "RizMista",
     .column = "nShp",
     .oneTemplate = kTplRizMistaForm,
     .manyTemplate = kTplRizMistaList},
    {.dataType = 4,
     .recordset = "CRsPracov",
     .table = "Pracov",
     .column = "nShp",
     .oneTemplate = kTplPracovForm,
     .manyTemplate = kTplPracovList},
    {.dataType = 5,
     .recordset = "CRsRizMista",
     .table = "RizMista",
     .column = "nShpBod",
     .oneTemplate = kTplRizMistaForm,
     .manyTemplate = kTplRizMistaList},
    {.dataType = 6,
     .recordset = "CRsOhrozeni",
     .table = "Ohrozeni",
     .column = "nShp",
     .oneTemplate = kTplOhrozeniBudForm,
     .manyTemplate = kTplOhrozeniList},
    {.dataType = 7,
     .recordset = "CRsRizMista",
     .table = "RizMista",
     .column = "nShpUsek",
     .oneTemplate = kTplRizMistaForm,
     .manyTemplate = kTplRizMistaList},
    {.dataType = 10,
     .recordset = "CRsInfraDopravny",
     .table = "InfraDopravny",
     .column = "nShp",
     .oneTemplate = kTplInfraDopravnyForm,
     .manyTemplate = kTplInfraDopravnyList},
    {.dataType = 11,
     .recordset = "CRsInfraUseky",
     .table = "InfraUseky",
     .column = "nShp",
     .oneTemplate = kTplInfraUsekyForm,
     .manyTemplate = kTplInfraUsekyList},
    {.dataType = 12,
     .recordset = "CRsInfraMosty",
     .table = "InfraMosty",
     .column = "nShp",
     .oneTemplate = kTplInfraMostyForm,
     .manyTemplate = kTplInfraMostyList},
    {.dataType = 13,
     .recordset = "CRsInfraTunely",
     .table = "InfraTunely",
     .column = "nShp",
     .oneTemplate = kTplInfraTunelyForm,
     .manyTemplate = kTplInfraTunelyList},
    {.dataType = 14,
     .recordset = "CRsVlaky",
     .table = "Vlaky",
     .column = "nShp",
     .oneTemplate = kTplVlakyForm,
     .manyTemplate = kTplVlakyList},
    {.dataType = 15,
     .recordset = "CRsInfraUseky",
     .table = "InfraUseky",
     .column = "nShp",
     .oneTemplate = kTplInfraTrateForm,
     .ownerTable = "InfraTrate",
     .ownerColumn = "nInfraTrate"},
    {.dataType = 16,
     .recordset = "CRsInfraUseky",
     .table = "InfraUseky",
     .column = "nShp",
     .oneTemplate = kTplInfraVleckyForm,
     .ownerTable = "InfraVlecky",
     .ownerColumn = "nInfraVlecky"},
    {.dataType = 100,
     .recordset = "CRsShpBody",
     .table = "Shp",
     .column = "nShp",
     .oneTemplate = kTplShpForm,
     .manyTemplate = kTplShpBodyList},
    {.dataType = 101,
     .recordset = "CRsShpUseky",
     .table = "Shp",
     .column = "nShp",
     .oneTemplate = kTplShpForm,
     .manyTemplate = kTplShpUsekyList},
    {.dataType = 102,
     .recordset = "CRsShpPlochy",
     .table = "Shp",
     .column = "nShp",
     .oneTemplate = kTplShpForm,
     .manyTemplate = kTplShpPlochyList},
};

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

// A whole-number column of the current row of a recordset known only by its class.
long LongColumn(const CZyrRecordset& rows, const QString& name)
{
    // The member is read through an untyped pointer, so the Integer check has to come before the
    // cast to long. A column that is absent, of another type or without a member yields the
    // pseudo-null.
    for (const CZyrColumn& column : rows.GetColumns()) {
        if (column.name == name && column.type == EZyrColumnType::Integer && column.member)
            return *static_cast<const long*>(column.member);
    }
    return kPseudoNullLong;
}

} // namespace

CTrMapObjOpen::CTrMapObjOpen(QWidget* pOwnerView, long key, long dataType)
    : CZyrTransaction(ZyrAppDatabase(), false), m_pOwnerView(pOwnerView), m_nKey(key), m_nDataType(dataType),
      m_nNode(kPseudoNullLong)
{
}

// Sets m_nNode, which OpenEntity puts into its filter and makes the current node. Returning false
// reports that the object could not be read or does not exist.
bool CTrMapObjOpen::DoPrepare()
{
    // For a drawing layer the key is not one of a map object, so there is nothing to look up;
    // m_nNode stays pseudo-null and OpenMapZakr takes the node from the layer.
    if (m_nDataType == kPseudoNullLong)
        return true;
    CRsShp shapes(ZyrAppDatabase());
    shapes.InitializeWithoutLookups();
    shapes.SetKeyFilter(m_nKey);
    if (!shapes.Open())
        return false;
    if (shapes.IsEOF()) {
        shapes.Close();
        ShowMessage(QStringLiteral("Mapový objekt %1 nebyl nalezen !").arg(m_nKey), EZyrMessage::Warning);
        return false;
    }
    // Copied before Close, while the recordset still stands on the found row.
    m_nNode = shapes.m_nUzlu;
    shapes.Close();
    return true;
}

// A data type outside the table gives a warning and false, while a register row that cannot be
// found is thrown as a database error by the methods called here.
bool CTrMapObjOpen::Exec()
{
    if (m_nDataType == kPseudoNullLong) {
        OpenMapZakr();
        return true;
    }
    for (const SMapObjEntity& entity : kEntities) {
        if (entity.dataType == m_nDataType) {
            OpenEntity(entity);
            return true;
        }
    }
    ShowMessage(QStringLiteral("Typ mapového objektu %1 není podporován !").arg(m_nDataType), EZyrMessage::Warning);
    return false;
}

// Counts the matching rows only as far as needed: none is an error, one opens the form, a second
// one switches to the list. The same condition that found the rows then filters the opened view,
// except for owner entries, which get a new one.
void CTrMapObjOpen::OpenEntity(const SMapObjEntity& entity)
{
    const QString table = Latin(entity.table);
    // Both terms are needed: the entry must belong to the node found by DoPrepare and point to
    // this map object.
    QString condition = SqlKeyTerm(table + QStringLiteral(".nUzlu"), QLatin1StringView(" = "), m_nNode) +
                        QStringLiteral(" AND ") +
                        SqlKeyTerm(table + u'.' + Latin(entity.column), QLatin1StringView(" = "), m_nKey);
    // A register that is not part of the program has no recordset: it fails as one that cannot open.
    std::unique_ptr<CZyrRecordset> rows = ZyrCreateRecordsetOfClass(Latin(entity.recordset), ZyrAppDatabase());
    if (!rows)
        ZyrThrowDbError(QStringLiteral("Evidence tohoto mapového objektu není součástí programu !"));
    rows->InitializeWithoutLookups();
    rows->AddFilter(condition);
    rows->OpenOrThrow();
    if (rows->IsEOF()) {
        rows->Close();
        ZyrThrowDbError(QStringLiteral("Pro mapový objekt %1 nebyl nalezen datový mapový objekt !").arg(m_nKey));
    }
    // Done only after a row was found, so a failed search leaves the current node as it was.
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(m_nNode);
    int templateId = entity.oneTemplate;
    if (entity.ownerTable) {
        // The section's condition is replaced by one on its owner. For type 15, a section whose
        // nInfraTrate is 7 opens the form filtered by InfraTrate.nInfraTrate = 7. Only the first
        // matching section is read, and it must be read before the recordset closes.
        condition = SqlKeyTerm(Latin(entity.ownerTable) + u'.' + Latin(entity.ownerColumn), QLatin1StringView(" = "),
                               LongColumn(*rows, Latin(entity.ownerColumn)));
    } else {
        // Stepping once past the first row tells one match from several without counting the rest.
        rows->MoveNext();
        if (!rows->IsEOF())
            templateId = entity.manyTemplate;
    }
    rows->Close();
    OpenTemplate(templateId, condition);
}

// The key names a layer, but the form shows the whole drawing, so the layer row is read first to
// get the key of its drawing.
void CTrMapObjOpen::OpenMapZakr()
{
    CRsMapZakrVrstvy layers(ZyrAppDatabase());
    layers.InitializeWithoutLookups();
    layers.AddFilter(SqlKeyTerm(QStringLiteral("nMapZakrVrstvy"), QLatin1StringView(" = "), m_nKey));
    layers.OpenOrThrow();
    if (layers.IsEOF()) {
        layers.Close();
        ZyrThrowDbError(
            QStringLiteral("Pro mapový zákres vrstvy číslo %1 nebyla nalezena vrstva mapového zákresu !").arg(m_nKey));
    }
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(layers.m_nUzlu);
    // Built before Close because it takes the drawing's key from the layer's current row.
    const QString condition =
        SqlKeyTerm(QStringLiteral("MapZakr.nMapZakr"), QLatin1StringView(" = "), layers.m_nMapZakr);
    layers.Close();
    OpenTemplate(kTplMapZakrForm, condition);
}

void CTrMapObjOpen::OpenTemplate(int nTemplateId, const QString& condition)
{
    // The request lives on the stack and is passed by pointer, so it is valid only until the
    // manager's call returns.
    CQelParamCreate request;
    request.m_strFilter = condition;
    request.m_pCallerView = m_pOwnerView;
    // Without a document manager nothing opens and no message appears.
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, &request);
}
