#pragma once

#include <QString>
#include <array>
#include <utility>

// Names of the OOXML word-processing package and the office program's values in it.
namespace ZyrOfficeXml {

inline const QString kWordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
inline const QString kRelNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString kPackageRelationships =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
inline const QString kContentTypes = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
inline const QString kPictureUri = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

inline constexpr std::array<std::pair<const char*, const char*>, 5> kNamespaces{{
    {"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
}};

inline constexpr std::array<std::pair<const char*, const char*>, 6> kDefaultTypes{{
    {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
    {"xml", "application/xml"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"png", "image/png"},
    {"bmp", "image/bmp"},
}};

#define ZYR_OOXML_REL(name) QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/" name)
inline const QString kRelOfficeDocument = ZYR_OOXML_REL("officeDocument");
inline const QString kRelStyles = ZYR_OOXML_REL("styles");
inline const QString kRelSettings = ZYR_OOXML_REL("settings");
inline const QString kRelNumbering = ZYR_OOXML_REL("numbering");
inline const QString kRelHeader = ZYR_OOXML_REL("header");
inline const QString kRelFooter = ZYR_OOXML_REL("footer");
inline const QString kRelImage = ZYR_OOXML_REL("image");
inline const QString kRelHyperlink = ZYR_OOXML_REL("hyperlink");
#undef ZYR_OOXML_REL

#define ZYR_OOXML_TYPE(name)                                                                                           \
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml." name "+xml")
inline const QString kTypeDocument = ZYR_OOXML_TYPE("document.main");
inline const QString kTypeTemplate = ZYR_OOXML_TYPE("template.main");
inline const QString kTypeStyles = ZYR_OOXML_TYPE("styles");
inline const QString kTypeSettings = ZYR_OOXML_TYPE("settings");
inline const QString kTypeNumbering = ZYR_OOXML_TYPE("numbering");
inline const QString kTypeHeader = ZYR_OOXML_TYPE("header");
inline const QString kTypeFooter = ZYR_OOXML_TYPE("footer");
#undef ZYR_OOXML_TYPE

// Paragraph alignment 0-3 and its name in the file ("left", "center", "right", "both").
QString AlignmentName(int alignment);
int AlignmentOfName(const QString& name);
// Underline kind of the office program and its name in the file.
QString UnderlineName(int underline);
int UnderlineOfName(const QString& name);
// The office program's colour index as an RGB hex text, empty for automatic; and back (0 for
// none of the table's colours).
QString ColorOfIndex(int index);
int IndexOfColor(const QString& hex);
// The highlight colour index and the file's name of it, empty for none; and back.
QString HighlightOfIndex(int index);
int IndexOfHighlight(const QString& name);

} // namespace ZyrOfficeXml
