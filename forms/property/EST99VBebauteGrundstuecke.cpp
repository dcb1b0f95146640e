/*
 * Computes the receipts of a developed property from rents per storey, other uses, rent from
 * relatives, allocations, garages, rent for earlier years and subsidies.
 * bBERESTVBebauteGrundstuecke is the writing path: it derives the storey sum, the other-use sum
 * and the net subsidies, then builds the total from those three. BERSummeEinnahmen instead adds
 * the stored sums as they stand, so it is current only after the writing path has run. Each of the
 * two partial sums can be entered by hand through its manual flag, and then the stored value wins
 * over the parts.
 */
#include "forms/property/EST99VBebauteGrundstuecke.h"

#include <cmath>

// A new record is created as a StFormularVerweisDimension, while the loading constructor takes a
// plain StFormularDimension.
EST99VBebauteGrundstuecke::EST99VBebauteGrundstuecke(PtBase* db)
    : ContractMap(new StFormularVerweisDimension(db), 0, 0) {
    Init();
}

EST99VBebauteGrundstuecke::EST99VBebauteGrundstuecke(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99VBebauteGrundstuecke::~EST99VBebauteGrundstuecke() { Destroy(); }

int EST99VBebauteGrundstuecke::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The int indices run from 10 to 32. Amounts skip the slots 5 to 8, 12 and 13.
    m.Int("m_WeitereGeschosseAnzahl", 10, m_WeitereGeschosseAnzahl);
    m.Int("m_DrittesObergeschossAnzahl", 11, m_DrittesObergeschossAnzahl);
    m.Int("m_ZweitesObergeschossAnzahl", 12, m_ZweitesObergeschossAnzahl);
    m.Int("m_ErstesObergeschossAnzahl", 13, m_ErstesObergeschossAnzahl);
    m.Int("m_ErgeschossAnzahl", 14, m_ErgeschossAnzahl);
    m.Int("m_Jahr", 15, m_Jahr);
    m.UShort("m_bSumGeschosseManuell", 16, m_bSumGeschosseManuell);
    m.Int("m_ErdgeschossFlaeche", 17, m_ErdgeschossFlaeche);
    m.Int("m_ErstesObergeschossFlaeche", 18, m_ErstesObergeschossFlaeche);
    m.Int("m_ZweitesObergeschossFlaeche", 19, m_ZweitesObergeschossFlaeche);
    m.Int("m_DrittesObergeschossFlaeche", 20, m_DrittesObergeschossFlaeche);
    m.Int("m_WeitereGeschosseFlaeche", 21, m_WeitereGeschosseFlaeche);
    m.UShort("m_bSumAndereManuell", 22, m_bSumAndereManuell);
    m.Int("m_nErdgeschossMonate", 23, m_nErdgeschossMonate);
    m.Int("m_nErstesObergeschossMonate", 24, m_nErstesObergeschossMonate);
    m.Int("m_nZweitesObergeschossMonate", 25, m_nZweitesObergeschossMonate);
    m.Int("m_nDrittesObergeschossMonate", 26, m_nDrittesObergeschossMonate);
    m.Int("m_nWeitereGeschosseMonate", 27, m_nWeitereGeschosseMonate);
    m.Int("m_nEigengenutztMonate", 28, m_nEigengenutztMonate);
    m.Int("m_nUeberlassenMonate", 29, m_nUeberlassenMonate);
    m.Int("m_nEinnAngehAnzahl", 30, m_nEinnAngehAnzahl);
    m.Int("m_nEinnAngehGroesse", 31, m_nEinnAngehGroesse);
    m.Int("m_nEigengenutzt", 32, m_nEigengenutzt);
    m.Betrag("m_SummeEinnahmen", 0, m_SummeEinnahmen);
    m.Betrag("m_SummeOeffentlicheZuschuesse", 1, m_SummeOeffentlicheZuschuesse);
    m.Betrag("m_SummeBetragGeschosse", 2, m_SummeBetragGeschosse);
    m.Betrag("m_OeffentlicheZuschuesseFuerZ8_10", 3, m_OeffentlicheZuschuesseFuerZ8_10);
    m.Betrag("m_OeffentlicheZuschuesse", 4, m_OeffentlicheZuschuesse);
    m.Betrag("m_GarageWerbeflaechen", 9, m_GarageWerbeflaechen);
    m.Betrag("m_Umlagen", 10, m_Umlagen);
    m.Betrag("m_MieteFuerFruehereJahre", 11, m_MieteFuerFruehereJahre);
    m.Betrag("m_WeitereGeschosse", 14, m_WeitereGeschosse);
    m.Betrag("m_DrittesObergeschoss", 15, m_DrittesObergeschoss);
    m.Betrag("m_ZweitesObergeschoss", 16, m_ZweitesObergeschoss);
    m.Betrag("m_ErstesObergeschoss", 17, m_ErstesObergeschoss);
    m.Betrag("m_Erdgeschoss", 18, m_Erdgeschoss);
    m.Betrag("m_AndereErdgeschoss", 19, m_AndereErdgeschoss);
    m.Betrag("m_AndereErstesObergeschoss", 20, m_AndereErstesObergeschoss);
    m.Betrag("m_AndereZweitesObergeschoss", 21, m_AndereZweitesObergeschoss);
    m.Betrag("m_AndereDrittesObergeschoss", 22, m_AndereDrittesObergeschoss);
    m.Betrag("m_AndereWeitereGeschosse", 23, m_AndereWeitereGeschosse);
    m.Betrag("m_SummeAndere", 24, m_SummeAndere);
    m.Betrag("m_EinnAngeh", 25, m_EinnAngeh);
    m.Betrag("m_UmlagenEinnAngeh", 26, m_UmlagenEinnAngeh);
    m.Text("m_LageDesGrundstuecks", 4, m_LageDesGrundstuecks);
    m.Date("m_Fertiggestellt", 0, m_Fertiggestellt);
    m.Date("m_Angeschafft", 1, m_Angeschafft);
    return m.Result();
}

