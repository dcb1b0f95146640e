/*
 * Binds the timber-use record and the agricultural income of Anlage L to dimension records through
 * ExchangeData. The income record reaches the timber record through a pointer on sub-record 0, and
 * its gains from selling part of a business through an EST99VGTeilbetriebSet on set slot 0.
 */
#include "forms/agriculture/EST99LEinkuenfte.h"

// As in the other maps, 0 goes to the base only when the record is made here from db.
EST99LHolznutzung::EST99LHolznutzung(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LHolznutzung::EST99LHolznutzung(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LHolznutzung::~EST99LHolznutzung() { Destroy(); }

// The two numbered amounts are stored without the m_ prefix, the second one first.
int EST99LHolznutzung::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The timber amounts take Betrag slots 3 to 5; slots 0 to 2 are not used by this type.
    m.Betrag("HolznutzungNr2", 3, m_HolznutzungNr2);
    m.Betrag("HolznutzungNr1", 4, m_HolznutzungNr1);
    m.Betrag("m_Ausserordentlich", 5, m_Ausserordentlich);
    return m.Result();
}

void EST99LHolznutzung::Clear() {
    m_HolznutzungNr1 = 0.0;
    m_HolznutzungNr2 = 0.0;
    m_Ausserordentlich = 0.0;
}

EST99LEinkuenfte::EST99LEinkuenfte(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LEinkuenfte::EST99LEinkuenfte(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LEinkuenfte::~EST99LEinkuenfte() { Destroy(); }

// Amount indices 0 to 3 and 8 are free.
int EST99LEinkuenfte::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_GewinnNichtBerlin", 4, m_GewinnNichtBerlin);
    m.Betrag("m_BeguenstigteSonstigeGewinne", 5, m_BeguenstigteSonstigeGewinne);
    // The section 14a figures sit apart: the whole-business gain on 6, its share on 19 and its
    // total on 20, and the two allowances on 9 and 10 with paragraph 5 first.
    m.Betrag("m_VGGanzerBetrieb14aAbs1", 6, m_VGGanzerBetrieb14aAbs1);
    m.Betrag("m_VGGanzerBetriebAlter", 7, m_VGGanzerBetriebAlter);
    m.Betrag("m_FBNach14aAbs5", 9, m_FBNach14aAbs5);
    m.Betrag("m_FBNach14aAbs4", 10, m_FBNach14aAbs4);
    // The shares with and without 34e lie on 11 and 14, with the pro-rata maximum and the old/new
    // gain between them.
    m.Betrag("m_AnteilMit34e", 11, m_AnteilMit34e);
    m.Betrag("m_AnteiligerHoechstbetrag", 12, m_AnteiligerHoechstbetrag);
    m.Betrag("m_GewinnAlt_Neu", 13, m_GewinnAlt_Neu);
    m.Betrag("m_AnteilOhne34e", 14, m_AnteilOhne34e);
    m.Betrag("m_EntfallenderGewinnFolgeJahr", 15, m_EntfallenderGewinnFolgeJahr);
    m.Betrag("m_EntfallenderGewinnLfdWj", 16, m_EntfallenderGewinnLfdWj);
    m.Betrag("m_VGOhneFreibetrag", 17, m_VGOhneFreibetrag);
    m.Betrag("m_ErhoehteAbsetzung", 18, m_ErhoehteAbsetzung);
    m.Betrag("m_AnteilVG14aAbs1", 19, m_AnteilVG14aAbs1);
    m.Betrag("m_GesamtVG14aAbs1", 20, m_GesamtVG14aAbs1);
    m.Betrag("m_Gewinn13a", 21, m_Gewinn13a);
    m.Betrag("m_GewinnMitUntern", 22, m_GewinnMitUntern);
    // Pointer and Set each have their own slot 0; the type strings name EST99LHolznutzung and
    // EST99VGTeilbetriebSet.
    m.Pointer("m_pobjEST99LHolznutzung", 0, m_pobjEST99LHolznutzung, "EST99LHolznutzung");
    m.Set("m_objSetEST99VGTeilbetrieb", 0, m_objSetEST99VGTeilbetrieb, "EST99VGTeilbetriebSet");
    return m.Result();
}
