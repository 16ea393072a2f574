/*
 * Describes the controls for entering a new track as a list of declarations that a form can place
 * on a tab and in a group of its choice. The input fields are bound to columns of InfraKolejeNove,
 * while the button and the list place have no column.
 */
#include "registers/railway/view/InfraTrackEntry.h"

#include "framework/ui/ZyrRadio.h"
#include "product/entity/FixedTextCb.h"
#include "registers/railway/view/RailwayControlIds.h"

namespace {

// Creates the second radio button of the track kind and ignores the declaration. That button has
// no column: KodKoleje is named once, on the first button, for the pair. No parent is passed, so
// the caller has to take over the widget.
QWidget* TrackKindMember(const CZyrControlDecl&)
{
    return new CZyrRadio;
}

} // namespace

std::vector<CZyrControlDecl> QelInfraTrackControls(int tab, int group)
{
    // The caller's tab and group are copied into every entry. An entry with .row names the control
    // whose row it shares: both kDelkaUzitna and kDelkaLoznePrace name kDelkaStavebni, which puts
    // the three lengths side by side. The designated initializers must keep the order in which
    // CZyrControlDecl declares its members, or the code does not compile.
    return {
        {.id = kPorKoleje,
         .field = ZyrEditField,
         .column = "InfraKolejeNove.PorKoleje",
         .label = "Číslo koleje:",
         .group = group,
         .tab = tab},
        {.id = kNovaKolej,
         .field = ZyrCommandButtonField,
         .label = "Nová kolej",
         .group = group,
         .tab = tab,
         .row = kPorKoleje},
        {.id = kKolejDopravni,
         .field = ZyrFieldOf<CZyrRadio>,
         .column = "InfraKolejeNove.KodKoleje",
         .label = "Dopravní",
         .group = group,
         .tab = tab},
        {.id = kKolejManipulacni,
         .field = TrackKindMember,
         .label = "Manipulační",
         .group = group,
         .tab = tab,
         .row = kKolejDopravni},
        {.id = kZacKoleje,
         .field = ZyrEditField,
         .column = "InfraKolejeNove.ZacKoleje",
         .label = "Poloha začátku [km]:",
         .group = group,
         .tab = tab},
        {.id = kKonKoleje,
         .field = ZyrEditField,
         .column = "InfraKolejeNove.KonKoleje",
         .label = "Poloha konce [km]:",
         .group = group,
         .tab = tab,
         .row = kZacKoleje},
        {.id = kDelkaStavebni,
         .field = ZyrLongField,
         .column = "InfraKolejeNove.DelkaStavebni",
         .label = "Stavební délka [m]:",
         .group = group,
         .tab = tab},
        {.id = kDelkaUzitna,
         .field = ZyrLongField,
         .column = "InfraKolejeNove.DelkaUzitna",
         .label = "Užitná délka [m]:",
         .group = group,
         .tab = tab,
         .row = kDelkaStavebni},
        {.id = kDelkaLoznePrace,
         .field = ZyrLongField,
         .column = "InfraKolejeNove.DelkaLoznePrace",
         .label = "Délka pro ložné práce [m]:",
         .group = group,
         .tab = tab,
         .row = kDelkaStavebni},
        {.id = kNapSoustava,
         .field = QelField<QF::NapSoustava>,
         .column = "InfraKolejeNove.NapSoustava",
         .label = "Napájecí soustava:",
         .group = group,
         .tab = tab},
        {.id = kPoznKoleje,
         .field = ZyrEditField,
         .column = "InfraKolejeNove.Pozn",
         .label = "Poznámka ke koleji:",
         .group = group,
         .tab = tab,
         .resize = EZyrResize::Right},
        {.id = kKolejeList, .field = ZyrListPlaceField, .group = group, .tab = tab},
    };
}
