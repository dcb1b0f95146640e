/*
 * Binds the business section of Anlage GSE, with its flags, counts, amounts, texts and the two
 * person records it points to, and decides whether the section holds anything. IsEmpty tests
 * chosen fields of the section first and then asks each present person record, so one filled
 * amount in either person record makes the whole section non-empty.
 */
#include "forms/income/EST99GSEGewerbe.h"

EST99GSEGewerbe::EST99GSEGewerbe(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99GSEGewerbe::EST99GSEGewerbe(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99GSEGewerbe::~EST99GSEGewerbe() { Destroy(); }

int EST99GSEGewerbe::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // UShort and Int calls share one run of slots, 0 to 3, 7, 8 and 11 to 16, skipping 4 to 6, 9
    // and 10.
    m.UShort("m_bErwerbUnter1", 0, m_bErwerbUnter1);
    m.Int("m_Entfernung", 1, m_Entfernung);
    m.Int("m_ZahlDerTage", 2, m_ZahlDerTage);
    m.UShort("m_Erbschaftsteuer", 3, m_Erbschaftsteuer);
    m.Int("m_AnzahlBetriebsstaetten", 7, m_AnzahlBetriebsstaetten);
    m.UShort("m_bUebertragenAnteilKapGes", 8, m_bUebertragenAnteilKapGes);
    m.Int("m_AnzahlKfZ", 11, m_AnzahlKfZ);
    m.Int("m_AnzahlKfZPrivat", 12, m_AnzahlKfZPrivat);
    m.Int("m_ZahlDerPrivatnutzer", 13, m_ZahlDerPrivatnutzer);
    m.UShort("m_bFahrtenbuch", 14, m_bFahrtenbuch);
    m.UShort("m_b1Prozent", 15, m_b1Prozent);
    m.UShort("m_bVA", 16, m_bVA);
    m.Betrag("m_PrivatGebuchterTeil", 0, m_PrivatGebuchterTeil);
    m.Betrag("m_BAGemindertUm", 1, m_BAGemindertUm);
    m.Betrag("m_TierzuchtVerrechneteVerluste", 2, m_TierzuchtVerrechneteVerluste);
    m.Betrag("m_TierzuchtEnthalteneGewinne", 3, m_TierzuchtEnthalteneGewinne);
    m.Betrag("m_TierzuchtAusserAnsatz", 4, m_TierzuchtAusserAnsatz);
    m.Betrag("m_Listenpreis", 5, m_Listenpreis);
    m.Betrag("m_GewTerminAusserAnsatz", 6, m_GewTerminAusserAnsatz);
    m.Betrag("m_GewTerminEnthalteneGewinne", 7, m_GewTerminEnthalteneGewinne);
    m.Betrag("m_GewTerminVerrechneteVerluste", 8, m_GewTerminVerrechneteVerluste);
    // Text slots 0 and 3 to 11 are taken, skipping 1 and 2.
    m.Text("m_ZweiterBetrieb", 0, m_ZweiterBetrieb);
    m.Text("m_Organgesellschaft", 3, m_Organgesellschaft);
    m.Text("m_WeitereMitunternehmer", 4, m_WeitereMitunternehmer);
    m.Text("m_DritterMitunternehmer", 5, m_DritterMitunternehmer);
    m.Text("m_ZweiterMitunternehmer", 6, m_ZweiterMitunternehmer);
    m.Text("m_ErsterMitunternehmer", 7, m_ErsterMitunternehmer);
    m.Text("m_GesonderterFeststellung", 8, m_GesonderterFeststellung);
    m.Text("m_WeitereBetriebe", 9, m_WeitereBetriebe);
    m.Text("m_ErsterBetrieb", 10, m_ErsterBetrieb);
    m.Text("m_VerlustzuwGes", 11, m_VerlustzuwGes);
    // The spouse's record takes pointer slot 0 and the taxpayer's slot 1.
    m.Pointer("m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte", 0, m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte,
              "EST99GSEEinkuenfteGewerbe");
    m.Pointer("m_pobjEST99GSEEinkuenfteGewerbe_Stpfl", 1, m_pobjEST99GSEEinkuenfteGewerbe_Stpfl,
              "EST99GSEEinkuenfteGewerbe");
    return m.Result();
}

int EST99GSEGewerbe::IsEmpty() {
    // Only the members named in these tests count: the vehicle counts and flags, m_bErwerbUnter1,
    // m_Listenpreis and the text m_ZweiterBetrieb do not, so a section holding only m_Listenpreis
    // = 30000.0 and empty or absent person records returns 1.
    if (m_AnzahlBetriebsstaetten != 0 || m_TierzuchtAusserAnsatz != 0.0) return 0;
    for (const PtString* t : {&m_ErsterBetrieb, &m_WeitereBetriebe, &m_GesonderterFeststellung,
                              &m_ErsterMitunternehmer, &m_ZweiterMitunternehmer, &m_DritterMitunternehmer,
                              &m_WeitereMitunternehmer, &m_Organgesellschaft})
        if (t->Len() != 0) return 0;
    if (m_TierzuchtEnthalteneGewinne != 0.0 || m_TierzuchtVerrechneteVerluste != 0.0 || m_Erbschaftsteuer != 0 ||
        m_ZahlDerTage != 0 || m_Entfernung != 0 || m_BAGemindertUm != 0.0 || m_PrivatGebuchterTeil != 0.0 ||
        m_bUebertragenAnteilKapGes != 0)
        return 0;
    if (m_VerlustzuwGes.Len() != 0) return 0;
    if (m_GewTerminAusserAnsatz != 0.0 || m_GewTerminEnthalteneGewinne != 0.0 || m_GewTerminVerrechneteVerluste != 0.0)
        return 0;
    // Person records are asked only once the section's own tested fields are all empty; a null
    // pointer counts as empty, and the taxpayer's record is asked before the spouse's.
    if (m_pobjEST99GSEEinkuenfteGewerbe_Stpfl && m_pobjEST99GSEEinkuenfteGewerbe_Stpfl->IsEmpty() == 0) return 0;
    if (m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte && m_pobjEST99GSEEinkuenfteGewerbe_Ehegatte->IsEmpty() == 0) return 0;
    return 1;
}
