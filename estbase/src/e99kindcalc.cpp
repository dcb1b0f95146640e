// Child allowance, child benefit and the own-income sums of a child for 1999. Their debug
// lines carry the name of the child's first source, e99kind.
#include "base/EST99Stamm.h"
#include "estbase/src/e99kind.h"

#include "brunmo/betrag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr int kJahr = 1999;
constexpr double kGrenzeEinkuenfte = 13020.0;

// A date whose year comes from arithmetic on host counts; years beyond the date's range are
// held at its ends so that the comparisons keep their order.
PtDate MakeDate(int year, int month, int day) {
    constexpr int lo = std::numeric_limits<int16_t>::min();
    constexpr int hi = std::numeric_limits<int16_t>::max();
    return PtDate(static_cast<int16_t>(std::clamp(year, lo, hi)), static_cast<uint8_t>(month),
                  static_cast<uint8_t>(day));
}

// The child is born by the end of month `to` of the year: before the year starts, or in it
// up to that month.
bool GeborenBis(const EST99Kind& k, int to) {
    return k.m_Geburtstag <= PtDate(kJahr, 1, 1) || (k.m_Geburtstag.year <= kJahr && k.m_Geburtstag.month <= to);
}

// Whether an adult child still counts in the months from..to: age with the extensions by
// service, the training period and the own income against the limit. The child allowance
// and the child benefit share it; they differ in the limit and the debug lines.
bool VolljaehrigBeruecksichtigt(const EST99Kind& k, int from, int to, double limit, int line21, int line27) {
    const int last = PtDate::DaysInMonth(kJahr, to);

    PtDate start = k.m_Weiterbildung1Von;
    PtDate end = k.m_Weiterbildung1Bis;
    if (k.m_bBerufsausbildung || k.m_bAusbildungsunterbrechnung || k.m_bAusbildungsplatz || k.m_bFreiwilligesJahr ||
        k.m_bArbeitslos) {
        if (start.IsEmpty()) start = PtDate(kJahr, 1, 1);
        if (end.IsEmpty()) end = PtDate(kJahr, 12, 31);
    }

    // Months of service push the age limits back.
    int years = k.m_ZiviAnzahlMonate / 12;
    const int rest = k.m_ZiviAnzahlMonate - 12 * years;
    int month = from - rest;
    if (month < 1) {
        month += 12;
        years += 1;
    }
    const PtDate b21 = MakeDate(1978 - years, month, 1);
    const PtDate b27 = MakeDate(1972 - years, month, 1);
    if (TWinDebOut* out = KindDebugLine(kE99KindSource, line21, "ZiviVerl21: ")) *out << KindDebugDate(b21) << "\n";
    if (TWinDebOut* out = KindDebugLine(kE99KindSource, line27, "ZiviVerl27: ")) *out << KindDebugDate(b27) << "\n";

    const PtDate& born = k.m_Geburtstag;
    const bool age = born > PtDate(1972, from, 1) ||
                     (born < PtDate(1978, to, last) && born > b21 && k.m_bArbeitslos21Jahre) ||
                     (born < PtDate(1972, to, last) && born > b27 && k.m_bBerufsausbildung27Jahre);
    if (!age) return false;
    if (!(start <= PtDate(kJahr, to, last) && end >= PtDate(kJahr, from, 1))) return false;

    const EST99EinnahmenDritter* inner = k.m_pobjEST99EinnahmenDritterInnerhZeitraum;
    if (!inner) return true;
    // The limit must lie above the income; an income equal to it but for the noise of its sum
    // is too high, however its parts were split.
    const double income = inner->m_SummeOeffentlMittel + inner->m_SummeEinkuenfte;
    return limit > income && !CTBetrag(income).bGleich(limit);
}

// The own-income pair of the training allowance, or of the child allowance: inner, outer.
std::pair<EST99EinnahmenDritter*, EST99EinnahmenDritter*> Paar(EST99Kind& k, bool abfb) {
    if (abfb) return {k.m_pobjEST99EinnahmenABFBInnerhZeitraum, k.m_pobjEST99EinnahmenABFBAusserhZeitraum};
    return {k.m_pobjEST99EinnahmenDritterInnerhZeitraum, k.m_pobjEST99EinnahmenDritterAusserhZeitraum};
}

}  // namespace

