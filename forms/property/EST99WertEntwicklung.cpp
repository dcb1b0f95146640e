/*
 * Computes one year of a depreciable asset's value development: AfA begin and end, rate, basis,
 * prior-year residual, months, the year's AfA and the residual. The rate follows the asset's
 * method: useful life for methods 1 and 2, stepped schedules for 3 and 4 chosen by an AfA case
 * derived from completion and contract dates, and a flat 2.5 % for method 5.
 * CalcEST99WertEntwicklung sets dates and rate first, then basis and prior-year residual, then
 * months, amount and residual, because each later value reads the earlier members.
 */
#include "forms/property/EST99WertEntwicklung.h"

#include "forms/property/EST99Wirtschaftsgut.h"
#include "forms/property/PropertyHelpers.h"

namespace {

// The completion date is compared with this date to choose between 2.5 % and 2 % when no useful
// life is given.
const PtDate kNutzungsdauerGrenze(1925, 1, 1);
// The completion date is tested against kFall1Ende, while contract, application and
// construction-start dates are tested against kFall1EndeVertrag, one day earlier.
const PtDate kFall1Ende(1981, 7, 30);
const PtDate kFall1EndeVertrag(1981, 7, 29);
const PtDate kFall23Beginn(1989, 3, 1);
const PtDate kFall23Ende(1995, 12, 31);

// Methods 3 and 4 use the stepped rates of GetStaffelSatz.
bool IsStaffelMethode(int methode) { return methode == 3 || methode == 4; }

// Every stepped rate is 0.0 after this year.
constexpr int kStaffelLetztesJahr = 50;

// A month outside 1 to 12, as hosts and files may keep, is no month, like 0.
bool IsMonth(int month) { return month >= 1 && month <= 12; }

// A date as it takes part in the choice of the later of two: without a real month it stands
// for its year alone, as month 0 does, and never beats a real month of that year.
PtDate Ordered(const PtDate& date) { return IsMonth(date.month) ? date : PtDate(date.year, 0, date.day); }

}  // namespace

EST99WertEntwicklung::EST99WertEntwicklung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99WertEntwicklung::EST99WertEntwicklung(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99WertEntwicklung::~EST99WertEntwicklung() { Destroy(); }

int EST99WertEntwicklung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The index counts within each kind of member; the short and the unsigned shorts share one
    // sequence from 0 to 4.
    m.Short("m_AfAMonate", 0, m_AfAMonate);
    m.UShort("m_bAusgelaufen", 1, m_bAusgelaufen);
    m.UShort("m_bBerechnet", 2, m_bBerechnet);
    m.UShort("m_bBMGManuell", 3, m_bBMGManuell);
    m.UShort("m_bAfASatzManuell", 4, m_bAfASatzManuell);
    m.Betrag("m_Restwert", 0, m_Restwert);
    m.Betrag("m_RestwertVorjahr", 1, m_RestwertVorjahr);
    m.Betrag("m_AfABetrag", 2, m_AfABetrag);
    m.Betrag("m_Bemessungsgrundlage", 3, m_Bemessungsgrundlage);
    m.Betrag("m_Zugang", 4, m_Zugang);
    m.Betrag("m_AnschaffungsKosten", 5, m_AnschaffungsKosten);
    m.Betrag("m_FesterAfABetrag", 6, m_FesterAfABetrag);
    m.Prozent("m_AnteilKuerzung", 0, m_AnteilKuerzung);
    m.Prozent("m_AnteilEigengenutzt", 1, m_AnteilEigengenutzt);
    m.Prozent("m_AfASatz", 2, m_AfASatz);
    m.Prozent("m_AbwAfASatz", 3, m_AbwAfASatz);
    m.Date("m_AfAEnde", 0, m_AfAEnde);
    m.Date("m_AfABeginn", 1, m_AfABeginn);
    m.Date("m_Jahr", 2, m_Jahr);
    return m.Result();
}

// --- building blocks

