// The calculation of one Anlage V expense line and the sums of its own spreading records
// and assets.
#include "forms/property/EST99VWerbungskosten.h"
#include "forms/property/PropertyHelpers.h"

namespace {

// The values of a spreading record's m_Paragraph that the two 82 sums read: Para82a1 goes to the
// first sum, Para82a2 and Para82a2b go to the second, and only Para82b records feed the 82b sums.
enum Paragraph { Para82a1 = 1, Para82b = 2, Para82a2 = 3, Para82a2b = 4 };

bool IsKreuzAfAZeile(int zeile) { return zeile >= 14 && zeile <= 21 && zeile != 19 && zeile != 20; }

short LineYear(const EST99VWerbungskosten* line) { return static_cast<short>(line->m_Jahr); }

// Visits every element of a set in order; result 1 when as many were visited as the set
// counts, 0 when the walk fell short: the sums gathered are then not the set's.
template <class E, class Visit>
unsigned short WalkSet(MapSet& set, Visit visit) {
    const long n = set.GetNum();
    long count = 0;
    E* element = nullptr;
    // The walk starts at absolute position 0 and then steps one place at a time. The first nonzero
    // result of TakeElement ends it.
    int r = TakeElement(set, element, 0, SeekAbsolute);
    while (r == 0) {
        ++count;
        visit(element);
        // Every element taken is handed back before the next take. A null element is still counted
        // and passed to visit, so each visitor must handle null.
        if (element) set.baseUnget(element);
        r = TakeElement(set, element, 1, SeekRelative);
    }
    // For example, a set that counts 3 but yields only 2 elements gives 0, even though visit ran
    // twice.
    return count == n ? 1 : 0;
}

}  // namespace

// --- sums of the line's own records

unsigned short bBERESTVWKoKreuzAfAWerte82a(EST99VWerbungskosten* line, double& first, double& second) {
    // An empty set or a null line returns 0 and leaves both outputs as the caller set them.
    // Outputs are zeroed only once there are records to sum.
    if (!line || line->m_objSetEST9982ab.GetNum() == 0) return 0;
    first = 0.0;
    second = 0.0;
    const short year = LineYear(line);
    return WalkSet<EST9982ab>(line->m_objSetEST9982ab, [&](EST9982ab* rec) {
        double share = 0.0;
        // A record whose share fails adds nothing, but it still counts towards the walk's result.
        if (!bBEREST82ab(rec, share, year)) return;
        if (rec->m_Paragraph == Para82a1)
            first += share;
        else if (rec->m_Paragraph == Para82a2 || rec->m_Paragraph == Para82a2b)
            second += share;
    });
}

unsigned short bBERESTVWKoKreuzAfAWerte82b(EST99VWerbungskosten* line, double& total, double& current,
                                           double& fromYear1, double& fromYear2, double& fromYear3,
                                           double& fromYear4) {
    if (!line || line->m_objSetEST9982ab.GetNum() == 0) return 0;
    total = current = fromYear1 = fromYear2 = fromYear3 = fromYear4 = 0.0;
    // Maps the distance d in years to its output; for example, d = 2 adds to fromYear2.
    double* fromYear[] = {&fromYear1, &fromYear2, &fromYear3, &fromYear4};
    const short year = LineYear(line);
    return WalkSet<EST9982ab>(line->m_objSetEST9982ab, [&](EST9982ab* rec) {
        if (!rec || rec->m_Paragraph != Para82b) return;
        double share = 0.0;
        if (!bBEREST82ab(rec, share, year)) return;
        // Any int year of the line: the distance does not fit in 32 bits for all of them.
        const long long d = static_cast<long long>(line->m_Jahr) - rec->m_JahrDerErhaltungsaufwendungen.year;
        // A record of the line's own year adds its full expense to total and its share to current.
        // With line year 1999 and record year 1997, d = 2 and the share goes to fromYear2. A
        // negative d or a d over 4 is ignored.
        if (d == 0) {
            total += rec->m_Erhaltungsaufwendungen;
            current += share;
        } else if (d >= 1 && d <= 4) {
            *fromYear[d - 1] += share;
        }
    });
}

unsigned short bBERESTVWKoKreuzAfAWerteUbwg(EST99VWerbungskosten* line, double& sum) {
    // This output is zeroed before the checks, so an early return still leaves it at 0.
    sum = 0.0;
    if (!line || line->m_objSetEST99Wirtschaftsgut.GetNum() == 0) return 0;
    const short year = LineYear(line);
    return WalkSet<EST99Wirtschaftsgut>(line->m_objSetEST99Wirtschaftsgut, [&](EST99Wirtschaftsgut* asset) {
        // Each asset's AfA of the year is recomputed first: its value-development records of that
        // year are rewritten in memory before being summed.
        sum += BERUnbewWirtschaftsgutAfAWerte(asset, year);
    });
}

unsigned short BERESTVWKoKreuzAfAWerte(EST99VWerbungskosten* line, double& value) {
    value = 0.0;
    if (!line) return 0;
    double scratch = 0.0;
    if (line->m_ZeilenID == 19) return bBERESTVWKoKreuzAfAWerte82a(line, value, scratch);
    if (line->m_ZeilenID == 20) return bBERESTVWKoKreuzAfAWerte82a(line, scratch, value);
    if (IsKreuzAfAZeile(line->m_ZeilenID)) return bBERESTVWKoKreuzAfAWerteUbwg(line, value);
    return 0;
}

// --- the line's calculation

