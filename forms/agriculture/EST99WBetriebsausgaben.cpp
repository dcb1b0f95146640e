/*
 * Maps the expense side of Anlage W. EST99WBABetraege pairs a total with a viticulture percentage
 * and derives the viticulture share from them. EST99WBetriebsausgaben binds 27 amounts, two texts
 * and fifteen such pairs held by value. Pairs made by the default constructor stay unbound until
 * Embedded in the holder's exchange ties them to sub-records 0 to 14.
 */
#include "forms/agriculture/EST99WBetriebsausgaben.h"

#include "brunmo/betrag.h"

EST99WBABetraege::EST99WBABetraege(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99WBABetraege::EST99WBABetraege(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

// Leaves Init to InitEmbedded, as in the other by-value maps here.
EST99WBABetraege::EST99WBABetraege() : ContractMap(nullptr, 1, 0) {}

EST99WBABetraege::~EST99WBABetraege() { Destroy(); }

int EST99WBABetraege::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The total goes on amount slot 0 and the percentage on Prozent slot 0, two separate ranges.
    m.Betrag("m_Gesamtbetrag", 0, m_Gesamtbetrag);
    m.Prozent("m_vH", 0, m_vH);
    return m.Result();
}

// The product is divided by 100, not the percentage first: 7 % of 50 is 3.5 exactly.
double EST99WBABetraege::GetAnteilWeinbauInDM() {
    // m_vH is a plain percentage, 7 for 7 %: with 12.5 and 1000 the quotient is 12500 / 100 = 125,
    // and a zero on either side gives 0.
    const double quotient = m_vH * m_Gesamtbetrag / 100.0;
    // The quotient goes through CTBetrag's dAufRunden with 0 places, and that value is returned as
    // a double.
    return CTBetrag(quotient).dAufRunden(0);
}

EST99WBetriebsausgaben::EST99WBetriebsausgaben(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99WBetriebsausgaben::EST99WBetriebsausgaben(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99WBetriebsausgaben::~EST99WBetriebsausgaben() { Destroy(); }

int EST99WBetriebsausgaben::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // m_Summe is stored as it is given; this method adds nothing up.
    m.Betrag("m_Summe", 0, m_Summe);
    m.Betrag("m_Besenwirtschaft", 1, m_Besenwirtschaft);
    m.Betrag("m_Wildschutz", 2, m_Wildschutz);
    m.Betrag("m_Beregnung", 3, m_Beregnung);
    m.Betrag("m_Frostschutz", 4, m_Frostschutz);
    m.Betrag("m_Weinvertrieb", 5, m_Weinvertrieb);
    m.Betrag("m_Zucker", 6, m_Zucker);
    m.Betrag("m_Traubenvollernter", 7, m_Traubenvollernter);
    m.Betrag("m_Hubschrauber", 8, m_Hubschrauber);
    m.Betrag("m_BeitragFlurbereinigung", 9, m_BeitragFlurbereinigung);
    m.Betrag("m_Hagelversicherung", 10, m_Hagelversicherung);
    m.Betrag("m_Pachtzinsen", 11, m_Pachtzinsen);
    m.Betrag("m_Schuldzinsen", 12, m_Schuldzinsen);
    m.Betrag("m_LoehneAushilfskraefte", 13, m_LoehneAushilfskraefte);
    m.Betrag("m_LoehneStaendigBeschaeftigte", 14, m_LoehneStaendigBeschaeftigte);
    m.Betrag("m_KostenFuerFlaschenwein", 15, m_KostenFuerFlaschenwein);
    m.Betrag("m_Ausbaukosten", 16, m_Ausbaukosten);
    m.Betrag("m_AfAWeinberg", 17, m_AfAWeinberg);
    m.Betrag("m_AfAMaschine", 18, m_AfAMaschine);
    m.Betrag("m_AfAWirtschaftsgebaeude", 19, m_AfAWirtschaftsgebaeude);
    m.Betrag("m_UnterhaltungWeinberg", 20, m_UnterhaltungWeinberg);
    m.Betrag("m_UnterhaltungMaschine", 21, m_UnterhaltungMaschine);
    m.Betrag("m_UnterhaltungWirtschaftsgebaeude", 22, m_UnterhaltungWirtschaftsgebaeude);
    m.Betrag("m_Grundsteuer", 23, m_Grundsteuer);
    m.Betrag("m_Strom", 24, m_Strom);
    m.Betrag("m_Heizung", 25, m_Heizung);
    m.Betrag("m_WasserAbwasser", 26, m_WasserAbwasser);
    // Text slots 0 and 1 are a range of their own, apart from the embedded pairs below.
    m.Text("m_SonstigesWirtschaftgueterBez", 0, m_SonstigesWirtschaftgueterBez);
    m.Text("m_SonstigesArbeitskleidung", 1, m_SonstigesArbeitskleidung);
    // The pairs take sub-records 0 to 14 in call order, with the other goods first and fertiliser
    // last.
    m.Embedded("m_SonstigesWirtschaftgueter", 0, m_SonstigesWirtschaftgueter, "EST99WBABetraege");
    m.Embedded("m_UmsatzsteuerAnFinanzamt", 1, m_UmsatzsteuerAnFinanzamt, "EST99WBABetraege");
    m.Embedded("m_Sonderabschreibungen", 2, m_Sonderabschreibungen, "EST99WBABetraege");
    m.Embedded("m_FrostUndWildSchutz", 3, m_FrostUndWildSchutz, "EST99WBABetraege");
    m.Embedded("m_ZinsenUndVersicherung", 4, m_ZinsenUndVersicherung, "EST99WBABetraege");
    m.Embedded("m_Loehne", 5, m_Loehne, "EST99WBABetraege");
    m.Embedded("m_Abschreibungen", 6, m_Abschreibungen, "EST99WBABetraege");
    m.Embedded("m_Unterhaltung", 7, m_Unterhaltung, "EST99WBABetraege");
    m.Embedded("m_SonstigesMaterial", 8, m_SonstigesMaterial, "EST99WBABetraege");
    m.Embedded("m_UmsatzsteuerAufAnlagegueter", 9, m_UmsatzsteuerAufAnlagegueter, "EST99WBABetraege");
    m.Embedded("m_Sachversicherungen", 10, m_Sachversicherungen, "EST99WBABetraege");
    m.Embedded("m_TreibUndSchmierstoffe", 11, m_TreibUndSchmierstoffe, "EST99WBABetraege");
    m.Embedded("m_Versorgung", 12, m_Versorgung, "EST99WBABetraege");
    m.Embedded("m_Pflanzenschutz", 13, m_Pflanzenschutz, "EST99WBABetraege");
    m.Embedded("m_Duengung", 14, m_Duengung, "EST99WBABetraege");
    return m.Result();
}
