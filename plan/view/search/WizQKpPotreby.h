#pragma once

#include "query/view/pages/WizQPage.h"

// The controls of the needs, stocks and service-needs pages.
namespace WizQPotrebyIds {
inline constexpr int kTypProstr = 7415;
inline constexpr int kNazProstr = 7355;
inline constexpr int kPickProstr = 7705;
inline constexpr int kTypSluzby = 7420;
inline constexpr int kNazSluzby = 7379;
inline constexpr int kPickSluzby = 7714;
inline constexpr int kNazOrgDod = 7173;
inline constexpr int kPickOrgDod = 7673;
} // namespace WizQPotrebyIds

// The needs of material means of processors' plans.
class CWizQKpPotreby : public CWizQPage
{
public:
    CWizQKpPotreby();

protected:
    // The stocks page: the same criteria with its own dialog, header and list.
    explicit CWizQKpPotreby(const SWizQPageDecl& decl);
};

// The stocks of material means: the needs page with another list.
class CWizQKpZasoby : public CWizQKpPotreby
{
public:
    CWizQKpZasoby();
};

// The needs of services of processors' plans.
class CWizQKpSluzbyStav : public CWizQPage
{
public:
    CWizQKpSluzbyStav();
};