double EST99VBebauteGrundstuecke::BERSummeBetragGeschosse() {
    double* geschosse[] = {&m_Erdgeschoss, &m_ErstesObergeschoss, &m_ZweitesObergeschoss, &m_DrittesObergeschoss,
                           &m_WeitereGeschosse};
    // With a hand-entered sum, the typed-in-zero flags of the storeys are cleared and the stored
    // sum is returned unchanged.
    if (m_bSumGeschosseManuell) {
        for (double* g : geschosse) SetGetippteNullFlag(0, g);
        return m_SummeBetragGeschosse;
    }
    const double s =
        m_ErstesObergeschoss + m_Erdgeschoss + m_ZweitesObergeschoss + m_DrittesObergeschoss + m_WeitereGeschosse;
    bool getippteNull = false;
    // The loop stops at the first storey that carries the flag, so getippteNull is true only if
    // such a storey exists. Example: a typed 0 on the ground floor with every other storey at 0
    // flags the sum; 500 on the first floor clears the flag.
    for (double* g : geschosse)
        if ((getippteNull = GetGetippteNullFlag(g) != 0)) break;
    // A typed-in zero on a storey makes a sum of zero a typed-in zero too.
    SetGetippteNullFlag(getippteNull && s == 0.0 ? 1 : 0, &m_SummeBetragGeschosse);
    return s;
}

double EST99VBebauteGrundstuecke::BERSummeAndere() const {
    // A hand-entered sum of other uses is returned as stored, and the parts are ignored.
    if (m_bSumAndereManuell) return m_SummeAndere;
    return m_AndereErstesObergeschoss + m_AndereErdgeschoss + m_AndereZweitesObergeschoss +
           m_AndereDrittesObergeschoss + m_AndereWeitereGeschosse;
}

double EST99VBebauteGrundstuecke::BERSummeOeffentlicheZuschuesse() const {
    // The result can go below zero. Example: 1000 minus 400 gives 600, while 300 minus 400 gives
    // -100.
    return m_OeffentlicheZuschuesse - m_OeffentlicheZuschuesseFuerZ8_10;
}

double EST99VBebauteGrundstuecke::EinnahmenAngehoerige() const {
    // Only values within 0.000001 of the marker count as nothing. Example: 0.0001 gives 0, while
    // 0.00005 lies 0.00005 away and is kept.
    return std::fabs(m_EinnAngeh - 0.0001) < 0.000001 ? 0.0 : m_EinnAngeh;
}

double EST99VBebauteGrundstuecke::Summe(double andere, double geschosse, double zuschuesse) const {
    // The three partial sums come from the caller, and the other five amounts are read straight
    // from the members.
    return andere + geschosse + m_MieteFuerFruehereJahre + EinnahmenAngehoerige() + m_Umlagen + m_UmlagenEinnAngeh +
           m_GarageWerbeflaechen + zuschuesse;
}

double EST99VBebauteGrundstuecke::BERSummeEinnahmen() const {
    return Summe(m_SummeAndere, m_SummeBetragGeschosse, m_SummeOeffentlicheZuschuesse);
}

unsigned short EST99VBebauteGrundstuecke::bBERESTVBebauteGrundstuecke() {
    // The partial sums are written before the total reads them. With a manual flag set, each of
    // them keeps its stored value.
    m_SummeBetragGeschosse = BERSummeBetragGeschosse();
    m_SummeAndere = BERSummeAndere();
    m_SummeOeffentlicheZuschuesse = BERSummeOeffentlicheZuschuesse();
    m_SummeEinnahmen = Summe(m_SummeAndere, m_SummeBetragGeschosse, m_SummeOeffentlicheZuschuesse);
    return 1;
}