PtDate EST99WertEntwicklung::CalcAfABeginn(const EST99Wirtschaftsgut* asset) const {
    if (!asset) return PtDate();
    const PtDate& acquired = asset->m_AnschaffungsDatum;
    const PtDate& completed = asset->m_FertigstellungsDatum;
    // Takes the later of acquisition and completion and returns the date itself, not its ordered
    // copy. A tie returns the acquisition date. A date without a month loses to a real month of
    // the same year.
    return Ordered(acquired) < Ordered(completed) ? completed : acquired;
}

PtDate EST99WertEntwicklung::CalcAfAEnde(const EST99Wirtschaftsgut* asset) const {
    if (!asset) return PtDate();
    // A sale date with a year ends the AfA. Otherwise the AfA runs to 31 December of the record's
    // year.
    if (asset->m_VerkauftDatum.year != 0) return asset->m_VerkauftDatum;
    return PtDate(m_Jahr.year, 12, 31);
}

// Without a real month the begin counts from January, the end to December, so a year never
// counts more than twelve.
short EST99WertEntwicklung::CalcAfAMonate(const PtDate& begin, const PtDate& end) const {
    const short beginMonth = IsMonth(begin.month) ? begin.month : 1;
    const short endMonth = IsMonth(end.month) ? end.month : 12;
    // For example, begin May 1998 and end December 1999 give 12 · 1 + 12 − 5 + 1 = 20 months.
    return static_cast<short>(12 * static_cast<short>(end.year - begin.year) + endMonth - beginMonth + 1);
}

// The basis is cost plus additions, rounded up to a whole DM.
double EST99WertEntwicklung::CalcAfABemessungsgrundlage() const { return RoundUp(m_AnschaffungsKosten + m_Zugang); }

double EST99WertEntwicklung::CalcAfABetrag(short months) const {
    if (months <= 0) return RoundUp(0.0);
    // For example, 2 % of a basis of 100 000 over 6 months gives 1 000.
    return RoundUp(EffectiveSatz() * m_Bemessungsgrundlage / 100.0 * months / 12.0);
}

double GetAfASatz(const EST99WertEntwicklung* record) { return record ? record->EffectiveSatz() : 0.0; }

// --- rates

double GetStaffelSatz(int afaFall, int jahr) {
    struct Stufe {
        int bis;
        double satz;
    };
    // Each bis is the last year of its step, inclusive: in fall1, year 12 takes 3.5 and year 13
    // takes 2.0. Past the last bis the rate is 0.0, and a year of 0 or below takes the first rate.
    static const Stufe fall1[] = {{12, 3.5}, {32, 2.0}, {50, 1.0}};
    static const Stufe fall2[] = {{8, 5.0}, {14, 2.5}, {50, 1.25}};
    static const Stufe fall3[] = {{4, 7.0}, {10, 5.0}, {16, 2.0}, {40, 1.25}};
    auto lookup = [jahr](const auto& stufen) {
        for (const Stufe& s : stufen)
            if (jahr <= s.bis) return s.satz;
        return 0.0;
    };
    switch (afaFall) {
    case 1: return lookup(fall1);
    case 2: return lookup(fall2);
    case 3: return lookup(fall3);
    default: return 0.0;
    }
}

double EST99WertEntwicklung::CalcAfASatz(const EST99Wirtschaftsgut* asset) const {
    if (!asset) return 0.0;
    switch (asset->m_AfAMethode) {
    case 1:
    case 2: return CalcAfASatzAfAM_7ABS4(asset);
    case 3:
    case 4: return CalcAfASatzAfAM_7ABS5(asset);
    case 5: return CalcAfASatzAfAM_7B(asset);
    case 6:
    case 11:
    case 12:
    case 13: return 0.0;
    // Other methods keep the entered rate only when it is marked manual. EffectiveSatz returns the
    // deviating rate when one is set, so that rate then lands in m_AfASatz.
    default: return m_bAfASatzManuell ? EffectiveSatz() : 0.0;
    }
}