PtDate GetPseudo99(PtDate const& birth) {
    if (birth.day != 1 || birth.month < 1 || birth.month > 12) return birth;
    if (birth.month == 1) return PtDate(static_cast<int16_t>(birth.year - 1), 12, 31);
    return PtDate(birth.year, static_cast<uint8_t>(birth.month - 1), 20);
}

// --- own-income sums

void EST99Kind::CalcEinnahmenDritter(int abfb) {
    auto [inner, outer] = Paar(*this, abfb);
    if (!inner || !outer) return;
    EST99EinnahmenDritter& i = *inner;
    EST99EinnahmenDritter& o = *outer;

    // Pension allowance: the inner record first, the outer one gets what is left of the cap.
    i.m_Versorgungsfreibetrag = std::min(i.m_VersorgungsBezuege * 40 / 100, 6000.0);
    o.m_Versorgungsfreibetrag =
        std::min({o.m_VersorgungsBezuege * 40 / 100, 6000.0 - i.m_Versorgungsfreibetrag, o.m_VersorgungsBezuege});

    CalcEinnahmenDritterWKoNichtSelbst(static_cast<unsigned short>(abfb != 0));

    // Work expenses on annuities: the entered amounts from 200 on, else the lump, at most the
    // receipts of both together. Only records with receipts above 0 share it, by those
    // receipts: a negative share would raise the income, and none exceeds its own receipts,
    // not even by the last digit of the proportion. Receipts that are not a number count
    // nowhere, so that the other record's share stays within its own. Entered amounts that
    // make 200 but for noise make 200.
    const double entered = i.m_AndereEinkWKO + o.m_AndereEinkWKO;
    if (entered >= 200 || CTBetrag(entered).bGleich(200)) {
        i.m_WKOEinkBez2 = i.m_AndereEinkWKO;
        o.m_WKOEinkBez2 = o.m_AndereEinkWKO;
    } else {
        auto number = [](double r) { return std::isnan(r) ? 0.0 : r; };
        const double rI = number(i.m_RentenUndSonstigeBezuege);
        const double rO = number(o.m_RentenUndSonstigeBezuege);
        const double renten = rI + rO;
        const double pauschale = std::min(200.0, renten);
        const double plusI = std::max(0.0, rI);
        const double plusO = std::max(0.0, rO);
        const double shareI = renten <= 0 ? 0.0 : std::min(plusI / (plusI + plusO) * pauschale, plusI);
        i.m_WKOEinkBez2 = shareI;
        o.m_WKOEinkBez2 = renten <= 0 ? 0.0 : std::min(pauschale - shareI, plusO);
    }

    // Cost lump of 360, shared by receipts and training grants on both sides.
    const double hI = std::max(0.0, i.m_RentenUndSonstigeBezuege - i.m_WKOEinkBez2 + i.m_AndereBezuege);
    const double hO = std::max(0.0, o.m_RentenUndSonstigeBezuege - o.m_WKOEinkBez2 + o.m_AndereBezuege);
    const double aI = i.m_Ausbildungshilfe;
    const double aO = o.m_Ausbildungshilfe;
    const double total = hO + hI + aI + aO;
    auto lump = [total](double base) { return std::min(total == 0 ? 0.0 : base / total * 360, base); };
    i.m_UnkostenPauschale = lump(hI);
    o.m_UnkostenPauschale = lump(hO);
    i.m_UnkostenPauschale2 = lump(aI);
    o.m_UnkostenPauschale2 = lump(aO);

    for (EST99EinnahmenDritter* r : {inner, outer}) {
        r->m_Einkuenfte = r->m_BruttoAL + r->m_VersorgungsBezuege - r->m_Versorgungsfreibetrag - r->m_WKO2;
        r->m_SummeEinkuenfte = r->m_Einkuenfte + r->m_AndereEink + r->m_RentenUndSonstigeBezuege + r->m_AndereBezuege +
                               r->m_Kapitalertraege - r->m_WKOEinkBez2 - r->m_UnkostenPauschale;
        r->m_SummeOeffentlMittel = r->m_Ausbildungshilfe - r->m_UnkostenPauschale2;
    }
}

