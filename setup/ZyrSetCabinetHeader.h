#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The folder numbers of a cabinet's file entries, in their order, as its header stores them: they
// alone tell which files continue from the previous cabinet or into the next one.
namespace ZyrSetCabinetHeader {

constexpr uint16_t kContinuedFromPrevious = 0xfffd;
constexpr uint16_t kContinuedToNext = 0xfffe;
constexpr uint16_t kContinuedBoth = 0xffff;

// None when the file is no cabinet or its header is cut short.
std::optional<std::vector<uint16_t>> ReadFolderIndexes(const QString& path);

inline bool ContinuesFromPrevious(uint16_t folder)
{
    return folder == kContinuedFromPrevious || folder == kContinuedBoth;
}
inline bool ContinuesToNext(uint16_t folder)
{
    return folder == kContinuedToNext || folder == kContinuedBoth;
}

} // namespace ZyrSetCabinetHeader
