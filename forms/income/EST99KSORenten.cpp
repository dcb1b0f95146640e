/*
 * Maps one pension of Anlage KSO onto a dimension record and finds its taxable share in the master
 * data's annuity tables. CalcErtragsanteil takes the term route when the conversion date is valid
 * and the age route otherwise. Each route turns dates into whole years through BerechneLaufzeit or
 * BerechneAlter. ShareOf then looks that number up in table 0 or 1 via TableShare and CutToWhole.
 * Failures return as negative codes.
 */
#include "forms/income/EST99KSORenten.h"

#include <climits>
#include <cmath>

namespace {

// Table keys handed to the master data's lookup: 1 selects the age table, 0 the term table.
constexpr unsigned short kLeibrente = 1;        // by age at the start
constexpr unsigned short kAbgekLeibrente = 0;   // by term
// Nothing stops it before the lookup: ShareOf treats it as a term like any other, so the result
// depends on whether a row covers it.
constexpr int kLaufzeitUngueltig = 0xFFFF;      // end before start, or a date not valid

// A table percentage cut toward zero. A value that is no number reads as below zero, one
// beyond the range of int as its bound, so the cut is always defined.
int CutToWhole(double p) {
    if (std::isnan(p)) return -1;
    if (p >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (p <= static_cast<double>(INT_MIN)) return INT_MIN;
    // The cast cuts toward zero, so 27.9 gives 27 and -0.5 gives 0, which ShareOf then accepts as
    // a share.
    return static_cast<int>(p);
}

// The cut percentage of the first row covering the years; false when there is none.
bool TableShare(EST99Stamm* stamm, int years, unsigned short table, int& percent) {
    if (!stamm) return false;
    EST99SErtragsanteil* row = nullptr;
    if (stamm->GetErtragsanteil(row, years, table) != 0 || !row) return false;
    percent = CutToWhole(row->m_Ertragsanteil);
    return true;
}

// 0 with the share, -2 when no row covers the years or its share is below zero.
int ShareOf(EST99Stamm* stamm, int years, unsigned short table, double& out) {
    int p = 0;
    // A share that is no number arrives as -1 and fails; out is written only on success.
    if (!TableShare(stamm, years, table, p) || p < 0) return -2;
    out = static_cast<double>(p);
    return 0;
}

bool IsFirstOfJanuary(const PtDate& d) { return d.month == 1 && d.day == 1; }
bool IsLastOfDecember(const PtDate& d) { return d.month == 12 && d.day == 31; }

}  // namespace

EST99KSORenten::EST99KSORenten(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99KSORenten::EST99KSORenten(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99KSORenten::~EST99KSORenten() { Destroy(); }

int EST99KSORenten::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_RenteAus", 0, m_RenteAus);
    m.UShort("m_nachzahlungbeguenst34_3", 1, m_nachzahlungbeguenst34_3);
    m.UShort("m_fEAnteilManuell", 2, m_fEAnteilManuell);
    m.UShort("m_RentenAusVersicherung", 3, m_RentenAusVersicherung);
    m.UShort("m_GrundstuecksVeraeusserung", 4, m_GrundstuecksVeraeusserung);
    m.UShort("m_SonstigeRente", 5, m_SonstigeRente);
    m.UShort("m_Witwenrente", 6, m_Witwenrente);
    m.UShort("m_Berufsunfaehigkeit", 7, m_Berufsunfaehigkeit);
    m.UShort("m_Altersruhegeld", 8, m_Altersruhegeld);
    m.Betrag("m_NachzahlungFruehereJahreWKo", 0, m_NachzahlungFruehereJahreWKo);
    m.Betrag("m_NachzahlungFruehereJahre", 1, m_NachzahlungFruehereJahre);
    m.Betrag("m_WKo", 2, m_WKo);
    m.Betrag("m_ErtragsAnteil", 3, m_ErtragsAnteil);
    m.Betrag("m_Rentenbetrag", 4, m_Rentenbetrag);
    m.Text("m_RenteErlischt", 0, m_RenteErlischt);
    m.Date("m_RenteWirdUmgewandeltAm", 0, m_RenteWirdUmgewandeltAm);
    m.Date("m_RenteLaeuftSeit", 1, m_RenteLaeuftSeit);
    return m.Result();
}

int EST99KSORenten::IsEmpty() {
    const bool noAmount = m_Rentenbetrag == 0.0 && m_WKo == 0.0 && m_NachzahlungFruehereJahre == 0.0 &&
                          m_NachzahlungFruehereJahreWKo == 0.0 && m_ErtragsAnteil == 0.0;
    const bool noKind = m_Altersruhegeld == 0 && m_Berufsunfaehigkeit == 0 && m_Witwenrente == 0 &&
                        m_SonstigeRente == 0 && m_GrundstuecksVeraeusserung == 0 && m_RentenAusVersicherung == 0 &&
                        m_RenteAus == 0;
    const bool noDate = !m_RenteLaeuftSeit.IsDate() && !m_RenteWirdUmgewandeltAm.IsDate();
    return noAmount && noKind && noDate ? 1 : 0;
}

int EST99KSORenten::CalcErtragsanteil(const PtDate& geburtsdatum, EST99Stamm* stamm, double& out,
                                      unsigned short unused, unsigned short store) {
    double share = 0.0;
    // A conversion date makes it a term annuity; the birth date then plays no part.
    const int r = m_RenteWirdUmgewandeltAm.IsDate() ? RechneAnteilLaufzeit(stamm, share)
                                                    : RechneAnteilAlter(geburtsdatum, stamm, share, unused);
    // out keeps its earlier value on failure, while store writes share either way.
    if (r == 0) out = share;
    if (store) m_ErtragsAnteil = share;
    return r;
}

int EST99KSORenten::RechneAnteilAlter(const PtDate& geburtsdatum, EST99Stamm* stamm, double& out,
                                      unsigned short) const {
    if (!geburtsdatum.IsDate()) return -3;
    // An invalid start date with a non-zero year passes here. BerechneAlter then returns -1, so
    // that case reports -1 rather than -3.
    if (m_RenteLaeuftSeit.year == 0) return -1;
    const int alter = BerechneAlter(geburtsdatum, m_RenteLaeuftSeit);
    if (alter < 0) return -1;
    return ShareOf(stamm, alter, kLeibrente, out);
}

int EST99KSORenten::RechneAnteilLaufzeit(EST99Stamm* stamm, double& out) const {
    // Both dates are checked, so -3 covers either one. An end before the start still passes and
    // yields kLaufzeitUngueltig.
    if (!m_RenteLaeuftSeit.IsDate() || !m_RenteWirdUmgewandeltAm.IsDate()) return -3;
    const int laufzeit = BerechneLaufzeit(m_RenteLaeuftSeit, m_RenteWirdUmgewandeltAm);
    return ShareOf(stamm, laufzeit, kAbgekLeibrente, out);
}

int EST99KSORenten::BerechneAlter(const PtDate& geburtsdatum, const PtDate& stichtag) const {
    if (stichtag.year == 0) return -1;
    if (!geburtsdatum.IsDate() || !stichtag.IsDate()) return -1;
    if (geburtsdatum.year >= stichtag.year) return -1;
    // In the month of birth the year counts as completed: days are not compared.
    int alter = stichtag.year - geburtsdatum.year;
    // Example: born 1940-05-20 with a start of 1999-05-01 gives 59, though the birthday is not yet
    // reached; a start in April 1999 gives 58.
    if (stichtag.month < geburtsdatum.month) --alter;
    return alter;
}

int EST99KSORenten::BerechneLaufzeit(const PtDate& beginn, const PtDate& ende) const {
    if (!ende.IsDate() || !beginn.IsDate() || ende < beginn) return kLaufzeitUngueltig;
    // n counts the calendar years strictly between the two dates; in the same year it would be -1
    // and is raised to 0.
    int n = ende.year - beginn.year - 1;
    if (n < 0) n = 0;
    const bool ganzeJahre = IsFirstOfJanuary(beginn) && IsLastOfDecember(ende);
    int jahre = 0;
    // Examples: 1999-03-01 to 1999-11-30 gives 0. 1995-01-01 to 1999-12-31 gives 3+1+1 = 5, and
    // 1995-03-15 to 1999-07-01 gives 4. 1995-06-10 to 1999-06-09 gives 4, since 10 <= 9+1, while a
    // start on 06-15 gives 3. 1995-07-01 to 1999-06-30 gives 4, while 07-02 gives 3.
    if (beginn.year == ende.year)
        jahre = ganzeJahre ? 1 : 0;
    else if (beginn.month < ende.month)
        jahre = n + 1 + (ganzeJahre ? 1 : 0);
    else if (beginn.month == ende.month)
        jahre = beginn.day <= ende.day + 1 ? n + 1 : n;
    else
        jahre = beginn.day == 1 && ende.IsLastDayOfTheMonth() ? n + 1 : n;
    return static_cast<unsigned short>(jahre);
}

int EST99KSORenten::GetDBEAAlter(EST99Stamm* stamm, int jahre) const {
    int p = 0;
    // -1 stands for no row, but a row whose share is -1.x or no number also yields -1.
    return TableShare(stamm, jahre, kLeibrente, p) ? p : -1;
}

int EST99KSORenten::GetDBEALaufzeit(EST99Stamm* stamm, int jahre) const {
    int p = 0;
    return TableShare(stamm, jahre, kAbgekLeibrente, p) ? p : -1;
}

// Each part keeps only its low bits before the date is built, so month 257 becomes 1 and day 260
// becomes 4.
unsigned short IsLastInMonth(int day, int month, int year) {
    const PtDate d(static_cast<int16_t>(year & 0xFFFF), static_cast<uint8_t>(month & 0xFF),
                   static_cast<uint8_t>(day & 0xFF));
    return static_cast<unsigned short>(d.IsLastDayOfTheMonth() & 0xFFFF);
}