unsigned short EST99Kind::CalcEinnahmenDritterWKoNichtSelbst(unsigned short abfb) {
    auto [inner, outer] = Paar(*this, abfb);
    const PtDate& start = abfb ? m_AufwandBAVon : m_Weiterbildung1Von;
    const PtDate& end = abfb ? m_AufwandBABis : m_Weiterbildung1Bis;
    if (!inner || !outer) return 0;
    EST99EinnahmenDritter& i = *inner;
    EST99EinnahmenDritter& o = *outer;

    const double xI = i.m_VersorgungsBezuege + i.m_BruttoAL - i.m_Versorgungsfreibetrag;
    const double xO = o.m_VersorgungsBezuege + o.m_BruttoAL - o.m_Versorgungsfreibetrag;

    // Months of the period; the child-allowance period is clipped to the year, the period of
    // training costs is taken by its months alone.
    int months = -1;
    if (start.IsDate() && end.IsDate()) {
        int from = start.month;
        int to = end.month;
        bool open = true;
        if (!abfb) {
            open = !(end.year < kJahr || start.year > kJahr);
            if (start.year < kJahr) from = 1;
            if (end.year > kJahr) to = 12;
        }
        if (open && to - from + 1 > 0) months = to - from + 1;
    }
    if (xO == 0 && xI != 0) months = 12;
    if (xO != 0 && xI == 0) months = 0;
    const unsigned short result = months >= 0;

    o.m_WKO2 = 0;
    if (xO == 0) {
        const double w = i.m_Werbungskosten;
        i.m_WKO2 = w > 2000 ? w : std::min(2000.0, xI);
        return result;
    }
    // Entered amounts replace the lump only above it: together equal to it but for noise
    // they are not.
    const double entered = i.m_Werbungskosten + o.m_Werbungskosten;
    if (entered > 2000 && !CTBetrag(entered).bGleich(2000)) {
        i.m_WKO2 = i.m_Werbungskosten;
        o.m_WKO2 = o.m_Werbungskosten;
        return result;
    }
    double share = 0;
    if (xO + xI != 0) share = months >= 0 ? months / 12.0 * 2000 : xI * 2000 / (xO + xI);
    o.m_WKO2 = std::min(2000 - share, xO);
    i.m_WKO2 = std::min(share, xI);
    return result;
}

// --- child allowance

double EST99Kind::AufteilungNachKindschaftsverhaeltnissen(EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va, int from,
                                                          int to) {
    // Child relationship to another person, as months.
    int os = m_KindschWPersVon.month;
    int oe = m_KindschWPersErloschenAm.year == kJahr && m_KindschWPersErloschenAm.month != 0
                 ? m_KindschWPersErloschenAm.month
                 : m_KindschWPersBis.month;
    if (m_KindschWPersAdresse.Len() != 0) {
        if (os == 0) os = 1;
        if (oe == 0) oe = 12;
    }
    if (m_KindschWPersErloschen) os = oe = 0;

    // The other parent abroad, as months.
    int fs = m_KindFreibetragAuslandVon.month;
    int fe = m_KindFreibetragAuslandBis.month;
    if (m_KindFreibetragAusland) {
        if (fs == 0) fs = 1;
        if (fe == 0) fe = 12;
    }

    if (!(art == 3 && va != 2)) {
        auto related = [](int code) { return code >= 1 && code <= 3; };
        if (!related(m_KindschaftsVerhStpfl) && !related(m_KindschaftsVerhEhegatte)) return 100.0;
    }

    double share = 100.0;
    if (os <= to && from <= oe) {
        share = 50.0;
        if (m_KindFreibetragWeniger75vH || (fs <= to && from <= fe)) share = 100.0;
    }
    if (m_KindFreibetragUebertragung) share = 0.0;
    if (m_KindFreibetragAnderer) share = 100.0;
    return share;
}

