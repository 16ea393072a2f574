#pragma once

#include "query/view/pages/WizQPage.h"

// The controls of the catalogue pages of means and services.
namespace WizQProstrIds {
inline constexpr int kTypProstr = 7415;
inline constexpr int kNazProstr = 7355;
inline constexpr int kUzivRozlis = 8096;
inline constexpr int kIdeNd = 6499;
inline constexpr int kNazNd = 7266;
inline constexpr int kIdeCzCpa = 8704;
inline constexpr int kNazCzCpa = 8706;
inline constexpr int kSkp = 6927;
inline constexpr int kJkpov = 6833;
inline constexpr int kJeTpkv = 6779;
inline constexpr int kNeniTpkv = 7469;
inline constexpr int kZajTech = 8806;
inline constexpr int kParProstr = 7412;
inline constexpr int kTypSluzby = 7420;
inline constexpr int kNazSluzby = 7379;
} // namespace WizQProstrIds

// The catalogue of material means: the classification, flags and an overview that also changes
// the condition.
class CWizQDzProstr : public CWizQPage
{
public:
    static constexpr long kParametry = 9;
    static constexpr long kSoupravy = 11;
    static constexpr long kKatalogNazvu = 20;

    CWizQDzProstr();
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;
};

// The catalogue of services.
class CWizQDzSluzby : public CWizQPage
{
public:
    CWizQDzSluzby();
};