void EST99VWerbungskosten::Update(double& member, double value) {
    // Force runs only when the value differs, so an unchanged member is not written again.
    if (member != value) Force(member, value);
}

void EST99VWerbungskosten::Update(unsigned short& member, unsigned short value) {
    if (member != value) Force(member, value);
}

double EST99VWerbungskosten::BERWerbungskosten(double p, double cur, double vj1, double vj2, double vj3,
                                               double vj4) {
    const bool split = p != 0.0 && m_ZeilenID != 7;
    if (m_ZeilenID != 7) {
        // Without p the line's value lives in m_Werbungskosten; with p it lives in m_GesamtBetrag.
        // That same member is read here and written back below.
        double w = p == 0.0 ? m_Werbungskosten : m_GesamtBetrag;
        if (m_ZeilenID == 4) {
            w = cur;
        } else if (m_ZeilenID == 5) {
            w = vj3 + vj4;
        } else if (m_ZeilenID == 6) {
            w = vj1 + vj2;
        } else if (m_Typ == 3 && m_ZeilenID >= 14 && m_ZeilenID <= 21) {
            // A cross line takes the sum of its own records when it has any.
            double s = 0.0, other = 0.0;
            unsigned short found = 0;
            if (m_ZeilenID == 19)
                found = bBERESTVWKoKreuzAfAWerte82a(this, s, other);
            else if (m_ZeilenID == 20)
                found = bBERESTVWKoKreuzAfAWerte82a(this, other, s);
            else
                found = bBERESTVWKoKreuzAfAWerteUbwg(this, s);
            // When the walk reports 0 (no records, or a walk that fell short), the entered value
            // stays.
            if (found) w = s;
        }
        Update(p == 0.0 ? m_Werbungskosten : m_GesamtBetrag, w);
    }
    if (split) {
        if (m_ZuordnungDirekt == 0 && m_ErmitteltVerhaeltnismaessig == 0.0 && m_ZeilenID != 3)
            Update(m_ErmitteltVerhaeltnismaessig, p);
        // Without a percentage the non-deductible part stays as entered.
        if (m_ErmitteltVerhaeltnismaessig != 0.0)
            Update(m_NichtAbziehbarerBetrag, RoundDown(m_ErmitteltVerhaeltnismaessig * m_GesamtBetrag / 100.0));
        Update(m_Werbungskosten, m_GesamtBetrag - m_NichtAbziehbarerBetrag);
    } else {
        // An unsplit line keeps only its deductible amount.
        Update(m_GesamtBetrag, 0.0);
        Update(m_NichtAbziehbarerBetrag, 0.0);
    }
    return m_Werbungskosten;
}

void EST99VWerbungskosten::BERWerbungskostenCheck(double p) {
    if (p > 0.0 && IsEmpty() == 0) {
        if (m_ZuordnungDirekt != 0) Force(m_ErmitteltVerhaeltnismaessig, 0.0);
        return;
    }
    Force(m_ZuordnungDirekt, static_cast<unsigned short>(0));
    if (!(m_ZeilenID == 16 && m_ErmitteltVerhaeltnismaessig != 0.0)) Force(m_ErmitteltVerhaeltnismaessig, 0.0);
}

unsigned short EST99VWerbungskosten::bBERESTVWerbungskosten(double p, double cur, double vj1, double vj2,
                                                            double vj3, double vj4) {
    // The first check normalises the flags that the percentage step reads. The second applies the
    // same rules to what the calculation wrote.
    BERWerbungskostenCheck(p);
    BERWerbungskosten(p, cur, vj1, vj2, vj3, vj4);
    BERWerbungskostenCheck(p);
    // A line left empty has all five amounts and flags reset.
    if (IsEmpty()) {
        Update(m_GesamtBetrag, 0.0);
        Update(m_ZuordnungDirekt, 0);
        Update(m_ErmitteltVerhaeltnismaessig, 0.0);
        Update(m_NichtAbziehbarerBetrag, 0.0);
        Update(m_Werbungskosten, 0.0);
    }
    return 1;
}

// --- single values

double EST99VWerbungskosten::EinzelwerteSumme() const { return RoundUp(m_EinzelWert2 + m_EinzelWert1 + m_EinzelWert3); }

void EST99VWerbungskosten::EinzelwerteAusSumme() {
    // The first single value takes the gross amount when set, else the deductible amount.
    Force(m_EinzelWert1, m_GesamtBetrag != 0.0 ? m_GesamtBetrag : m_Werbungskosten);
    Force(m_EinzelWert2, 0.0);
    Force(m_EinzelWert3, 0.0);
}

int EST99VWerbungskosten::SetEinzelwert1FromSumme() {
    EinzelwerteAusSumme();
    return 0;
}

int EST99VWerbungskosten::SetSummeFromEinzelwerte() {
    // Writes the rounded-up sum of the three single values into whichever member SummenZiel
    // returns.
    Update(SummenZiel(), EinzelwerteSumme());
    return 0;
}

int EST99VWerbungskosten::SetUseEinzelwerte(unsigned short use) {
    if (use) {
        EinzelwerteAusSumme();
        Force(m_WKoBezeichnung, PtString(""));
        m_bUseEinzelwerte = use;
        return 0;
    }
    // The sum must be taken before the single values are cleared; the other order would write 0.
    SetSummeFromEinzelwerte();
    Force(m_EinzelWert1, 0.0);
    Force(m_EinzelWert2, 0.0);
    Force(m_EinzelWert3, 0.0);
    m_bUseEinzelwerte = 0;
    return 0;
}
