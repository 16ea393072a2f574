/*
 * Imports a shapefile into one map object inside a transaction. DoPrepare checks and resolves the
 * file name, OpenRecordsets provides the writer, and Exec relies on both. Exec opens the file,
 * derives the object kind from its shape type, lets the user pick the object in the wizard, clears
 * old coordinates if asked to, and then writes the file point by point. Problems found before
 * writing mostly show a message and return false, while those met in the writing loop are thrown
 * to break off the transaction.
 */
#include "maps/view/shapefiles/TrImportShpData.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "framework/util/TextHelpers.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/ShpVertexWriter.h"
#include "mapengine/objects/TrDelShpObj.h"
#include "mapengine/shapefiles/ShpRecord.h"
#include "mapengine/view/layers/MapShp.h"
#include "maps/MapFilePaths.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/wizards/TrWizMapShp.h"

#include <QFileInfo>
#include <QWidget>

namespace {

const QString kProgressText = QStringLiteral("Probíhá import shape souboru ... ");
// A part's own point counter is shown only for parts longer than this.
constexpr int kLongPart = 10;

} // namespace

CTrImportShpData::CTrImportShpData(QWidget* pOwnerWindow, const QString& fileName)
    : CZyrTransaction(pOwnerWindow), m_strFileName(fileName), m_pOwner(pOwnerWindow)
{
}

CTrImportShpData::~CTrImportShpData() = default;

// Points and multipoints share one kind, so the caller can't tell them apart from the result. Exec
// refuses the file on the negative value.
long CTrImportShpData::MapObjKindOf(int shapeType)
{
    if (ShpType::IsPoint(shapeType) || ShpType::IsMultiPoint(shapeType))
        return kMapObjPoint;
    if (ShpType::IsLine(shapeType))
        return kMapObjSegment;
    if (ShpType::IsArea(shapeType))
        return kMapObjArea;
    return -1;
}

bool CTrImportShpData::DoPrepare()
{
    if (m_strFileName.isEmpty()) {
        ShowMessage(QStringLiteral("Název podkladového souboru musí být vyplněn !"), EZyrMessage::Warning);
        return false;
    }
    // The resolved path replaces the given one, so the extension test, Exec and GetFileName all
    // work with the same name.
    m_strFileName = MapLocalPath(m_strFileName);
    // Only the text after the last dot counts, in any case: "roads.shp" passes and "roads.shp.zip"
    // does not.
    if (QFileInfo(m_strFileName).suffix().toUpper() != QLatin1String("SHP")) {
        ShowMessage(QStringLiteral("Název podkladového souboru musí být typ 'SHP' !"), EZyrMessage::Warning);
        return false;
    }
    return true;
}

bool CTrImportShpData::OpenRecordsets(CZyrDatabase* pDatabase)
{
    // The writer is created once and kept; CloseRecordsets only closes it, so a repeated opening
    // uses the same one.
    if (!m_pWriter)
        m_pWriter = std::make_unique<CShpVertexWriter>(pDatabase);
    return m_pWriter->Open();
}

void CTrImportShpData::CloseRecordsets()
{
    if (m_pWriter)
        m_pWriter->Close();
}

std::unique_ptr<CZyrProgressCallback> CTrImportShpData::CreateProgressWindow(QWidget* pOwner)
{
    auto window = std::make_unique<CZyrProgressStatus>(kStrImportShpProgress);
    if (!window->Create(pOwner))
        return nullptr;
    return window;
}

bool CTrImportShpData::Exec()
{
    CMapShp file(m_strFileName, nullptr);
    try {
        file.Open();
    } catch (const CMapException& e) {
        ShowMessage(e.GetText(), EZyrMessage::Warning);
        return false;
    }
    const long kind = MapObjKindOf(file.GetShapeType());
    if (kind < 0) {
        ShowMessage(QStringLiteral("Soubor: '") + ZyrQuotedValue(m_strFileName) +
                        QStringLiteral("' obsahuje formát, který není pro import podporovaný !"),
                    EZyrMessage::Warning);
        return false;
    }

    // The wizard comes after the file has been opened and its type accepted, so the user isn't
    // asked to choose an object for a file that can't be imported.
    CTrWizMapShp wizard(this);
    wizard.SetObjectKind(kind);
    if (!wizard.Execute())
        return false;
    const QString name = wizard.GetObjectName();
    if (name.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen název mapového objektu !"));

    CShpVertexWriter& writer = *m_pWriter;
    // The writer is set up for a new object first; for an existing one ContinueObject then points
    // it at that object's key.
    writer.SetNewObject(name, kind);
    // A new object has no rows to replace or continue: its key is the pseudo-null.
    if (!wizard.IsNewObject()) {
        const long nShp = wizard.GetExistingShp();
        // Without overwriting, the existing parts stay and the new ones join them. The deletion is
        // given this transaction, so it belongs to the same unit of work as the writing.
        if (wizard.IsOverwrite()) {
            CTrDelShpObj clear(nShp, this);
            if (!clear.Execute()) {
                ShowMessage(QStringLiteral("Souřadnice se nepodařilo odstranit ! ") + clear.GetErrorText(),
                            EZyrMessage::Plain);
                return false;
            }
        }
        writer.ContinueObject(nShp);
    }

    const std::unique_ptr<CZyrProgressCallback> progress =
        m_progressFactory ? m_progressFactory() : CreateProgressWindow(m_pOwner);
    if (!progress)
        return false;
    const int shapes = file.GetRecordCount();
    // The bar moves by one for each shape, whatever its size: with 3 shapes the range is 0 to 3
    // and the text runs from (1/3) to (3/3).
    progress->SetRange(0, shapes);
    progress->SetStep(1);
    progress->SetText(kProgressText);
    std::vector<std::vector<MapPoint>> parts;
    for (int i = 0; i < shapes; ++i) {
        const QString shapeText = kProgressText + QStringLiteral("(%1/%2)").arg(i + 1).arg(shapes);
        progress->SetText(shapeText);
        // The vector is reused for all shapes and emptied here, so that no part of the previous
        // shape is written again.
        parts.clear();
        try {
            file.ReadShapeRecord(i, parts);
        } catch (const CMapException& e) {
            // Unlike a failed opening, a failed read may come after points have been written, so
            // it is thrown instead of only shown.
            ZyrThrowDbError(e.GetText());
        }
        for (const std::vector<MapPoint>& part : parts) {
            // Each part is announced before its points, and the point index starts again at 0:
            // rings of 5 and 4 points are written as 0 to 4 and 0 to 3.
            writer.NextPart();
            const int points = int(part.size());
            for (int k = 0; k < points; ++k) {
                // A part of 10 points shows only the shape counter, one of 11 also counts its
                // points.
                if (points > kLongPart)
                    progress->SetText(shapeText + QStringLiteral(" // (%1/%2)").arg(k + 1).arg(points));
                if (!writer.Write(part[k].x, part[k].y, k))
                    ZyrThrowShownError();
                // Cancel is checked after every point, so that even a single very large shape can
                // be interrupted.
                if (progress->TakeCancel())
                    ZyrThrowUserAbort();
            }
        }
        progress->StepIt();
    }
    // The key is taken from the writer, which knows it for a new object as well as for an existing
    // one.
    if (!CRsShp::MarkCoordinates(GetDatabase(), writer.m_nShp, true))
        return false;
    SetResultText(ZyrUiString(kStrImportShpDone));
    return true;
}

void CTrImportShpData::Cleanup()
{
    // A commit that fails after the work shows its own error instead of the success.
    if (!GetErrorText().isEmpty())
        SetResultText(QString());
}