double EST99WertEntwicklung::CalcAfASatzAfAM_7ABS4(const EST99Wirtschaftsgut* asset) const {
    if (!asset) return 0.0;
    // For example, a useful life of 40 years gives 2.5 %.
    if (asset->m_Nutzungsdauer != 0) return 100.0 / static_cast<double>(asset->m_Nutzungsdauer);
    const PtDate& fertig = asset->m_FertigstellungsDatum;
    // Completion before 1 January 1925 with a valid date gives 2.5 %; a later or invalid date
    // gives 2.0 %.
    return fertig < kNutzungsdauerGrenze && fertig.IsDate() ? 2.5 : 2.0;
}

double EST99WertEntwicklung::CalcAfASatzAfAM_7ABS5(const EST99Wirtschaftsgut* asset) const {
    if (!asset) return 0.0;
    const int fall = nTestAfaFallEST99Wirtschaftsgut(asset);
    // The year number counts the completion year as 1; for example, record 1999 and completion
    // 1997 give year 3.
    const short jahr = static_cast<short>(m_Jahr.year - asset->m_FertigstellungsDatum.year + 1);
    return GetStaffelSatz(fall, jahr);
}

int EST99WertEntwicklung::nTestAfaFallEST99Wirtschaftsgut(const EST99Wirtschaftsgut* asset) const {
    if (!asset) return 0;
    const PtDate& fertig = asset->m_FertigstellungsDatum;
    // Completion before kFall1Ende is always case 1, whatever the other dates say.
    if (fertig < kFall1Ende) return 1;
    const PtDate* daten[] = {&asset->m_KaufVertrag, &asset->m_BauAntrag, &asset->m_BauBeginn};
    // In the window of 1989 to 1995 residential buildings take the steeper schedule.
    const int wohnFall = asset->m_DientWohnzwecken == 1 ? 3 : 2;
    bool keinDatum = true;
    // True only when contract, building application and construction start are all the default
    // date.
    for (const PtDate* d : daten) keinDatum = keinDatum && *d == PtDate();
    if (keinDatum) {
        // With none of the three dates, the completion date alone decides.
        if (fertig < kFall23Beginn || fertig > kFall23Ende) return 2;
        return wohnFall;
    }
    bool ab1989 = false;
    // True when any of the three dates is on or after 1 March 1989. For example, a residential
    // building completed in 1992 with a 1990 contract is case 3, unless another date lies after
    // 1995.
    for (const PtDate* d : daten) ab1989 = ab1989 || *d > kFall23Beginn || *d == kFall23Beginn;
    if (ab1989) {
        for (const PtDate* d : daten)
            if (*d > kFall23Ende) return 2;
        return wohnFall;
    }
    for (const PtDate* d : daten)
        if (*d > kFall1EndeVertrag) return 2;
    return 1;
}

// --- the yearly run

unsigned short EST99WertEntwicklung::Berechnen(EST99Wirtschaftsgut* asset, int) {
    return CalcEST99WertEntwicklung(asset);
}

unsigned short EST99WertEntwicklung::CalcEST99WertEntwicklung(const EST99Wirtschaftsgut* asset) {
    // A null asset returns 1 and leaves every member unchanged.
    if (!asset) return 1;
    const short jahr = m_Jahr.year;
    m_AfABeginn = CalcAfABeginn(asset);
    m_AfAEnde = CalcAfAEnde(asset);
    m_AfASatz = CalcAfASatz(asset);
    const int methode = asset->m_AfAMethode;
    // Methods 7, 9 and 10 keep the stored basis.
    if (methode != 7 && methode != 9 && methode != 10) m_Bemessungsgrundlage = CalcAfABemessungsgrundlage();
    // Only a zero prior-year residual is worked out, so a stored one stays.
    if (m_RestwertVorjahr == 0.0) m_RestwertVorjahr = CalcRestwertVorjahres(asset, -1.0);

    PtDate start = m_AfABeginn;
    // An AfA that began in an earlier year counts from 1 January of this year.
    if (start.year < jahr) start = PtDate(jahr, 1, 1);

    // An AfA that ended before this year is marked as run out, with every amount and the month
    // count at 0.
    if (m_AfAEnde.year < jahr) {
        m_AfAMonate = 0;
        m_bAusgelaufen = 1;
        m_AfABetrag = 0.0;
        m_RestwertVorjahr = 0.0;
        m_Restwert = 0.0;
        m_bBerechnet = 1;
        return 1;
    }
    m_bAusgelaufen = 0;
    // A sale in a later year ends the count at the end of this record's year.
    const PtDate ende = m_AfAEnde.year > jahr ? PtDate(jahr, 12, 31) : m_AfAEnde;
    m_AfAMonate = CalcAfAMonate(start, ende);
    // A stepped-rate asset takes a full year from its begin year on; only the year of the
    // sale counts its months.
    const bool vollesJahr = IsStaffelMethode(methode) && asset->m_VerkauftDatum.year != jahr && start.year == jahr;
    // For example, a method-3 asset that begins in June of this year and is not sold in it takes
    // 12 months, not 7.
    m_AfABetrag = CalcAfABetrag(vollesJahr ? 12 : m_AfAMonate);
    // After the begin year, the AfA is capped at the prior-year residual; in the begin year there
    // is no cap.
    if (m_AfABeginn.year != jahr && m_AfABetrag > m_RestwertVorjahr) m_AfABetrag = m_RestwertVorjahr;
    m_Restwert = CalcRestwert();
    m_bBerechnet = 1;
    return 1;
}

