// Training allowance and childcare costs of a child for 1999.
#include "estbase/src/e99kind.h"

#include "brunmo/betrag.h"

#include <algorithm>

namespace {

constexpr int kJahr = 1999;

bool InMonths(int month, const PtDate& from, const PtDate& to) { return from.month <= month && month <= to.month; }

// The month of a period bound; a month outside 1 to 12, as hosts and files may keep, is no
// date, so that a period never holds more than the twelve months of the year.
int PeriodMonth(const PtDate& date) { return date.month >= 1 && date.month <= 12 ? date.month : 0; }

}  // namespace

// --- training allowance

void EST99Kind::CalcHoechstbetragABFB() {
    m_HoechstbetragABFB = 0;
    m_AnrechnungsfreierBetragABFB = 0;
    // Thirds of the amounts: all three at home, as entered for a child abroad.
    const double thirds = m_Staat.Len() == 0 ? 3 : m_AnsatzBeiAusland;
    const PtDate pseudo = GetPseudo99(m_Geburtstag);
    const int age = kJahr - pseudo.year;

    // End of the age limit of 27, pushed back by the months of service.
    const int service = m_ZiviAnzahlMonate;
    int endYear = pseudo.year + service / 12;
    int endMonth = pseudo.month + (service - 12 * (service / 12));
    if (endMonth > 12) {
        endMonth -= 12;
        endYear += 1;
    }

    int minorAway = 0, adultAway = 0, adultHome = 0;
    const int first = PeriodMonth(m_AufwandBAVon);
    const int last = PeriodMonth(m_AufwandBABis);
    const int awayFrom = PeriodMonth(m_AuswaertigVon);
    const int awayTo = PeriodMonth(m_AuswaertigBis);
    if (first != 0 && last != 0 && first <= last) {
        for (int m = first; m <= last; ++m) {
            const bool away = awayFrom <= m && m <= awayTo;
            const bool minor = age < 18 || (age == 18 && m < pseudo.month);
            if (age > 18 && !m_bBehindert && (kJahr - endYear > 27 || (kJahr - endYear == 27 && m > endMonth)))
                break;  // past the age limit: this month and every later one count nothing
            if (away && minor)
                ++minorAway;
            else if (away)
                ++adultAway;
            else if (!minor)
                ++adultHome;
        }
    }
    m_HoechstbetragABFB =
        adultAway * (thirds * 1400) / 12 + minorAway * (thirds * 600) / 12 + adultHome * (thirds * 800) / 12;
    // The free part follows the entered months as they stand, also where none counted.
    if (m_AnsatzKinderFreibetrag != 0) m_AnrechnungsfreierBetragABFB = (last - first + 1) * 3600.0 * thirds / 36.0;
}

void EST99Kind::CalculateABFB() {
    CalcHoechstbetragABFB();
    double allowance = m_HoechstbetragABFB;
    m_AnzurechnendeEinkuenfteABFB = 0;
    if (m_pobjEST99EinnahmenABFBInnerhZeitraum && m_pobjEST99EinnahmenABFBAusserhZeitraum) {
        CalcEinnahmenDritter(1);
        const EST99EinnahmenDritter& inner = *m_pobjEST99EinnahmenABFBInnerhZeitraum;
        m_AnzurechnendeEinkuenfteABFB = std::max(0.0, inner.m_SummeEinkuenfte - m_AnrechnungsfreierBetragABFB);
        // Training grants reduce the allowance in full.
        allowance = m_HoechstbetragABFB - m_AnzurechnendeEinkuenfteABFB - inner.m_SummeOeffentlMittel;
    }
    m_ABFBVorAnteil = std::max(0.0, allowance);
    m_ABFBAutomatisch = CTBetrag(m_ABFBVorAnteil * m_ABFBAnzusetzenMit / 100.0).dAufRunden(0);
}

// --- childcare costs

void EST99Kind::CalculateKinderbetreuungskosten(unsigned short hoechstbetrag4000) {
    int services = 0, shared = 0, household = 0, sharedHousehold = 0;
    // Only a child born after 1982 (by its pseudo birth date) is cared for.
    const bool young = GetPseudo99(m_Geburtstag).year >= 1983;
    for (int m = 1; m <= 12; ++m) {
        if (!InMonths(m, m_KndBetDienstleistungenVon, m_KndBetDienstleistungenBis) || !young) continue;
        ++services;
        const bool inHousehold = InMonths(m, m_KndBetZumHaushaltVon, m_KndBetZumHaushaltBis);
        if (InMonths(m, m_KndBetGemeinsamerHaushVon, m_KndBetGemeinsamerHaushBis)) {
            ++shared;
            if (inHousehold) ++sharedHousehold;
        }
        if (inHousehold) ++household;
    }
    const double cap = hoechstbetrag4000 ? 4000.0 : 2000.0;
    // Months in the household outside a shared household; a shared household counts by itself.
    const int alone = household - sharedHousehold;
    m_KndBetPauschBetragHoehe = services == 0 ? 0.0 : alone * 480.0 / 12.0 + shared * 240.0 / 12.0;
    const double capSum = alone * cap / 12.0 + shared * cap / 24.0;
    m_KndBetAufwendungenBeruecksichtigt =
        std::max(m_KndBetPauschBetragHoehe, std::min(m_KndBetAufwendungen, capSum));
}
