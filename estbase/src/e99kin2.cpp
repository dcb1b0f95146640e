// The section tests of the child whose debug lines carry this file's name.
#include "estbase/src/e99kind.h"

namespace {

// The sixteen periods of the childcare section, in the order they are tested and written.
constexpr PtDate EST99Kind::*kKinderbetreuungZeiten[] = {
    &EST99Kind::m_KndBetGemeinsamerHaushVon,      &EST99Kind::m_KndBetGemeinsamerHaushBis,
    &EST99Kind::m_KndBetErwerbstaetigVon,         &EST99Kind::m_KndBetErwerbstaetigBis,
    &EST99Kind::m_KndBetBehindertVon,             &EST99Kind::m_KndBetBehindertBis,
    &EST99Kind::m_KndBetKrankVon,                 &EST99Kind::m_KndBetKrankBis,
    &EST99Kind::m_KndBetEhegatteErwerbstaetigVon, &EST99Kind::m_KndBetEhegatteErwerbstaetigBis,
    &EST99Kind::m_KndBetEhegatteBehindertVon,     &EST99Kind::m_KndBetEhegatteBehindertBis,
    &EST99Kind::m_KndBetEhegatteKrankVon,         &EST99Kind::m_KndBetEhegatteKrankBis,
    &EST99Kind::m_KndBetZumHaushaltVon,           &EST99Kind::m_KndBetZumHaushaltBis,
};

}  // namespace

// Returns 0 only when the child is unmarried and has no training period, no away address and no
// away period. Marriage alone therefore counts as an entry. Dates go through IsEntered, so a
// default date, or one with year 1999 and month and day 0, counts as empty.
unsigned short EST99Kind::KindHasAusbildungsfreibetrag() {
    if (!m_bVerheiratet && !IsEntered(m_AufwandBAVon) && !IsEntered(m_AufwandBABis) &&
        m_AuswaertigAnschriftKind.Len() == 0 && !IsEntered(m_AuswaertigVon) && !IsEntered(m_AuswaertigBis))
        return 0;
    // The values are written only when KindDebugLine returns a stream, that is when the task's
    // debug level is above 0. The result 1 does not depend on it.
    if (TWinDebOut* out = KindDebugLine(kE99Kin2Source, 35, "ABFB"))
        *out << m_bVerheiratet << KindDebugDate(m_AufwandBAVon) << KindDebugDate(m_AufwandBABis)
             << m_AuswaertigAnschriftKind << KindDebugDate(m_AuswaertigVon) << KindDebugDate(m_AuswaertigBis) << "\n";
    return 1;
}

unsigned short EST99Kind::KindHasKinderbetreuungskosten() {
    bool entry = false;
    // Walks all sixteen period bounds of kKinderbetreuungZeiten. Once a date is found, the ||
    // stops further IsEntered calls.
    for (auto date : kKinderbetreuungZeiten) entry = entry || IsEntered(this->*date);
    // Besides the periods, each of these counts as an entry on its own: the lump-sum flag, a
    // non-zero expense, an expense kind text, either bound of the services period, and a non-zero
    // tax-free employer refund.
    entry = entry || m_KndBetPauschbetrag || m_KndBetAufwendungen != 0 || m_KndBetAufwendungenArt.Len() != 0 ||
            IsEntered(m_KndBetDienstleistungenVon) || IsEntered(m_KndBetDienstleistungenBis) ||
            m_KndBetStFreiAGErsatz != 0;
    if (!entry) return 0;
    // The debug line lists the sixteen periods in table order and then the other values in the
    // order tested above.
    if (TWinDebOut* out = KindDebugLine(kE99Kin2Source, 104, "Kinderbetreuungskosten")) {
        for (auto date : kKinderbetreuungZeiten) *out << KindDebugDate(this->*date);
        *out << m_KndBetPauschbetrag << m_KndBetAufwendungen << m_KndBetAufwendungenArt
             << KindDebugDate(m_KndBetDienstleistungenVon) << KindDebugDate(m_KndBetDienstleistungenBis)
             << m_KndBetStFreiAGErsatz << "\n";
    }
    return 1;
}