double EST99WertEntwicklung::CalcRestwert() const {
    // In the begin year the residual starts from cost, later from the prior-year residual. For
    // example, 10 000 plus 0 additions minus 2 000 AfA gives 8 000. Without a positive AfA the
    // result is 0.
    const double base = m_AfABeginn.year == m_Jahr.year ? m_AnschaffungsKosten : m_RestwertVorjahr;
    if (!(m_AfABetrag > 0.0)) return 0.0;
    double rest = base + m_Zugang - m_AfABetrag;
    if (rest < 0.0) rest = 0.0;
    return RoundUp(rest);
}

double EST99WertEntwicklung::StaffelSumme(const EST99Wirtschaftsgut* asset, int years) const {
    const int fall = nTestAfaFallEST99Wirtschaftsgut(asset);
    double sum = 0.0;
    // Rates beyond year 50 are 0.0 in every case, so further years would add nothing.
    if (years > kStaffelLetztesJahr) years = kStaffelLetztesJahr;
    // Each year is rounded up on its own before summing.
    for (int n = 1; n <= years; ++n) sum += RoundUp(GetStaffelSatz(fall, n) * m_AnschaffungsKosten / 100.0);
    return sum;
}

double EST99WertEntwicklung::CalcRestwertVorjahres(const EST99Wirtschaftsgut* asset, double given) const {
    if (!asset) return 0.0;
    // Any value other than −1.0 is taken as given, rounded up.
    if (given != -1.0) return RoundUp(given);
    PtDate begin = CalcAfABeginn(asset);
    const bool staffel = IsStaffelMethode(asset->m_AfAMethode);
    // Stepped methods count whole years from 1 January of the begin year.
    if (staffel) begin = PtDate(begin.year, 1, 1);
    // An AfA beginning in the record's year has no prior year, so the residual is 0.
    if (begin.year == m_Jahr.year) return 0.0;

    PtDate end(static_cast<int16_t>(m_Jahr.year - 1), 12, 31);
    // A sale before the record's year ends the count at the close of the sale year.
    if (asset->m_VerkauftDatum.year != 0 && asset->m_VerkauftDatum.year < m_Jahr.year)
        end = PtDate(asset->m_VerkauftDatum.year, 12, 31);
    const short months = CalcAfAMonate(begin, end);

    double bisher = 0.0;
    if (months > 0)
        bisher = staffel ? StaffelSumme(asset, months / 12)
                         : EffectiveSatz() * m_AnschaffungsKosten / 100.0 * months / 12.0;
    bisher = RoundUp(bisher);
    double rest = m_AnschaffungsKosten - bisher;
    if (rest < 0.0) rest = 0.0;
    return RoundUp(rest);
}

double CalcAfABetrag7Abs5BisVorjahr(EST99WertEntwicklung* record, EST99Wirtschaftsgut* asset, int months) {
    if (!record || !asset) return 0.0;
    // Partial years in months are dropped, so 30 months sum the rates of years 1 and 2.
    return record->StaffelSumme(asset, months / 12);
}
