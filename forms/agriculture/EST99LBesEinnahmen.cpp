/*
 * Binds the two special-receipt maps to their records. Each builds on StFormularDimension, made
 * new in a database with second argument 0 or wrapped around an existing record with 1. Their
 * ExchangeData calls run per kind from index 0 without gaps. The single receipt has one amount and
 * three integers; the business record has three integers, seventeen amounts and two texts.
 */
#include "forms/agriculture/EST99LBesEinnahmen.h"

EST99LBesBetriebseinnahmen::EST99LBesBetriebseinnahmen(PtBase* db)
    : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99LBesBetriebseinnahmen::EST99LBesBetriebseinnahmen(StFormularDimension* record) : ContractMap(record, 1, 0) {
    Init();
}

EST99LBesBetriebseinnahmen::~EST99LBesBetriebseinnahmen() { Destroy(); }

int EST99LBesBetriebseinnahmen::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Betrag("m_Einnahmen", 0, m_Einnahmen);
    // m_ha, m_a and m_qm take integer indices 0 to 2, while m_Einnahmen holds amount 0; the kinds
    // are numbered separately, so both zeros can stand.
    m.Int("m_ha", 0, m_ha);
    m.Int("m_a", 1, m_a);
    m.Int("m_qm", 2, m_qm);
    return m.Result();
}

EST99LBesEinnahmen::EST99LBesEinnahmen(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99LBesEinnahmen::EST99LBesEinnahmen(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99LBesEinnahmen::~EST99LBesEinnahmen() { Destroy(); }

int EST99LBesEinnahmen::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_AnzahlVerkaufteSchweine", 0, m_AnzahlVerkaufteSchweine);
    m.Int("m_AnzahlVerkaufteRinder", 1, m_AnzahlVerkaufteRinder);
    m.Int("m_AnzahlVerkauftePferde", 2, m_AnzahlVerkauftePferde);
    // Amounts run from 0 to 16 in the order of these calls, which is not the declaration order in
    // the header. An index here must not move, even if the fields there are reordered.
    m.Betrag("m_AnpassungshilfenSondernutzung", 0, m_AnpassungshilfenSondernutzung);
    m.Betrag("m_AnpassungshilfenGesamt", 1, m_AnpassungshilfenGesamt);
    m.Betrag("m_VeraeusserungTierbestand", 2, m_VeraeusserungTierbestand);
    m.Betrag("m_VeraeusserungMaschinen", 3, m_VeraeusserungMaschinen);
    m.Betrag("m_VeraeusserungWGmitRuecklage", 4, m_VeraeusserungWGmitRuecklage);
    m.Betrag("m_AusgleichsleistungenSondernutzung", 5, m_AusgleichsleistungenSondernutzung);
    m.Betrag("m_AusgleichsleistungenInsgesamt", 6, m_AusgleichsleistungenInsgesamt);
    m.Betrag("m_MilchAufgabeverguetung", 7, m_MilchAufgabeverguetung);
    m.Betrag("m_OeffentlicheFoerderung", 8, m_OeffentlicheFoerderung);
    m.Betrag("m_PflegeFremdeNichtlandwFlaechen", 9, m_PflegeFremdeNichtlandwFlaechen);
    m.Betrag("m_PflegeFremdeNutzBeschrFlaechen", 10, m_PflegeFremdeNutzBeschrFlaechen);
    m.Betrag("m_PflegeFremdeStillgelegteFlaechen", 11, m_PflegeFremdeStillgelegteFlaechen);
    m.Betrag("m_ErtragSchweineverkauf", 12, m_ErtragSchweineverkauf);
    m.Betrag("m_ErtragRinderverkauf", 13, m_ErtragRinderverkauf);
    m.Betrag("m_ErtragNebenbetriebe", 14, m_ErtragNebenbetriebe);
    m.Betrag("m_ErtragNebentaetigkeit", 15, m_ErtragNebentaetigkeit);
    m.Betrag("m_ErtragPferdeverkauf", 16, m_ErtragPferdeverkauf);
    m.Text("m_ArtNebenbetriebe", 0, m_ArtNebenbetriebe);
    m.Text("m_ArtNebentaetigkeit", 1, m_ArtNebentaetigkeit);
    return m.Result();
}