double EST99Kind::GetGrenzeEinkuenfteFuerKFB() {
    const PtDate pseudo = GetPseudo99(m_Geburtstag);
    const int age = kJahr - pseudo.year;
    const PtDate& start = m_Weiterbildung1Von;
    const PtDate& end = m_Weiterbildung1Bis;
    const bool training =
        start.IsDate() && end.IsDate() && start <= end && start.year <= kJahr && end.year >= kJahr;
    if (age < 18 || !training) return kGrenzeEinkuenfte;

    const int first = age == 18 ? pseudo.month + 1 : 1;
    const int from = std::max(first, start.year == kJahr ? int(start.month) : 0);
    const int to = std::min(end.year == kJahr ? int(end.month) : 12, 12);
    const int months = std::max(to - from + 1, 0);
    return months * kGrenzeEinkuenfte / 12.0;
}

double EST99Kind::GetKinderFreibetrag(EST99Stamm* stamm, EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va,
                                      unsigned short jahresModus, double& flaggedSum, unsigned short* monthFlags) {
    flaggedSum = 0;
    double total = 0;
    if (!stamm) return 0;
    const double unit = stamm->m_KinderFB;
    const double limit = GetGrenzeEinkuenfteFuerKFB();

    int iv = m_InlandVon.month, ib = m_InlandBis.month;
    const int av = m_AuslandVon.month, ab = m_AuslandBis.month;
    if (av == 0 && ab == 0) {
        if (iv == 0) iv = 1;
        if (ib == 0) ib = 12;
    }

    const int passes = jahresModus ? 1 : 12;
    for (int pass = 1; pass <= passes; ++pass) {
        const int from = pass;
        const int to = jahresModus ? 12 : pass;
        const bool domestic = iv <= to && from <= ib;
        const bool foreign = av <= to && from <= ab;
        if (!domestic && !foreign) continue;

        // The share is written before the child is tested at all.
        const double share = AufteilungNachKindschaftsverhaeltnissen(art, va, from, to);
        double factor = 0.0;
        if (share >= 100) {
            m_AnsatzKinderFreibetrag = 2;
            factor = 1.0;
        } else if (share > 0) {
            m_AnsatzKinderFreibetrag = 1;
            factor = 0.5;
        } else {
            m_AnsatzKinderFreibetrag = 0;
        }
        const double amount = domestic ? factor * unit : factor * unit * m_AnsatzBeiAusland / 3.0;

        const bool minor = m_Geburtstag > PtDate(1981, from, 1) || m_bBehindert;
        const bool eligible = minor ? GeborenBis(*this, to)
                                    : VolljaehrigBeruecksichtigt(*this, from, to, limit, 620, 621);
        if (!eligible) continue;
        total += amount;
        if (!monthFlags || monthFlags[from - 1]) flaggedSum += amount;
    }
    if (jahresModus) total *= 12;
    return total;
}

double EST99Kind::GetKinderFreibetrag(EST99Stamm* stamm, EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va,
                                      unsigned short jahresModus) {
    double flaggedSum = 0;
    return GetKinderFreibetrag(stamm, art, va, jahresModus, flaggedSum, nullptr);
}

// --- child benefit

double EST99Kind::GetKindergeld(unsigned short* counters, double& firstTwoSum, unsigned short* marks,
                                EST_BERECHNUNGS_ART, EST_VERANLAGUNGS_ART) {
    unsigned short local[12] = {};
    if (!counters) counters = local;
    firstTwoSum = 0;
    double total = 0;
    for (int m = 1; m <= 12; ++m) {
        if (marks) marks[m - 1] = 0;
        // A minor counts from its month of birth on, never before it.
        const bool counts = m_Geburtstag > PtDate(1981, m, 1)
                                ? GeborenBis(*this, m)
                                : VolljaehrigBeruecksichtigt(*this, m, m, kGrenzeEinkuenfte, 786, 787);
        if (!counts) continue;
        const unsigned short k = counters[m - 1];
        if (k <= 1) {
            total += 250.0;
            firstTwoSum += 250.0;
            if (marks) marks[m - 1] = 1;
        } else if (k == 2) {
            total += 300.0;
        } else {
            total += 350.0;
        }
        counters[m - 1] = static_cast<unsigned short>(k + 1);
    }
    return KindHasKindschaftsverhaeltnis() ? total * 0.5 : total;
}
